/*
 * Searches parts by a prefix of one of two kinds and shows the hits in a grid that is filled piece
 * by piece. FindPart opens the query and keeps its cursor in m_rows; appendBatch moves rows from
 * it into the grid, first from FindPart and later whenever scrolling comes near the end. Between
 * batches the cursor stands on the first row not yet shown, and m_rowsEnd tells when none is left.
 * Picking a row hands its part number to the partSearch window, which runs its own search, and
 * closes this dialog as accepted.
 */
#include "part_search/frmPartList.h"

#include "part_search/frmPartSearch.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/CapitalLetters.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/clsSpread.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace part_search {

using core::GetLabel;
using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = 0xE5E5E5;
constexpr int kOddRow = 0xFFFFFF;
constexpr int kEvenRow = 0xF8F8F8; // RGB(248, 248, 248)
constexpr int kSearchBand = ui::colors::kPanel;

} // namespace

frmPartList::frmPartList(core::AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmPartList", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             kBackColor, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                            parent),
      m_s(s) {

    Image1 = ui::NewControl<QLabel>(this, "Image1", 240, 270, 210, 210);
    Image1->setPixmap(ui::Picture(s, QStringLiteral("icon_app"), QSize(14, 14))
                          .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblVinInfoCaption = ui::NewControl<QLabel>(this, "lblVinInfoCaption", 570, 300, 6000, 255);
    ui::StyleBandCaption(lblVinInfoCaption);

    cboFindType = ui::NewControl<QComboBox>(this, "cboFindType", 240, 870, 1455, 300);
    txtFindText = ui::NewControl<QLineEdit>(this, "txtFindText", 1740, 870, 3585, 315);
    ui::TypeInCapitals(txtFindText);
    // Lets eventFilter see the Enter key before the text box does.
    txtFindText->installEventFilter(this);
    btnSearch = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_search")), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setBackColor(kSearchBand);
    ui::MoveTwips(btnSearch, 5400, 855);
    connect(btnSearch, &ui::imgButton::Click, this, &frmPartList::btnSearch_Click);

    sprPartList = ui::NewControl<Grid>(this, "sprPartList", 120, 1410, 7140, 6555);
    sprPartList->setMaxCols(3);
    sprPartList->setMaxRows(0);
    sprPartList->setRowHeadersShow(false);
    sprPartList->setSelectMode(Grid::SelectMode::SingleRow);
    sprPartList->setRowHeight(0, 18);
    sprPartList->setColWidth(1, 20);
    sprPartList->setColWidth(2, 8);
    sprPartList->setColWidth(3, 28);
    // The grid reports old and new positions for columns and rows; only the new top row matters
    // for reading on.
    connect(sprPartList, &Grid::TopLeftChange, this,
            [this](int, int, int, int newTop) { sprPartList_TopLeftChange(newTop); });
    connect(sprPartList, &Grid::DblClick, this, &frmPartList::sprPartList_DblClick);

    btnOK = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ok")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setBackColor(kBackColor);
    ui::MoveTwips(btnOK, 3173, 8130);
    btnClose = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setBackColor(kBackColor);
    ui::MoveTwips(btnClose, 3758, 8130);
    connect(btnOK, &ui::imgButton::Click, this, &frmPartList::btnOK_Click);
    connect(btnClose, &ui::imgButton::Click, this, &frmPartList::btnClose_Click);

    // Escape takes the same way out as the close button, so the dialog ends as rejected in both
    // cases.
    mover()->setEscapeAction([this] { btnClose_Click(); });
    finishSetup();
    // An index cannot be set on an empty combo box, and the entries come from SetLang, so this has
    // to follow the setup.
    cboFindType->setCurrentIndex(kByPartNo);
}

frmPartList::~frmPartList() = default;

void frmPartList::SetLang() {
    lblVinInfoCaption->setText(GetLabel(m_s, "FRMPARTLIST", 1));
    setWindowTitle(lblVinInfoCaption->text());
    btnSearch->setToolTip(GetLabel(m_s, "ICON", 2));
    btnOK->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnClose->setToolTip(GetLabel(m_s, "BUTTON", 7));
    // Clearing the box loses its choice, so the index is saved and restored around the refill. An
    // empty box reports -1, which max turns into the first entry. The order of the entries has to
    // agree with kByPartNo.
    const int mode = std::max(0, cboFindType->currentIndex());
    cboFindType->clear();
    cboFindType->addItems({GetLabel(m_s, "SPREAD", 13), GetLabel(m_s, "SPREAD", 33)});
    cboFindType->setCurrentIndex(mode);
    sprPartList->setCellText(1, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 13));
    sprPartList->setCellText(2, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 33));
    sprPartList->setCellText(3, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 12));
}

// ---- the search ----

bool frmPartList::hasMoreRows() const {
    // Before the first search m_rows is empty; after the last row it may still hold the cursor
    // while m_rowsEnd is true. Both have to be tested.
    return m_rows && !m_rowsEnd;
}

