#pragma once

class QLineEdit;
class QString;

namespace ui {

// Makes a text box turn the letters a to z into A to Z as they are typed or pasted; every other
// character (digits, quotes, letters outside a-z) stays as it is.
void TypeInCapitals(QLineEdit* box);
// The same for a box that takes only some characters: a text holding a character outside
// `allowed` (after raising) is refused as typed or pasted.
void TypeInCapitals(QLineEdit* box, const QString& allowed);

} // namespace ui
