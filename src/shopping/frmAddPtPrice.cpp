/*
 * Lets the user edit a part's price and discount rate, and stores both with the discount price in
 * PARTPRICE. EditPartPrice opens the dialog and fills it through G_ViewPrice; from then on each
 * change to the price or rate box recomputes the discount price. OK checks the entries, writes the
 * row in a transaction and only then passes the texts to the caller's callback. OrderPriceText and
 * ShowPricesInPartsRow work on such a set of texts.
 */
#include "shopping/frmAddPtPrice.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/PriceNumbers.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/FormLayout.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace shopping {

using platform::Database;
using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kBackColor = 0xE5E5E5;
// Colours are written blue first, as colorFromBgr takes them: 0xE2CBAE is blue E2, green CB, red
// AE.
constexpr int kFrameColor = 0xE2CBAE;
constexpr int kLockedBack = 0xE0E0E0;

// The separator the regional number format shows decimals with.
QChar decimalPoint() {
    // The locale gives the separator as a string, but one character is passed on to the number
    // formatting. An empty string falls back to a point.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// A locked box is read-only and grey, yet its text can still be selected and copied, which a
// disabled box would not allow.
QLineEdit* valueBox(QWidget* parent, const char* name, int left, int top, int width, bool locked) {
    auto* box = NewControl<QLineEdit>(parent, name, left, top, width, 285);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setReadOnly(locked);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, platform::colorFromBgr(locked ? kLockedBack : 0xFFFFFF));
    box->setPalette(pal);
    return box;
}

// Takes the right edge, not the width: the left edge is fixed at 120, so a right edge of 2025
// gives a width of 1905. The text is right-aligned and ends at that edge whatever its length.
QLabel* caption(QWidget* parent, const char* name, int right, int top) {
    auto* label = NewControl<QLabel>(parent, name, 120, top, right - 120, 255);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

frmAddPtPrice::frmAddPtPrice(core::AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        // a fixed frame with a caption, without minimise and maximise buttons
                        {"frmAddPtPrice", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         kBackColor,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                         true, false},
                        parent),
      m_s(s) {

    // the captions end where their boxes begin, with room for the longest language; the price
    // boxes end before the discount picture
    constexpr int kCaptionRight = 2025, kBoxLeft = 2085, kPriceWidth = 1095;
    lbl_PtNo = caption(this, "lbl_PtNo", kCaptionRight, 270);
    txtPtNo = valueBox(this, "txtPtNo", kBoxLeft, 240, 1725, true);
    txtPtNo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_Price = caption(this, "lbl_Price", kCaptionRight, 630);
    txtPrice = valueBox(this, "txtPrice", kBoxLeft, 615, kPriceWidth, false);
    lbl_DC = caption(this, "lbl_DC", kCaptionRight, 1005);
    txtDC = valueBox(this, "txtDC", kBoxLeft, 990, kPriceWidth, false);
    Image1 = NewControl<QLabel>(this, "Image1", 3270, 1035, 1050, 195);
    lbl_DCPrice = caption(this, "lbl_DCPrice", kCaptionRight, 1425);
    txtDCPrice = valueBox(this, "txtDCPrice", kBoxLeft, 1395, kPriceWidth, true);
    // digits, a decimal point or comma only: letters and signs cannot be typed or pasted
    for (QLineEdit* box : {txtPrice, txtDC}) {
        // The pattern limits characters, not form: "1.2.3" and an empty box still pass. Whether
        // the text is a number is decided later by EntriesValid.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), box));
        // Set before the signal is connected, so the starting zeros don't run RecomputeDiscount.
        box->setText(QStringLiteral("0"));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &frmAddPtPrice::RecomputeDiscount);
    }

    btnOK = NewControl<imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnCancel = NewControl<imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    for (imgButton* b : {btnOK, btnCancel})
        b->setBackColor(kBackColor);
    MoveTwips(btnOK, 1710, 1890);
    // Placed by the real width of the OK button, which comes from its picture, so OK must be
    // created and moved first.
    btnCancel->move(btnOK->x() + btnOK->width() + twipsToPixels(150), btnOK->y());
    connect(btnOK, &imgButton::Click, this, &frmAddPtPrice::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmAddPtPrice::btnCancel_Click);

    setTabOrder(txtPrice, txtDC);
    setTabOrder(txtDC, btnOK);
    setTabOrder(btnOK, btnCancel);

    finishSetup();
    if (parent) move(parent->geometry().center() - rect().center());
    txtPrice->setFocus();
}

