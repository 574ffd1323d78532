#pragma once

#include <QWidget>

#include <initializer_list>

namespace core {
struct AppState;
}
namespace ui {
class imgButton;
}

namespace shopping {

class frmShopJob;

// What the two tabs of the bag and job window have in common: the panel at its place under the
// tab strip, painted grey with the blue band of its boxes at the top, the window it belongs to,
// and its buttons, made on the panel's grey and placed in rows that end at the panel's right edge.
class ShopJobPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftTwips = 75, kTopTwips = 555;

    ShopJobPanel(frmShopJob& window, core::AppState& s, const char* name);

    int widthTwips() const { return m_widthTwips; }
    int heightTwips() const { return m_heightTwips; }

protected:
    void paintEvent(QPaintEvent* event) override;

    // A button of this panel showing the pictures `picture`, on the panel's grey.
    ui::imgButton* newButton(const char* name, const char* picture);
    // The captions of the panel's boxes and totals are bold.
    static void setBold(std::initializer_list<QWidget*> captions);
    // Places a row of buttons, from right to left, ending at the panel's right edge.
    void placeRightAligned(std::initializer_list<ui::imgButton*> buttons, int topTwips) const;

    frmShopJob& m_window;
    core::AppState& m_s;

private:
    int m_widthTwips = 0;
    int m_heightTwips = 0;
};

} // namespace shopping
