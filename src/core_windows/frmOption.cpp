#include "core_windows/frmOption.h"
#include "ui/FormLayout.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::twipsToPixels;

namespace {

constexpr int kWidthTwips = 5700;
constexpr int kHeightTwips = 5700;

QFrame* makePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 4px; }")
                             .arg(panel->objectName(), platform::colorFromBgr(colors::kPanel).name()));
    return panel;
}

QString yesNo(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

frmOption::frmOption(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmOption", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)), -1,
                             Qt::Dialog | Qt::FramelessWindowHint, false, true},
                            parent),
      m_s(s) {

    lbl_OptCaption = NewControl<QLabel>(this, "lbl_OptCaption");
    PlaceTwips(lbl_OptCaption, 300, 120, kWidthTwips - 600, 525);

    lbl_QEVURL = NewControl<QLabel>(this, "lbl_QEVURL");
    PlaceTwips(lbl_QEVURL, 300, 840, kWidthTwips - 600, 300);
    txtQEVURL = NewControl<QLineEdit>(this, "txtQEVURL");
    txtQEVURL->setMaxLength(200);
    PlaceTwips(txtQEVURL, 300, 1170, kWidthTwips - 600, 345);

    // the price columns of the parts lists
    lbl_Frame1 = NewControl<QLabel>(this, "lbl_Frame1");
    PlaceTwips(lbl_Frame1, 300, 1740, kWidthTwips - 600, 525);
    panVwPrice = makePanel(this, "panVwPrice");
    PlaceTwips(panVwPrice, 120, 2340, kWidthTwips - 240, 1260);
    chkPrice = new QCheckBox(panVwPrice);
    chkPrice->setObjectName(QStringLiteral("chkPrice"));
    PlaceTwips(chkPrice, 180, 90, kWidthTwips - 600, 330);
    chkDC = new QCheckBox(panVwPrice);
    chkDC->setObjectName(QStringLiteral("chkDC"));
    PlaceTwips(chkDC, 180, 465, kWidthTwips - 600, 330);
    chkDCPrice = new QCheckBox(panVwPrice);
    chkDCPrice->setObjectName(QStringLiteral("chkDCPrice"));
    PlaceTwips(chkDCPrice, 180, 840, kWidthTwips - 600, 330);

    // the price the shopping bag orders at
    lbl_Frame2 = NewControl<QLabel>(this, "lbl_Frame2");
    PlaceTwips(lbl_Frame2, 300, 3690, kWidthTwips - 600, 330);
    panShopPrice = makePanel(this, "panShopPrice");
    PlaceTwips(panShopPrice, 120, 4050, kWidthTwips - 240, 480);
    for (int i = 0; i < 2; ++i) {
        optShopPrice[i] = new QRadioButton(panShopPrice);
        optShopPrice[i]->setObjectName(QStringLiteral("optShopPrice(%1)").arg(i));
        PlaceTwips(optShopPrice[i], 180 + i * (kWidthTwips - 240) / 2, 75, (kWidthTwips - 240) / 2 - 240,
                   330);
    }

    btnClose =
        NewControl<ui::imgButton>(this, "btnClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    btnClose->setBackColor(colors::kDialogBack);
    btnClose->move((width() - btnClose->width()) / 2, twipsToPixels(4800));
    connect(btnClose, &ui::imgButton::Click, this, &frmOption::btnClose_Click);

    // Esc closes without writing anything
    ui::StyleBandCaption(lbl_OptCaption);
    lbl_Frame1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    finishSetup();

    txtQEVURL->setText(s.g_QevUrl);
    chkPrice->setChecked(s.g_VPrice == QLatin1String("Y"));
    chkDC->setChecked(s.g_VDc == QLatin1String("Y"));
    chkDCPrice->setChecked(s.g_VDcPrice == QLatin1String("Y"));
    // "0" orders at the list price, any other value at the discount price
    optShopPrice[s.g_OdrPrice.trimmed() == QLatin1String("0") ? 0 : 1]->setChecked(true);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmOption::SetLang() {
    lbl_OptCaption->setText(GetLabel(m_s, "FRMOPTION", 27));
    lbl_QEVURL->setText(GetLabel(m_s, "FRMOPTION", 28));
    lbl_Frame1->setText(GetLabel(m_s, "FRMOPTION", 3));
    lbl_Frame2->setText(GetLabel(m_s, "FRMOPTION", 21));
    chkPrice->setText(GetLabel(m_s, "FRMOPTION", 1));
    chkDC->setText(GetLabel(m_s, "FRMOPTION", 2));
    chkDCPrice->setText(GetLabel(m_s, "FRMOPTION", 26));
    optShopPrice[0]->setText(GetLabel(m_s, "FRMOPTION", 1));
    optShopPrice[1]->setText(GetLabel(m_s, "FRMOPTION", 26));
    btnClose->setToolTip(GetLabel(m_s, "BUTTON", 2));
}

QString frmOption::NormalizedServerAddress(const QString& typed) {
    return typed.toLower().remove(QStringLiteral("http://")).trimmed();
}

void frmOption::btnClose_Click() {
    const QString& ini = m_s.g_IniPath;
    WriteIniQuoted(keys::kQev, keys::kQevUrl, NormalizedServerAddress(txtQEVURL->text()), ini);
    WriteIniQuoted(keys::kTav, keys::kVPrice, yesNo(chkPrice), ini);
    WriteIniQuoted(keys::kTav, keys::kVDc, yesNo(chkDC), ini);
    WriteIniQuoted(keys::kTav, keys::kVDcPrice, yesNo(chkDCPrice), ini);
    WriteIniQuoted(keys::kTav, keys::kOdrPrice,
                   optShopPrice[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"), ini);
    LoadPriceSwitches(m_s);
    if (onPriceSwitchesChanged) onPriceSwitchesChanged();
    close();
}

void frmOption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kDialogBack));
    p.setPen(platform::colorFromBgr(colors::kBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawTitleBand(p, kWidthTwips);
    DrawRoundBox(p, true, true, true, true, 120, 1740, kWidthTwips - 240, 525, 105, colors::kPanel,
                 colors::kPanel);
}

} // namespace core_windows
