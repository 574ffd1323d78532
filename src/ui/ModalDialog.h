#pragma once

#include <functional>

class QDialog;

namespace ui {

// How one window shows another modally. The program runs the dialog's own event loop (exec), so
// the call returns when the dialog closes. A test sets a runner that only shows the dialog and
// returns at once; the test then drives the dialog, which closes itself as it would for the user.
using ModalRunner = std::function<int(QDialog&)>;

// Shows the dialog modally through the runner; the dialog's result (QDialog::exec's value).
int ShowModal(QDialog& dialog);
// Replaces the runner; an empty runner gives back exec.
void SetModalRunner(ModalRunner runner);

} // namespace ui
