#pragma once

#include <QString>

class QAbstractButton;
class QFont;
class QLabel;
class QWidget;

namespace ui {

// A text from data (a car, attribute, colour or option name) in a label or button of the
// window's fixed layout: shown whole when it fits, else cut short with an ellipsis ("…") to the
// room the control gives its text. Either way the whole text is the control's tooltip. The text
// is fitted again whenever the control's size, font or style changes (the language switch
// changes the face). An empty text empties the control and its tooltip.
void SetDataText(QLabel* label, const QString& text);
void SetDataText(QAbstractButton* button, const QString& text);

// The whole text that SetDataText gave the control; the control's own text when it had none.
QString DataText(const QWidget* control);

// A one-line text cut short with an ellipsis to a width in pixels; the text itself when it fits.
QString ElidedText(const QString& text, const QFont& font, int width);

} // namespace ui
