#include "core_windows/frmAbout.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "ui/imgButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

namespace core_windows {

using namespace core;
using namespace ui;

const QPolygon& frmAbout::outline() {
    static const QPolygon points({QPoint(1, 1), QPoint(1, 338), QPoint(5, 338), QPoint(5, 342),
                                  QPoint(412, 342), QPoint(412, 5), QPoint(408, 5), QPoint(408, 1)});
    return points;
}

frmAbout::frmAbout(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(
          s, {"frmAbout", QSize(kWidth, kHeight), -1, Qt::Dialog | Qt::FramelessWindowHint, false, true},
          parent),
      m_s(s) {
    setMask(QRegion(outline(), Qt::OddEvenFill));
    m_background = Picture(s, QStringLiteral("dlg_about"), size());

    // The notice sits in the white panel of the background picture.
    lblNotice = NewControl<QLabel>(this, "lblNotice");
    lblNotice->setGeometry(24, 206, 365, 84);
    lblNotice->setWordWrap(true);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotice->setStyleSheet(QStringLiteral("color: #404a57;"));

    btnClose =
        NewControl<ui::imgButton>(this, "btnClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    btnClose->setBackColor(0xE5E5E5);
    btnClose->move((kWidth - btnClose->width()) / 2, 302);
    connect(btnClose, &ui::imgButton::Click, this, &frmAbout::btnClose_Click);

    finishSetup();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Torvanik TAV"));
}

void frmAbout::ShowModal(AppState& s, QWidget* owner) {
    frmAbout about(s, owner);
    about.exec();
}

void frmAbout::SetLang() {
    lblNotice->setText(GetProgramMessage(m_s, "ABOUT", 1));
}

void frmAbout::btnClose_Click() {
    close();
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

} // namespace core_windows