// Blank input is refused before anything changes, so the previous hits stay and can still be
// scrolled. From there on the old result is given up, even if the new search finds nothing.
void frmPartList::FindPart(const QString& text) {
    if (text.trimmed().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "MESSAGE", 2), QString(), MsgIcon::Information);
        return;
    }
    const PrefixMode mode = cboFindType->currentIndex() == kByPartNo ? PrefixMode::PartNo : PrefixMode::Pnc;
    // The old cursor is dropped before the grid is emptied. A scroll signal raised meanwhile finds
    // hasMoreRows false and cannot add rows of the old search.
    m_rows.reset();
    m_rowsEnd = true;
    platform::Recordset rows = OpenPrefixList(m_s, text, mode);
    // Steps onto the first hit, which both answers whether there is one and puts the cursor where
    // appendBatch expects it.
    const bool any = rows.next();
    sprPartList->setMaxRows(0);
    if (!any) {
        Dialogs::message(this, GetLabel(m_s, "MESSAGE", 7), QString(), MsgIcon::Information);
        return;
    }
    m_rows.emplace(std::move(rows));
    m_rowsEnd = false;
    platform::ReDrawOff quiet(*sprPartList);
    appendBatch();
}

// Expects the cursor on an unread row and leaves it on the next one, or sets m_rowsEnd.
void frmPartList::appendBatch() {
    if (!hasMoreRows()) return;
    ui::clsSpread colours;
    colours.SetSpread(sprPartList);
    int row = sprPartList->maxRows();
    // The grid grows by a whole batch at once and is cut back at the end. If a batch were 100 rows
    // and 30 hits were left below 200 shown, it would go from 200 to 300 and back to 230.
    const int last = row + kBatchRows;
    sprPartList->setMaxRows(last);
    while (row < last && !m_rowsEnd) {
        ++row;
        // The parity comes from the row number in the whole grid, not in the batch, so the stripes
        // run on across batches.
        colours.SetRowBackColor(row, row % 2 == 1 ? kOddRow : kEvenRow);
        sprPartList->setCellText(1, row, DisplayPartNo(m_rows->field(0)));
        sprPartList->setCellText(2, row, m_rows->field(1));
        sprPartList->setCellText(3, row, m_rows->field(2));
        // Moves on only after the fields are read; doing it earlier would skip the first hit of
        // the search.
        m_rowsEnd = !m_rows->next();
    }
    if (row < last) sprPartList->setMaxRows(row);
}

void frmPartList::sprPartList_TopLeftChange(int newTop) {
    // Adding rows and setting the top row can raise this signal again; m_reading stops such a
    // nested call from reading another batch.
    if (m_reading || !hasMoreRows()) return;
    // the first visible row within 20 rows of the last one shown; a list taller than 20 rows
    // cannot scroll that far, so the last row coming into view counts as well
    const QRect last = sprPartList->cellRect(1, sprPartList->maxRows());
    // One visible pixel line of the last row is enough. An invalid rectangle counts as out of
    // view.
    const bool lastInView = last.isValid() && last.top() < sprPartList->height();
    // With 100 rows and a margin of 20, a top row of 80 reads on, while 79 does so only if the
    // last row is in view.
    if (newTop < sprPartList->maxRows() - kPagingMargin && !lastInView) return;
    m_reading = true;
    // The top row is remembered and set again, so the view stays put while the list grows below
    // it. The inner block ends first, so drawing is no longer held back by this guard when the row
    // is set.
    const int top = sprPartList->topRow();
    {
        platform::ReDrawOff quiet(*sprPartList);
        appendBatch();
    }
    sprPartList->setTopRow(top);
    m_reading = false;
}

void frmPartList::btnSearch_Click() {
    FindPart(txtFindText->text());
}

void frmPartList::txtFindText_Enter() {
    FindPart(txtFindText->text());
}

// ---- picking a part ----

void frmPartList::handBack(int row) {
    // The cell holds the part number as formatted for display, so blanks are taken out before it
    // is used for a search.
    const QString partNo = core::RemoveBlanks(sprPartList->cellText(1, row));
    // Without a partSearch window, or with an empty cell, nothing is handed over; the callers
    // still close the dialog as accepted.
    if (!partNo.isEmpty() && partSearch) {
        partSearch->cboPtNo->setEditText(partNo);
        partSearch->G_FindPartNo(partNo);
    }
}

void frmPartList::sprPartList_DblClick(int, int row) {
    // Ignores double clicks outside the data rows, such as on the header, and leaves the dialog
    // open.
    if (row < 1 || row > sprPartList->maxRows()) return;
    handBack(row);
    done(QDialog::Accepted);
}

void frmPartList::btnOK_Click() {
    // The grid allows a single selected row, so the first one found is the only one. With none
    // selected, OK ends like a cancel.
    for (int row = 1; row <= sprPartList->maxRows(); ++row) {
        if (sprPartList->rowSelected(row)) {
            handBack(row);
            done(QDialog::Accepted);
            return;
        }
    }
    done(QDialog::Rejected);
}

void frmPartList::btnClose_Click() {
    done(QDialog::Rejected);
}

// ---- window ----

void frmPartList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    const int w = platform::pixelsToTwips(width());
    // Both bands start at 120 twips and are w - 240 wide, which leaves the same margin on the
    // right.
    ui::DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, ui::colors::kTitleBand,
                     ui::colors::kTitleBand);
    ui::DrawRoundBox(p, true, true, true, true, 120, 795, w - 240, 465, 105, kSearchBand, kSearchBand);
}

bool frmPartList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFindText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers the main Enter key and the one on the keypad. Returning true keeps the key from
        // the text box, so it starts the search and nothing else.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtFindText_Enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace part_search
