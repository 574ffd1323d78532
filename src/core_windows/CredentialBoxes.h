#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace core_windows {

// Where a log-in window places its user-id and password rows (twips): the caption of a row sits
// 30 twips below the top of its box.
struct CredentialLayout {
    int captionLeft, captionWidth;
    int boxLeft, boxWidth;
    int idTop, passwordTop; // the tops of the two boxes
};

// How many characters each box takes: a local account's id and password are as long as their
// columns of the user list allow; a web account is the service's, whose ids and passwords may be
// longer, so its boxes only keep a typed text within a sensible size.
inline constexpr int kLocalCredentialLength = 10;
inline constexpr int kWebCredentialLength = 128;

// The caption and box of the user id (lbl_UsrID, txtID) and of the password (lbl_UsrPW, txtPW):
// at most maxLength characters each, typed in capitals, the password hidden.
struct CredentialBoxes {
    QLabel* lbl_UsrID;
    QLineEdit* txtID;
    QLabel* lbl_UsrPW;
    QLineEdit* txtPW;
};
CredentialBoxes MakeCredentialBoxes(QWidget* window, const CredentialLayout& at, int maxLength);

} // namespace core_windows
