#include "shopping/frmUpQty.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "shopping/ShopList.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace shopping {

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;
using namespace ui;

frmUpQty::frmUpQty(core::AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmUpQty", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         colors::kLightGrey, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {

    lblTitle = NewControl<QLabel>(this, "lblTitle", 300, 240, kWidthTwips - 600, 285);
    ui::StyleBandCaption(lblTitle);
    lblQty = NewControl<QLabel>(this, "lblQty", 300, 900, 1500, 285);
    lblPtNo = NewControl<QLabel>(this, "lblPtNo");
    lblPtNo->hide();
    txtQty = NewControl<QLineEdit>(this, "txtQty", 1900, 870, 1200, 315);
    txtQty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtQty->setMaxLength(5);
    txtQty->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtQty));
    txtQty->installEventFilter(this);

    btnOK = NewControl<imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnOK->setBackColor(colors::kLightGrey);
    btnOK->move((width() - btnOK->width()) / 2, twipsToPixels(1440));
    connect(btnOK, &imgButton::Click, this, &frmUpQty::btnOK_Click);

    finishSetup();
    txtQty->setFocus();
}

frmUpQty::~frmUpQty() = default;

void frmUpQty::SetLang() {
    lblTitle->setText(core::GetLabel(m_s, "FORM", 30));
    lblQty->setText(core::GetLabel(m_s, "FORM", 31));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    setWindowTitle(lblTitle->text());
}

void frmUpQty::btnOK_Click() {
    const std::optional<int> quantity = ReadShopQuantity(txtQty->text());
    if (!quantity) {
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 1), QString(), MsgIcon::Information);
        txtQty->setFocus();
        txtQty->selectAll();
        return;
    }
    try {
        SetShopQuantity(m_s, lblPtNo->text(), *quantity);
    } catch (const platform::DbError& e) {
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 3), QStringLiteral("%s"), e.text()),
                         QString(), MsgIcon::Critical);
        return;
    }
    if (onChanged) onChanged();
    accept();
}

void frmUpQty::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kLightGrey));
    DrawTitleBand(p, platform::pixelsToTwips(width()));
}

bool frmUpQty::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtQty && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmUpQty::event(QEvent* event) {
    // each time the dialog becomes active the first two digits are selected, ready to be typed over
    if (event->type() == QEvent::WindowActivate) txtQty->setSelection(0, 2);
    return QDialog::event(event);
}

} // namespace shopping
