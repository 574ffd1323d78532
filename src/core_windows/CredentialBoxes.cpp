#include "core_windows/CredentialBoxes.h"

#include "ui/CapitalLetters.h"
#include "ui/FormLayout.h"

#include <QLabel>
#include <QLineEdit>

namespace core_windows {

namespace {

constexpr int kBoxHeight = 360;
constexpr int kCaptionHeight = 330;
constexpr int kCaptionDrop = 30;

QLineEdit* box(QWidget* window, const char* name, const CredentialLayout& at, int top, int maxLength) {
    auto* b = ui::NewControl<QLineEdit>(window, name, at.boxLeft, top, at.boxWidth, kBoxHeight);
    b->setMaxLength(maxLength);
    ui::TypeInCapitals(b);
    return b;
}

} // namespace

CredentialBoxes MakeCredentialBoxes(QWidget* window, const CredentialLayout& at, int maxLength) {
    CredentialBoxes c{};
    c.lbl_UsrID = ui::NewControl<QLabel>(window, "lbl_UsrID", at.captionLeft, at.idTop + kCaptionDrop,
                                         at.captionWidth, kCaptionHeight);
    c.txtID = box(window, "txtID", at, at.idTop, maxLength);
    c.lbl_UsrPW = ui::NewControl<QLabel>(window, "lbl_UsrPW", at.captionLeft, at.passwordTop + kCaptionDrop,
                                         at.captionWidth, kCaptionHeight);
    c.txtPW = box(window, "txtPW", at, at.passwordTop, maxLength);
    c.txtPW->setEchoMode(QLineEdit::Password);
    return c;
}

} // namespace core_windows
