#include "ui/ModalDialog.h"

#include <QDialog>

namespace ui {

namespace {

ModalRunner& runner() {
    static ModalRunner r;
    return r;
}

} // namespace

int ShowModal(QDialog& dialog) {
    if (runner()) return runner()(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner r) {
    runner() = std::move(r);
}

} // namespace ui
