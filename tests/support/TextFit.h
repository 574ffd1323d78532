#pragma once

// Whether the captions of a window show whole: every label, button, option, combo-box item and
// grid heading of the window's shown controls is measured in the font it is painted in against
// the room its control gives it.

#include <QList>
#include <QString>

#include <gtest/gtest.h>

class QWidget;

namespace testsupport {

// A caption that its control cuts.
struct CutCaption {
    QString control; // the control's name path inside the window, e.g. "panCar/lbl_CarName"
    QString what;    // "label", "button", "option", "item 2", "heading 1", ...
    QString text;
    QString how; // what is cut: "needs 120 px, has 95", "ink 3 px above the box", ...
};

// The captions of the window that do not show whole. Only controls shown within the window are
// measured (a hidden control and whatever lies outside the window's area is left alone), so a
// test brings the window into each state it wants measured. Child windows are not entered.
//
// - Labels, check boxes, option buttons and push buttons: the text's width and its ink (the
//   glyphs' top and bottom as drawn) within the part of the control the window shows.
// - Combo boxes that are not editable: every item within the box's text field.
// - Grids (platform::Grid): every heading cell of the shown columns within its cell.
// - Controls that paint texts themselves (platform::PaintedTexts): each text within its box, as a label's.
// - A text that another control of the window is painted over.
// A text cut short with an ellipsis (a text from data longer than its room) must have the whole
// text in its tooltip, and may be cut only where no room is free beside it: beside a label or
// button, the room up to the nearest control with text (or the edge of its panel) less the pictures
// on the way; in a grid, the room that the columns leave in the view or that the last column
// holds beyond its own width and texts. Room for the whole text or three more characters is a
// fault. The test fills the window with the longest texts it is to hold.
QList<CutCaption> CutCaptions(QWidget* window);

// For EXPECT_TRUE: success when every caption shows whole, else the list of cut captions, each
// with its window and language tag.
::testing::AssertionResult CaptionsFit(QWidget* window, const QString& tag = QString());

// When TAV_SCREENSHOT_DIR is set: the window as <name>.png in that folder, for looking at.
void SaveShot(QWidget* window, const QString& name);

// The languages of the program, in label-table order.
QList<QString> AllLanguages();

} // namespace testsupport
