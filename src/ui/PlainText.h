#pragma once

#include <QString>

namespace ui {

// A tooltip text that shows exactly as given: Qt takes a tooltip that looks like markup ("<b>",
// "<img ...>") as rich text, so such a text is escaped and kept on one line.
QString PlainToolTip(const QString& text);

} // namespace ui
