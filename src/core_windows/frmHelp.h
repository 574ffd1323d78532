#pragma once

#include "ui/CaptionlessDialog.h"
#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QTextBrowser;

namespace core {
struct AppState;
}

namespace ui {
class imgButton;
}

namespace core_windows {

using core::AppState;

// The help window: a caption-less window with a header band, the help page in WebBrowser1 and
// a close button centred under it. The caller sizes it, sends the browser to a page and shows it
// modally, owned by the calling window:
//
//     frmHelp::Open(s, this, "vhelp00.htm");   // 9795 x 10800 twips
//
// Pages lie in <app>/Dhelp/<kr|ch|eg>/ by the current language (HelpPagePath). Esc and btnClose
// close the window; it is dragged by its background.
class frmHelp : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // The size the windows open it at, in twips.
    static constexpr QSize kDefaultSize{9795, 10800};

    explicit frmHelp(AppState& s, QWidget* parent = nullptr);

    // Makes the window at the size (twips), opens the page of the current language and shows it
    // modally over the owner (ui::ShowModal); the window deletes itself when it is closed.
    static void Open(AppState& s, QWidget* owner, const QString& page, QSize sizeTwips = kDefaultSize);

    void SetLang() override;
    // Opens a page file in the browser; a missing file shows a short notice instead.
    void Navigate(const QString& path);
    // The file shown now ("" for none or for the notice).
    QString currentPage() const { return m_page; }
    // Sizes the window in twips.
    void setSizeTwips(QSize twips);
    void btnClose_Click();
    // Lays the window out for its size (also on every resize).
    void Form_Resize();

    QLabel* lblCaption = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppState& m_s;
    QString m_page;
};

} // namespace core_windows
