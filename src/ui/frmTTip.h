#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

// The caption of the tooltip window: plain text only, no background of its own, and it takes
// the size of its text whenever the text changes.
class TipLabel : public QLabel {
    Q_OBJECT
public:
    explicit TipLabel(QWidget* parent = nullptr);
    void setText(const QString& text); // sizes the label to the text
};

// The program's own tooltip window: borderless, always on top, not in the task bar, never taking
// the pointer or the focus, pale yellow
// (&HE7FFFF) with a black one-pixel frame, holding the auto-sizing label lblTip at 0, 0. The
// windows that show tips set lblTip's text, size the window to the label and move it.
class frmTTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBackColor = 0xE7FFFF; // blue-green-red: RGB(255, 255, 231)

    // Applies the language font to a window and its controls (the core's SetFormFont); given the
    // window and the design face name.
    using FontApplier = std::function<void(QWidget* window, const QString& face)>;

    explicit frmTTip(QWidget* owner = nullptr, const FontApplier& applyFont = {});

    TipLabel* lblTip = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace ui
