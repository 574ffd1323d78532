/*
 * Opens a pixmap at its natural size, centres the window on the primary screen and lets any mouse
 * button released over the picture close it. The label's mouse events reach the dialog through an
 * event filter, so the label needs no subclass of its own.
 */
#include "part_search/frmRealPartImg.h"

#include "ui/FormLayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace part_search {

namespace {
constexpr int kBackColor = 0xE5E5E5;
}

frmRealPartImg::frmRealPartImg(core::AppState& s, const QPixmap& photo, QWidget* parent)
    : ui::CaptionlessDialog(
          s,
          {"frmRealPartImg", photo.deviceIndependentSize().toSize(), kBackColor,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint, false,
           true},
          parent) {
    setWindowTitle(QStringLiteral("  "));
    // Qt deletes the dialog once it closes, so it must be created with new and not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    imgReal = ui::NewControl<QLabel>(this, "imgReal");
    imgReal->setPixmap(photo);
    imgReal->setGeometry(QRect(QPoint(0, 0), photo.deviceIndependentSize().toSize()));
    imgReal->installEventFilter(this);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        // rect() starts at the origin, so the copy supplies the size alone until its centre is
        // moved.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    finishSetup();
}

void frmRealPartImg::imgReal_Click() {
    close();
}

bool frmRealPartImg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgReal && event->type() == QEvent::MouseButtonRelease) {
        imgReal_Click();
        return true;
    }
    return ui::CaptionlessDialog::eventFilter(watched, event);
}

} // namespace part_search
