#pragma once

class QLineEdit;

namespace ui {

// Makes a text box turn the letters a to z into A to Z as they are typed or pasted; every other
// character (digits, quotes, letters outside a-z) stays as it is.
void TypeInCapitals(QLineEdit* box);

} // namespace ui
