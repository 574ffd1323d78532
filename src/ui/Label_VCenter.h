#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace ui {

// A one-line caption centred vertically in a box, with a one-pixel border.
//
// The caption is a child label `lbl` that sizes itself to its text, starts 4 pixels (60 twips)
// from the left edge and sits at top = round((box height - label height) / 2) + 1, or at 1 when
// the caption is taller than the box. It is centred again whenever the caption, the font or the
// box's size change. The border runs along the box's edge in BorderColor; until a border colour
// is set it has the back colour, so none shows.
//
// Colours are 24-bit blue-green-red values.
class Label_VCenter : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultBackColor = 0xFFFFFF;
    static constexpr int kDefaultForeColor = 0x000000;
    static constexpr int kCaptionLeft = 4; // pixels

    explicit Label_VCenter(QWidget* parent = nullptr);
    Label_VCenter(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const;
    void setCaption(const QString& caption);
    // A box that shows texts from data (names, codes, the attribute line): a caption wider than
    // the box is shown cut short with an ellipsis, and whole in the box's tooltip. Caption()
    // stays the whole text.
    bool elidesCaption() const { return m_elide; }
    void setElidesCaption(bool on);

    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    int ForeColor() const { return m_foreColor; }
    void setForeColor(int bgr);
    // The border colour: the back colour until one is set.
    int BorderColor() const { return m_borderSet ? m_borderColor : m_backColor; }
    void setBorderColor(int bgr);

    // The caption's font (QWidget::setFont applies it to the caption as well).
    QFont Font() const;
    void setCaptionFont(const QFont& font) { setFont(font); }

    // Pointer shape over the box and its caption.
    void setMousePointer(const QCursor& cursor);

    // The caption label itself, for its geometry.
    QLabel* lbl = nullptr;

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void centre();

    QString m_caption;
    bool m_elide = false;
    int m_backColor = kDefaultBackColor;
    int m_foreColor = kDefaultForeColor;
    int m_borderColor = kDefaultBackColor;
    bool m_borderSet = false;
};

} // namespace ui