frmAddPtPrice::~frmAddPtPrice() = default;

void frmAddPtPrice::SetLang() {
    lbl_PtNo->setText(core::GetLabel(m_s, "SPREAD", 13));
    lbl_Price->setText(core::GetLabel(m_s, "SPREAD", 1));
    lbl_DC->setText(core::GetLabel(m_s, "SPREAD", 35));
    lbl_DCPrice->setText(core::GetLabel(m_s, "SPREAD", 34));
    Image1->setText(core::GetLabel(m_s, "FRMADDPTPRICE", 1));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(core::GetLabel(m_s, "FRMADDPTPRICE", 0));
}

// The order of the three lines counts. Setting the price and the rate can each run
// RecomputeDiscount through textChanged, and that writes into txtDCPrice. The stored discount
// price therefore has to come last, or a computed one would take its place.
void frmAddPtPrice::G_ViewPrice(const QString& partNo) {
    const core::PartPrices prices = core::GetPartPrices(m_s, partNo);
    txtPrice->setText(prices.price);
    txtDC->setText(prices.dcRate);
    txtDCPrice->setText(prices.dcPrice); // the stored discount price stays on screen
}

// Shows "#" in place of a price when either entry can't be used, for example with a rate of 15
// where 0 to 1 is allowed. The result is written with the regional decimal separator.
void frmAddPtPrice::RecomputeDiscount() {
    const std::optional<core::DiscountPrice> d = core::ComputeDiscountPrice(txtPrice->text(), txtDC->text());
    // a rate outside 0..1 is no valid entry either: it must not be stored beside a stale price
    if (!d || !d->rateInRange)
        txtDCPrice->setText(QStringLiteral("#"));
    else
        txtDCPrice->setText(core::DoubleText(d->value, decimalPoint()));
}

// The discount price is checked on its own as well, because it need not come from
// RecomputeDiscount: right after G_ViewPrice it is the text that was stored.
bool frmAddPtPrice::EntriesValid() const {
    const std::optional<core::DiscountPrice> d = core::ComputeDiscountPrice(txtPrice->text(), txtDC->text());
    return d && d->rateInRange && core::ReadNumberText(txtDCPrice->text()).has_value();
}

// Writes the three prices for one part; a blank part number writes nothing. Database errors are
// left to the caller, and the commit is reached only when every statement before it went through.
void frmAddPtPrice::G_AddPtPrice(const QString& partNo) {
    if (partNo.trimmed().isEmpty()) return;
    // Text that is no number would count as 0 here. btnOK_Click keeps such entries out by asking
    // EntriesValid first, and another caller must do the same.
    auto single = [](const QLineEdit* box) {
        return core::ToSingle(core::ReadNumberText(box->text()).value_or(0.0));
    };
    const double price = single(txtPrice), rate = single(txtDC), dcPrice = single(txtDCPrice);
    Database& user = m_s.userDb();
    platform::Transaction tx(user);
    // The look-up and the write share one transaction, since the answer decides between changing
    // the row and adding it.
    if (user.scalar(QStringLiteral("SELECT 1 FROM PARTPRICE WHERE PARTNO = ?1"), {partNo}).isValid()) {
        // the names of the row stay as they are
        user.execute(
            QStringLiteral("UPDATE PARTPRICE SET PRICE = ?1, DCRATE = ?2, DCPRICE = ?3 WHERE PARTNO = ?4"),
            {price, rate, dcPrice, partNo});
    } else {
        // A new row also gets the part's names in eight languages from the catalogue. A part the
        // catalogue doesn't have is still stored, with empty names; of several matches one is
        // taken. The SELECT and the INSERT must list the languages in the same order, as they are
        // matched by position.
        std::array<QString, 8> names;
        auto rs = m_s.catalogDb().query(
            QStringLiteral(
                "SELECT B.PNLGEG, B.PNLGKR, B.PNLGGE, B.PNLGFR, B.PNLGSP, B.PNLGJP, B.PNLGCH, B.PNLGRU "
                "FROM MDBITMPF A INNER JOIN MDBPNCPF B ON A.ITOPNC = B.PNPNCD WHERE A.ITPTNO = ?1 LIMIT 1"),
            {partNo});
        if (rs.next()) {
            for (int i = 0; i < 8; ++i)
                names[size_t(i)] = rs.field(i);
        }
        user.execute(
            QStringLiteral("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, "
                           "PNAMEJP, PNAMECH, PNAMERU, PRICE, DCRATE, DCPRICE) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"),
            {partNo, names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7], price,
             rate, dcPrice});
    }
    tx.commit();
}

