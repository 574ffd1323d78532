#include "ui/CapitalLetters.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <utility>

namespace ui {

namespace {

// A validator that accepts everything and raises a-z on the way in (the line edit takes the
// changed text as its own).
class CapitalLettersValidator : public QValidator {
public:
    explicit CapitalLettersValidator(QObject* parent, QString allowed = QString())
        : QValidator(parent), m_allowed(std::move(allowed)) {}

    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - ('a' - 'A'));
            if (!m_allowed.isEmpty() && !m_allowed.contains(c)) return Invalid;
        }
        return Acceptable;
    }

private:
    QString m_allowed; // empty: every character
};

} // namespace

void TypeInCapitals(QLineEdit* box) {
    if (box) box->setValidator(new CapitalLettersValidator(box));
}

void TypeInCapitals(QLineEdit* box, const QString& allowed) {
    if (box) box->setValidator(new CapitalLettersValidator(box, allowed));
}

} // namespace ui
