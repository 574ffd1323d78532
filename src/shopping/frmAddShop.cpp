/*
 * Builds and runs the dialog that adds one typed part to the bag. The constructor lays the
 * controls out in twips and fills the car list; after that the work is in btnOK_Click, which
 * gathers the entries into a ShopEntry, looks the part up, reads the quantity and passes the entry
 * to AddPartToShopList. A step that fails tells the user and returns, so the typed values stay.
 * The car combo and the hidden catalogue combo are read with one index, so their items must stay
 * parallel.
 */
#include "shopping/frmAddShop.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "shopping/CarCombos.h"
#include "shopping/ShopList.h"
#include "shopping/ShopOrder.h"
#include "ui/CapitalLetters.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace shopping {

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;
using namespace ui;

namespace {

// These are twips, like the other layout numbers here; only Qt's own calls, such as move(), need
// twipsToPixels first.
constexpr int kLabelLeft = 300, kBoxLeft = 1800, kRowHeight = 285;
constexpr int kBodyTop = 1095, kBodyHeight = 945;

} // namespace

frmAddShop::frmAddShop(core::AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmAddShop", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         colors::kLightGrey, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {

    lblFormCaption = NewControl<QLabel>(this, "lblFormCaption", 300, 240, kWidthTwips - 600, 285);
    ui::StyleBandCaption(lblFormCaption);
    lblFMsg = NewControl<QLabel>(this, "lblFMsg", 300, 660, kWidthTwips - 600, 435);
    lblFMsg->setWordWrap(true);

    lblCarNm = NewControl<QLabel>(this, "lblCarNm", kLabelLeft, 1170, 1450, kRowHeight);
    cboCarNm = NewControl<QComboBox>(this, "cboCarNm", kBoxLeft, 1155, 3435, 300);
    cboCarNm->setEditable(false);
    // Never shown: it serves as a list of catalogue numbers beside cboCarNm, which is why it gets
    // no position.
    cboBPcNo = NewControl<QComboBox>(this, "cboBPcNo");
    cboBPcNo->hide();
    lblPartNo = NewControl<QLabel>(this, "lblPartNo", kLabelLeft, 1470, 1450, kRowHeight);
    txtPartNo = NewControl<QLineEdit>(this, "txtPartNo", kBoxLeft, 1455, 2400, 300);
    txtPartNo->setMaxLength(18);
    TypeInCapitals(txtPartNo);
    lblQty = NewControl<QLabel>(this, "lblQty", kLabelLeft, 1770, 1450, kRowHeight);
    txtQty = NewControl<QLineEdit>(this, "txtQty", kBoxLeft, 1755, 900, 300);
    txtQty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtQty->setMaxLength(5);
    txtQty->setText(QStringLiteral("1"));
    for (QLineEdit* box : {txtPartNo, txtQty})
        box->installEventFilter(this);

    btnOK = NewControl<imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnCancel = NewControl<imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    const int gap = twipsToPixels(150);
    // Centres the pair from the real picture widths, in pixels. In a window 300 wide with 60-wide
    // buttons and a gap of 10, left is (300 - 60 - 10 - 60) / 2 = 85 and Cancel starts at 155.
    const int left = (width() - btnOK->width() - gap - btnCancel->width()) / 2;
    for (imgButton* b : {btnOK, btnCancel})
        b->setBackColor(colors::kLightGrey);
    btnOK->move(left, twipsToPixels(2190));
    btnCancel->move(left + btnOK->width() + gap, twipsToPixels(2190));
    connect(btnOK, &imgButton::Click, this, &frmAddShop::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmAddShop::btnCancel_Click);

    setTabOrder(cboCarNm, txtPartNo);
    setTabOrder(txtPartNo, txtQty);
    setTabOrder(txtQty, btnOK);
    setTabOrder(btnOK, btnCancel);

    finishSetup();
    SetComboDropHeight(cboCarNm);
    LoadCars();
}

frmAddShop::~frmAddShop() = default;

// Dereferences the labels and both buttons, so it may run only once the constructor has created
// them.
void frmAddShop::SetLang() {
    lblFormCaption->setText(core::GetLabel(m_s, "FRMADDSHOP", 0));
    lblFMsg->setText(core::GetLabel(m_s, "FRMADDSHOP", 1));
    lblCarNm->setText(core::GetLabel(m_s, "SPREAD", 28));
    lblPartNo->setText(core::GetLabel(m_s, "SPREAD", 13));
    lblQty->setText(core::GetLabel(m_s, "SPREAD", 18));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(lblFormCaption->text());
}

void frmAddShop::LoadCars() {
    FillCarCombos(m_s, cboCarNm, cboBPcNo); // no car is chosen at start
}

void frmAddShop::btnOK_Click() {
    // The index is -1 while no car is chosen. The entry then goes on with an empty car name and
    // catalogue number, since a car is not required here.
    const int carIndex = cboCarNm->currentIndex();
    ShopEntry entry;
    entry.carName = carIndex >= 0 ? cboCarNm->itemText(carIndex) : QString();
    entry.catalogNo = carIndex >= 0 ? cboBPcNo->itemText(carIndex) : QString();
    // part numbers are kept without blanks, so one typed in its display form is found too
    entry.partNo = core::RemoveBlanks(txtPartNo->text()).trimmed();

    std::optional<CataloguePart> part;
    try {
        // An empty part number skips the lookup and leaves part unset, so it ends in the same
        // message as a number the catalogue does not list. A database error is told apart from
        // both and returns earlier.
        if (!entry.partNo.isEmpty()) part = FindCataloguePart(m_s, entry.partNo);
    } catch (const platform::DbError& e) {
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 3), QStringLiteral("%s"), e.text()),
                         QString(), MsgIcon::Critical);
        return;
    }
    if (!part) {
        Dialogs::message(this, core::GetLabel(m_s, "FORM", 42), QStringLiteral(" "), MsgIcon::Critical);
        txtPartNo->setFocus();
        return;
    }
    // Read only after the part was found, so with both entries wrong the user hears about the part
    // number first.
    const std::optional<int> quantity = ReadShopQuantity(txtQty->text());
    if (!quantity) {
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 1), QString(), MsgIcon::Information);
        txtQty->setFocus();
        txtQty->selectAll();
        return;
    }
    // The PNC and the name come from the catalogue line, not from the user; part is known to be
    // set from here on.
    entry.pnc = part->pnc;
    entry.partName = part->partName;
    entry.quantity = *quantity;

    const AddOutcome outcome = AddPartToShopList(m_s, entry, this);
    // Each other outcome counts as settled and closes the dialog, including the one where the user
    // declined the question.
    if (outcome == AddOutcome::Failed || outcome == AddOutcome::TooLarge) return; // told; entries kept
    // Runs while the dialog is still open, before accept(). The test is needed because calling an
    // empty std::function throws.
    if (onChanged) onChanged();
    accept();
}

void frmAddShop::btnCancel_Click() {
    reject();
}

void frmAddShop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kLightGrey));
    const int w = platform::pixelsToTwips(width());
    DrawTitleBand(p, w);
    DrawRoundBox(p, true, true, true, true, 120, kBodyTop, w - 240, kBodyHeight, 105, colors::kPanel,
                 colors::kPanel);
}

// Sees the keys of the two line edits before they do, through the filters installed in the
// constructor. A line edit passes Enter on to its dialog, where it can click a default button;
// returning true ends the event here. Both the main and the keypad Enter are covered.
bool frmAddShop::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtPartNo || watched == txtQty) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true; // Enter does nothing here
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shopping