// The dialog stays open with its entries after a refused entry or a failed write, so the user can
// correct them or try again.
void frmAddPtPrice::btnOK_Click() {
    if (!EntriesValid()) {
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 4), QString(), MsgIcon::Information);
        txtDC->setFocus();
        return;
    }
    try {
        G_AddPtPrice(txtPtNo->text());
    } catch (const platform::DbError& e) {
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 5), QStringLiteral("%s"), e.text()),
                         QString(), MsgIcon::Critical);
        return;
    }
    // Reached only when G_AddPtPrice has returned without an error. The caller gets the texts as
    // they stand in the boxes, not the stored numbers. The callback may be empty.
    if (onStored) onStored({txtPrice->text(), txtDC->text(), txtDCPrice->text()});
    accept();
}

void frmAddPtPrice::btnCancel_Click() {
    reject();
}

void frmAddPtPrice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    // The frame keeps 120 twips from both sides, hence the width less 240.
    DrawRoundBox(p, true, true, true, true, 120, 120, platform::pixelsToTwips(width()) - 240, 1650, 105,
                 kFrameColor, kFrameColor);
}

bool frmAddPtPrice::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == txtPrice || box == txtDC)) {
        if (event->type() == QEvent::FocusIn) {
            // after the click that gave the focus has placed the cursor
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyRelease) {
            // Return and Enter move on to the next control when the key is let go; the event ends
            // here and doesn't reach the box.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The callback and the texts are set before the dialog is shown. The dialog deletes itself on
// close, so the pointer must not be used after ShowModal.
void EditPartPrice(core::AppState& s, QWidget* owner, const QString& partNo,
                   std::function<void(const PriceTexts&)> writeBack) {
    auto* editor = new frmAddPtPrice(s, owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->onStored = std::move(writeBack);
    editor->txtPtNo->setText(partNo);
    editor->G_ViewPrice(partNo);
    ShowModal(*editor);
}

// Only the setting "0" picks the list price; every other value, an empty one included, picks the
// discount price. ShopTab chooses its visible amount column by the same rule.
QString OrderPriceText(const core::AppState& s, const PriceTexts& texts) {
    return s.g_OdrPrice != QLatin1String("0") ? texts.dcPrice : texts.price;
}

// A row outside 1 to maxRows is ignored, which covers the heading row and a grid that has fewer
// rows by the time the prices arrive. Columns 9 to 11 must be the grid's price, rate and discount
// price.
void ShowPricesInPartsRow(platform::Grid& grid, int row, const PriceTexts& texts) {
    if (row < 1 || row > grid.maxRows()) return;
    grid.setCellText(9, row, texts.price);
    grid.setCellText(10, row, texts.dcRate);
    grid.setCellText(11, row, texts.dcPrice);
}

} // namespace shopping
