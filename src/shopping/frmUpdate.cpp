#include "shopping/frmUpdate.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/PriceNumbers.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/PriceList.h"
#include "shopping/frmProgress.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace shopping {

using platform::Dialogs;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kBackColor = 0xCDCDCD;
constexpr int kFrameColor = 0xCEA353; // the window's box and the title tab
constexpr int kPanelColor = 0xE5E5E5; // the working area
constexpr int kSearchBand = 0xE2CBAE; // the band behind the search boxes
constexpr int kTitleHeight = 480;     // twips above the window's box

// The discount price a row's price and rate give, as column 6 shows it and a save stores it:
// "#" when either is no number or the rate lies outside 0..1.
std::optional<core::DiscountPrice> rowDiscount(const platform::Grid& g, int row) {
    const std::optional<core::DiscountPrice> d = core::ComputeDiscountPrice(
        g.cellText(frmUpdate::kColPrice, row), g.cellText(frmUpdate::kColRate, row));
    if (!d || !d->rateInRange) return std::nullopt;
    return d;
}

} // namespace

frmUpdate::frmUpdate(core::AppState& s, QWidget* owner)
    : CaptionlessDialog(s,
                        // a fixed frame with a caption, without minimise and maximise buttons
                        {"frmUpdate", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         kBackColor,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                         false, true},
                        owner),
      m_s(s), m_owner(owner) {
    if (mover()) mover()->setDragEnabled(false); // the caption moves it

    Picture1 = NewControl<QWidget>(this, "Picture1", 0, 90, 4890, 390);
    lblUpPriceCaption = NewControl<QLabel>(Picture1, "lblUpPriceCaption", 600, 60, 4200, 255);
    ui::StyleBandCaption(lblUpPriceCaption);

    panUpdate = NewControl<QWidget>(this, "panUpdate", 90, 570, 13245, 8775);
    panUpdate->installEventFilter(this);

    // the captions end just before their boxes, whatever the language's text takes
    lblPtNo = NewControl<QLabel>(panUpdate, "lblPtNo", 240, 255, 1590, 255);
    lblPtNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPartNo = NewControl<QLineEdit>(panUpdate, "txtPartNo", 1890, 210, 2235, 300);
    lblPtNm = NewControl<QLabel>(panUpdate, "lblPtNm", 4260, 255, 2370, 255);
    lblPtNm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPartNm = NewControl<QLineEdit>(panUpdate, "txtPartNm", 6690, 210, 4515, 300);
    btnFind =
        NewControl<imgButton>(panUpdate, "btnFind", LoadButtonPictures(s, QStringLiteral("btn_search")));
    MoveTwips(btnFind, 11310, 210);
    btnUpdate =
        NewControl<imgButton>(panUpdate, "btnUpdate", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    MoveTwips(btnUpdate, 180, 900);
    btnFileUp =
        NewControl<imgButton>(panUpdate, "btnFileUp", LoadButtonPictures(s, QStringLiteral("btn_go")));
    MoveTwips(btnFileUp, 630, 900);
    btnClose =
        NewControl<imgButton>(panUpdate, "btnClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    MoveTwips(btnClose, 6472, 8220);
    for (imgButton* b : {btnFind, btnUpdate, btnFileUp, btnClose})
        b->setBackColor(kPanelColor);
    btnFind->setBackColor(kSearchBand);

    sprPrice = NewControl<platform::Grid>(panUpdate, "sprPrice", 120, 1320, 13005, 6765);
    sprPrice->setMaxCols(kColDcPrice);
    sprPrice->setRowHeight(0, 18);
    sprPrice->setColWidth(kColMark, 2);
    sprPrice->setColWidth(kColPartNo, 18);
    sprPrice->setColWidth(kColName, 42);
    sprPrice->setColWidth(kColPrice, 14);
    sprPrice->setColWidth(kColRate, 12);
    sprPrice->setColWidth(kColDcPrice, 16);
    sprPrice->setColEditable(kColPrice, true);
    sprPrice->setColEditable(kColRate, true);
    sprPrice->setSelectMode(platform::Grid::SelectMode::SingleRow);

    connect(btnFind, &imgButton::Click, this, &frmUpdate::btnFind_Click);
    connect(btnUpdate, &imgButton::Click, this, &frmUpdate::btnUpdate_Click);
    connect(btnFileUp, &imgButton::Click, this, &frmUpdate::btnFileUp_Click);
    connect(btnClose, &imgButton::Click, this, &frmUpdate::btnClose_Click);
    connect(txtPartNo, &QLineEdit::returnPressed, this, &frmUpdate::btnFind_Click);
    connect(txtPartNm, &QLineEdit::returnPressed, this, &frmUpdate::btnFind_Click);
    connect(sprPrice, &platform::Grid::Click, this, &frmUpdate::sprPrice_Click);
    connect(sprPrice, &platform::Grid::DblClick, this, &frmUpdate::sprPrice_DblClick);
    connect(sprPrice, &platform::Grid::Change, this, &frmUpdate::sprPrice_Change);
    connect(sprPrice, &platform::Grid::TopLeftChange, this,
            [this](int, int, int, int newTop) { sprPrice_TopLeftChange(newTop); });

    setTabOrder(txtPartNo, txtPartNm);
    setTabOrder(txtPartNm, btnFind);

    finishSetup();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    txtPartNo->setFocus();
}

frmUpdate::~frmUpdate() = default;

frmProgress* frmUpdate::ImportWindow() const {
    return m_import;
}

void frmUpdate::SetLang() {
    lblUpPriceCaption->setText(core::GetLabel(m_s, "FRMUPDATE", 1));
    setWindowTitle(lblUpPriceCaption->text());
    lblPtNo->setText(core::GetLabel(m_s, "FRMUPDATE", 2));
    lblPtNm->setText(core::GetLabel(m_s, "FRMUPDATE", 3));
    btnFind->setToolTip(core::GetLabel(m_s, "ICON", 2));
    btnUpdate->setToolTip(core::GetLabel(m_s, "ICON", 1));
    btnFileUp->setToolTip(core::GetLabel(m_s, "ICON", 22));
    btnClose->setToolTip(core::GetLabel(m_s, "BUTTON", 2));
    sprPrice->setCellText(kColPartNo, 0, core::GetLabel(m_s, "SPREAD", 13));
    sprPrice->setCellText(kColName, 0, core::GetLabel(m_s, "SPREAD", 12));
    sprPrice->setCellText(kColPrice, 0, core::GetLabel(m_s, "SPREAD", 1));
    sprPrice->setCellText(kColRate, 0, core::GetLabel(m_s, "SPREAD", 35));
    sprPrice->setCellText(kColDcPrice, 0, core::GetLabel(m_s, "SPREAD", 23));
}

void frmUpdate::dbFailed(const QString& reason) {
    Dialogs::message(this,
                     core::FormatLabel(core::GetLabel(m_s, "FRMUPDATE", 5), QStringLiteral("%s"), reason),
                     QString(), MsgIcon::Critical);
}

void frmUpdate::btnFind_Click() {
    const QString partNo = txtPartNo->text(), name = txtPartNm->text();
    if (partNo.isEmpty() && name.isEmpty()) {
        Dialogs::message(this, core::GetLabel(m_s, "MESSAGE", 2), QString(), MsgIcon::Information);
        return;
    }
    std::vector<PriceRow> rows;
    try {
        rows = FindPrices(m_s.userDb(), m_s.g_Lang, partNo, name, 0, kPageRows);
    } catch (const platform::DbError& e) {
        dbFailed(e.text());
        return;
    }
    // a find that matches nothing leaves the rows on screen
    if (!rows.empty()) {
        m_findPartNo = partNo;
        m_findName = name;
        m_findLang = m_s.g_Lang;
        sprPrice->setMaxRows(0);
        appendRows(rows);
        sprPrice->setTopRow(1);
    }
    m_changedRows.clear();
}

void frmUpdate::appendRows(const std::vector<PriceRow>& rows) {
    const int from = sprPrice->maxRows();
    {
        platform::ReDrawOff quiet(*sprPrice);
        sprPrice->setMaxRows(from + int(rows.size()));
        int r = from;
        for (const PriceRow& row : rows) {
            ++r;
            sprPrice->setCellText(kColPartNo, r, row.partNo);
            sprPrice->setCellText(kColName, r, row.name);
            sprPrice->setCellText(kColPrice, r, row.price);
            sprPrice->setCellText(kColRate, r, row.dcRate);
            sprPrice->setCellText(kColDcPrice, r, row.dcPrice);
        }
    }
    if (!rows.empty()) m_lastRowId = rows.back().rowId;
    m_findAtEnd = int(rows.size()) < kPageRows;
}

void frmUpdate::sprPrice_TopLeftChange(int newTop) {
    if (m_findAtEnd || newTop < sprPrice->maxRows() - kPagingMargin) return;
    std::vector<PriceRow> rows;
    try {
        rows = FindPrices(m_s.userDb(), m_findLang, m_findPartNo, m_findName, m_lastRowId, kPageRows);
    } catch (const platform::DbError& e) {
        m_findAtEnd = true;
        dbFailed(e.text());
        return;
    }
    const int top = sprPrice->topRow();
    appendRows(rows);
    sprPrice->setTopRow(top);
}

void frmUpdate::sprPrice_Click(int, int) {
    m_cellEditMode = false;
    sprPrice->setSelectMode(platform::Grid::SelectMode::SingleRow);
}

void frmUpdate::sprPrice_DblClick(int col, int) {
    m_cellEditMode = col == kColPrice || col == kColRate;
    sprPrice->setSelectMode(m_cellEditMode ? platform::Grid::SelectMode::Cell
                                           : platform::Grid::SelectMode::SingleRow);
}

void frmUpdate::sprPrice_Change(int, int row) {
    if (row < 1 || row > sprPrice->maxRows()) return;
    if (!m_changedRows.contains(row)) m_changedRows.append(row);
    const std::optional<core::DiscountPrice> d = rowDiscount(*sprPrice, row);
    sprPrice->setCellText(kColDcPrice, row, d ? core::SingleText(d->value) : QStringLiteral("#"));
}

void frmUpdate::btnUpdate_Click() {
    if (m_changedRows.isEmpty()) {
        Dialogs::message(this, core::GetLabel(m_s, "FORM", 17), QString(), MsgIcon::Information);
        return;
    }
    const QString question = core::FormatLabel(core::GetLabel(m_s, "FORM", 1), QStringLiteral("%d"),
                                               QString::number(m_changedRows.size()) + QLatin1Char(' '));
    if (Dialogs::message(this, question, QString(), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;

    // every row is read before anything is written: one row that is no price stops the save
    std::vector<PriceChange> changes;
    for (const int row : std::as_const(m_changedRows)) {
        const QString partNo = sprPrice->cellText(kColPartNo, row);
        const std::optional<core::DiscountPrice> d = rowDiscount(*sprPrice, row);
        if (!d) {
            Dialogs::message(
                this, core::FormatLabel(core::GetLabel(m_s, "FRMUPDATE", 4), QStringLiteral("%s"), partNo),
                QString(), MsgIcon::Information);
            sprPrice->setActiveCell(kColPrice, row);
            return;
        }
        const double price =
            core::ToSingle(core::ReadNumberText(sprPrice->cellText(kColPrice, row)).value_or(0));
        const double rate =
            core::ToSingle(core::ReadNumberText(sprPrice->cellText(kColRate, row)).value_or(0));
        changes.push_back({partNo, price, rate, core::ToSingle(d->value)});
    }
    try {
        StorePrices(m_s.userDb(), changes);
    } catch (const platform::DbError& e) {
        dbFailed(e.text());
        return;
    }
    // the rows show what was stored
    for (size_t i = 0; i < changes.size(); ++i) {
        const int row = m_changedRows[qsizetype(i)];
        sprPrice->setCellText(kColPrice, row, core::SingleText(changes[i].price));
        sprPrice->setCellText(kColRate, row, core::SingleText(changes[i].dcRate));
        sprPrice->setCellText(kColDcPrice, row, core::SingleText(changes[i].dcPrice));
    }
    m_changedRows.clear();
    Dialogs::message(this, core::GetLabel(m_s, "FORM", 37), QString(), MsgIcon::Information);
}

void frmUpdate::btnFileUp_Click() {
    if (m_import) {
        if (m_import->isVisible()) m_import->raise();
        return;
    }
    auto* import = new frmProgress(m_s, m_owner);
    import->setAttribute(Qt::WA_DeleteOnClose);
    m_import = import;
    import->show();
}

void frmUpdate::btnClose_Click() {
    close();
}

void frmUpdate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    DrawRoundBox(p, false, true, false, false, 0, kTitleHeight, w, h - kTitleHeight, 105, kFrameColor,
                 kFrameColor);
    // the title tab behind Picture1
    DrawRoundBox(p, true, true, false, false, 0, 90, 4890, 390 + 105, 105, kFrameColor, kFrameColor);
}

void frmUpdate::paintPanel() {
    QPainter p(panUpdate);
    const int w = pixelsToTwips(panUpdate->width()), h = pixelsToTwips(panUpdate->height());
    DrawRoundBox(p, true, true, true, true, 0, 0, w, h, 105, kPanelColor, kPanelColor);
    DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, kSearchBand, kSearchBand);
}

bool frmUpdate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panUpdate && event->type() == QEvent::Paint) {
        paintPanel();
        return true;
    }
    return CaptionlessDialog::eventFilter(watched, event);
}

} // namespace shopping
