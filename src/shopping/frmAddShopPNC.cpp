/*
 * Lets the user choose among the catalogue lines offered for one PNC job line and adds the chosen
 * ones to the bag. Offer must fill the grid first; from then on the grid itself holds the data, as
 * btnOK_Click rebuilds each ShopEntry from cell texts and rowFits reads the verdict back from the
 * text colour. The car comes from the application state at the moment of OK. m_added counts the
 * additions from one Offer to the next.
 */
#include "shopping/frmAddShopPNC.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopOrder.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/WindowRoutines.h"
#include "ui/clsSpread.h"
#include "ui/imgButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace shopping {

using platform::Grid;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kBack = colors::kLightGrey;
// Colours here carry blue in the high byte and red in the low one: 0xCEA353 is red 83, green 163,
// blue 206.
constexpr int kBand = 0xCEA353;

} // namespace

frmAddShopPNC::frmAddShopPNC(AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmAddShopPNC", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         kBack, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {
    // Works together with keyPressEvent, which drops Escape when the key reaches the dialog
    // itself.
    mover()->setEscapeEnabled(false); // closed by its buttons only
    lblFormCaption = NewControl<QLabel>(this, "lblFormCaption", 300, 270, kWidthTwips - 600, 285);
    ui::StyleBandCaption(lblFormCaption);
    lblMsg = NewControl<QLabel>(this, "lblMsg", 180, 780, kWidthTwips - 360, 285);
    sprPNoList = NewControl<Grid>(this, "sprPNoList", 30, 1080, 11685, 4125);
    // Five columns are shown; 6 (the job's PNC) and 7 (the quantity) are hidden and only carry
    // values from Offer to btnOK_Click.
    sprPNoList->setMaxCols(7);
    sprPNoList->setMaxRows(0);
    sprPNoList->setRowHeadersShow(false);
    sprPNoList->setRowHeight(0, 18);
    sprPNoList->setSelectMode(Grid::SelectMode::MultiRow);
    static constexpr std::array<double, 5> widths{16.12, 29.37, 24.25, 13.33, 11.33};
    for (int col = 1; col <= 5; ++col)
        sprPNoList->setColWidth(col, widths[size_t(col - 1)]);
    sprPNoList->setColHidden(6, true);
    sprPNoList->setColHidden(7, true);
    sprPNoList->fitColumnsToTexts(); // the remark, chosen by, takes the room left
    btnOK = NewControl<imgButton>(this, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    btnCancel = NewControl<imgButton>(this, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    for (imgButton* b : {btnOK, btnCancel})
        b->setBackColor(kBack);
    MoveTwips(btnOK, 5370, 5370);
    MoveTwips(btnCancel, 5955, 5370);
    connect(btnOK, &imgButton::Click, this, &frmAddShopPNC::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmAddShopPNC::btnCancel_Click);
    finishSetup();
}

void frmAddShopPNC::SetLang() {
    // Label numbers in column order. Grid columns count from 1 and row 0 is the heading, hence the
    // col - 1 into the array.
    static constexpr std::array<int, 5> headings{13, 12, 24, 25, 14};
    for (int col = 1; col <= 5; ++col)
        sprPNoList->setCellText(col, 0, core::GetLabel(m_s, "SPREAD", headings[size_t(col - 1)]));
    lblFormCaption->setText(core::GetLabel(m_s, "FRMADDSHOPPNC", 0));
    lblMsg->setText(core::GetLabel(m_s, "FRMADDSHOPPNC", 1));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(lblFormCaption->text());
}

void frmAddShopPNC::Offer(const std::vector<PncCandidate>& candidates, const QString& jobPnc) {
    m_added = 0;
    sprPNoList->clearSelection();
    clsSpread colours;
    colours.SetSpread(sprPNoList);
    // Declared outside the row callback so that the match calls of one fill share it; the next
    // Offer starts with a fresh one.
    PncMatchState state;
    platform::FillRows(*sprPNoList, candidates, [&](int row, const PncCandidate& c) {
        const bool fits = MatchPncCandidate(m_s, c, state);
        int last = 0;
        // This colour is the only record of the fit. Changing how rows are coloured also changes
        // what rowFits answers.
        colours.SetRowForeColor(row, fits ? kFitColour : kNoFitColour, last);
        sprPNoList->setCellText(1, row, c.partNo);
        sprPNoList->setCellText(2, row, c.partName);
        sprPNoList->setCellText(3, row, CandidateSpecText(m_s, c));
        sprPNoList->setCellText(4, row, CandidatePeriodText(c));
        sprPNoList->setCellText(5, row, c.remark);
        sprPNoList->setCellText(6, row, jobPnc);
        sprPNoList->setCellText(7, row, CandidateQuantityText(c));
    });
}

bool frmAddShopPNC::rowFits(int row) const {
    // Reading a colour means moving the grid's current cell, so the call leaves it at column 1 of
    // this row even though the method is const. Column 1 is enough because Offer colours the row
    // as a whole.
    sprPNoList->setCol(1);
    sprPNoList->setRow(row);
    return sprPNoList->foreColor() == kFitColour;
}

// Walks the selected rows without asking rowFits. With no row selected nothing is added, yet
// onAdded still runs with m_added and the dialog closes.
void frmAddShopPNC::btnOK_Click() {
    const int rows = sprPNoList->maxRows();
    for (int row = 1; row <= rows; ++row) {
        if (!sprPNoList->rowSelected(row)) continue;
        ShopEntry entry;
        entry.partNo = core::RemoveBlanks(sprPNoList->cellText(1, row));
        entry.catalogNo = m_s.car.i_BPCNo;
        entry.carName = m_s.car.i_CarNm;
        entry.pnc = sprPNoList->cellText(6, row);
        entry.partName = sprPNoList->cellText(2, row);
        bool ok = false;
        const double quantity = sprPNoList->cellText(7, row).toDouble(&ok);
        // Rounds to a whole number and never goes below 1: "2.5" gives 3, "0.4" rounds to 0 and is
        // lifted to 1, and a text that is no number gives 1.
        entry.quantity = ok ? std::max(1, int(std::lround(quantity))) : 1;
        const AddOutcome outcome = AddPartToShopList(m_s, entry, this);
        // Any other outcome leaves the count alone, and the loop goes on with the next selected
        // row.
        if (outcome == AddOutcome::Added || outcome == AddOutcome::Raised) ++m_added;
    }
    // the bag picture stays as it is when the bag cannot be read
    ui::LoadOrTell(m_s, [this] { RefreshShopIcon(m_s); });
    if (onAdded) onAdded(m_added);
    accept();
}

// Leaves without running onAdded, so the opener hears nothing of a cancel.
void frmAddShopPNC::btnCancel_Click() {
    reject();
}

void frmAddShopPNC::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawRoundBox(p, true, true, true, true, 120, 120, platform::pixelsToTwips(width()) - 240, 525, 105, kBand,
                 kBand);
}

void frmAddShopPNC::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape; other keys keep their normal handling.
    if (event->key() == Qt::Key_Escape) return; // no key closes the chooser
    CaptionlessDialog::keyPressEvent(event);
}

} // namespace shopping
