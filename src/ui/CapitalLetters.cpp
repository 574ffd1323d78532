#include "ui/CapitalLetters.h"

#include <QLineEdit>
#include <QValidator>

namespace ui {

namespace {

// A validator that accepts everything and raises a-z on the way in (the line edit takes the
// changed text as its own).
class CapitalLettersValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - ('a' - 'A'));
        }
        return Acceptable;
    }
};

} // namespace

void TypeInCapitals(QLineEdit* box) {
    if (box) box->setValidator(new CapitalLettersValidator(box));
}

} // namespace ui
