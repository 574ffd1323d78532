/*
 * Builds and runs a dialog with two pages, one listing the memos of parts and one those of
 * callouts. The date and text searches above the pages serve both and use m_tab to decide which
 * list to fill, while the searches inside a page fill that page's own list. A search turns its
 * input into a MemoFilter, queries the user database and hands the rows to ShowPartMemoList or
 * ShowGroupMemoList. Deletion runs the other way: memo keys are read back from the selected grid
 * rows, removed from the database, then from the grid, after which the shared key maps are
 * reloaded and memosDeleted is called. The grids therefore hold data that later steps depend on,
 * some of it in hidden columns.
 */
#include "part_search/frmMemoManage.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/CapitalLetters.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace part_search {

using platform::Dialogs;
using platform::Grid;
using platform::twipsToPixels;
using namespace ui;

namespace {

// These colours keep blue in the high byte and red in the low one: 0xCEA353 splits into CE = 206
// blue, A3 = 163 green and 53 = 83 red. Direct painting has to pass them through colorFromBgr, or
// red and blue would change places.
constexpr int kBackColor = 0xCDCDCD;  // RGB(205,205,205)
constexpr int kPageColor = 0xCEA353;  // RGB(83,163,206)
constexpr int kSearchBand = 0xE2CBAE; // RGB(174,203,226)
constexpr int kPageInner = 0xE5E5E5;  // RGB(229,229,229)
// Shared by the hit test in SwitchTab and the drawing in paintEvent, so the painted edge and the
// clickable edge stay the same. lbl_GroupMemo starts at 3510, to the right of this split, and has
// to stay there if the value changes.
constexpr int kTabSplitTwips = 3090;

// part list columns
constexpr int kPDate = 1, kPPartNo = 2, kPSeq = 3, kPMemo = 4;
// callout list columns
constexpr int kGDate = 1, kGCatalog = 2, kGGroup = 3, kGPage = 4, kGKey = 5, kGSeq = 6, kGMemo = 7;

// For the buttons that sit on the two pages. The buttons placed directly on the window are made
// without it, because they need the colour of the band or background behind them.
imgButton* button(core::AppState& s, QWidget* parent, const char* name, const char* picture, int left,
                  int top) {
    auto* b = NewControl<imgButton>(parent, name, LoadButtonPictures(s, QString::fromLatin1(picture)));
    b->setBackColor(kPageColor);
    MoveTwips(b, left, top);
    return b;
}

// Both pages use the same rectangle, just below their list: the list ends at 540 + 5025 = 5565
// twips and this box starts at 5610.
QPlainTextEdit* detailBox(QWidget* parent, const char* name) {
    auto* box = NewControl<QPlainTextEdit>(parent, name, 60, 5610, 9450, 720);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// Takes one width per column, so the length of the vector also sets the column count. Element 0
// belongs to grid column 1.
Grid* memoList(QWidget* parent, const char* name, const std::vector<double>& widths) {
    auto* g = NewControl<Grid>(parent, name, 60, 540, 9450, 5025);
    g->setMaxCols(int(widths.size()));
    g->setSelectMode(Grid::SelectMode::ExtendedRow);
    for (size_t c = 0; c < widths.size(); ++c) {
        // A width of zero hides the column but keeps its cells, which is how the lists carry key
        // values that the user does not see.
        if (widths[c] <= 0)
            g->setColHidden(int(c) + 1, true);
        else
            g->setColWidth(int(c) + 1, widths[c]);
    }
    return g;
}

// The rows of a list that are selected, from the last to the first.
QList<int> selectedFromLast(const Grid& g) {
    // The descending order matters to the callers that delete. With rows 2 and 5 selected,
    // removing 5 first leaves row 2 where it was; removing 2 first would turn row 5 into row 4 and
    // the wrong row would go.
    QList<int> rows;
    for (int r = g.maxRows(); r >= 1; --r)
        if (g.rowSelected(r)) rows << r;
    return rows;
}

} // namespace

// Creates the widgets first, then connects them, and finally runs the setup, loads the catalogue
// list and chooses a page. The state is kept by reference, so it has to outlive the window.
frmMemoManage::frmMemoManage(core::AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmMemoManage", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         kBackColor,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                         false, false},
                        parent),
      m_s(s) {
    // A plain QWidget has no click signal, so presses on the strip are caught in eventFilter. The
    // two captions lie on top of the strip and receive their own presses, which is why they get
    // the same filter.
    imgTab = NewControl<QWidget>(this, "imgTab", 0, 60, 6435, 390);
    imgTab->installEventFilter(this);
    lbl_PartMemo = NewControl<QLabel>(imgTab, "lbl_PartMemo", 420, 60, 2500, 255);
    lbl_GroupMemo = NewControl<QLabel>(imgTab, "lbl_GroupMemo", 3510, 60, 2500, 255);
    for (QLabel* l : {lbl_PartMemo, lbl_GroupMemo}) {
        ui::StyleBandCaption(l);
        l->installEventFilter(this);
    }

    lbl_Date = NewControl<QLabel>(this, "lbl_Date", 200, 660, 1000, 255);
    lbl_Date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtStartDate = NewControl<QLineEdit>(this, "txtStartDate", 1695, 585, 1215, 300);
    NewControl<QLabel>(this, "lblTilde", 2910, 630, 150, 255)->setText(QStringLiteral("~"));
    txtEndDate = NewControl<QLineEdit>(this, "txtEndDate", 3060, 600, 1215, 300);
    for (QLineEdit* box : {txtStartDate, txtEndDate}) {
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(10);
    }
    btnFindDate =
        NewControl<imgButton>(this, "btnFindDate", LoadButtonPictures(s, QStringLiteral("btn_search")));
    MoveTwips(btnFindDate, 4350, 600);
    lbl_Memo = NewControl<QLabel>(this, "lbl_Memo", 200, 1020, 1000, 255);
    lbl_Memo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtFindMemo = NewControl<QLineEdit>(this, "txtFindMemo", 1680, 960, 3195, 300);
    btnFindMemo =
        NewControl<imgButton>(this, "btnFindMemo", LoadButtonPictures(s, QStringLiteral("btn_search")));
    MoveTwips(btnFindMemo, 4950, 960);
    for (imgButton* b : {btnFindDate, btnFindMemo})
        b->setBackColor(kSearchBand);

    // The two pages share one rectangle, so just one may be visible at a time; SwitchTab keeps
    // that rule.
    panPartMemo = NewControl<QWidget>(this, "panPartMemo", 60, 1410, 9585, 6390);
    panGroupMemo = NewControl<QWidget>(this, "panGroupMemo", 60, 1410, 9585, 6390);
    for (QWidget* pan : {panPartMemo, panGroupMemo})
        FillBackground(pan, kPageInner);

    lbl_PartNo = NewControl<QLabel>(panPartMemo, "lbl_PartNo", 300, 180, 1850, 255);
    lbl_PartNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPartNo = NewControl<QLineEdit>(panPartMemo, "txtPartNo", 2220, 120, 1845, 300);
    btnFindPartNo = button(s, panPartMemo, "btnFindPartNo", "btn_search", 4140, 120);
    btnPartMemoSave = button(s, panPartMemo, "btnPartMemoSave", "btn_save", 8265, 90);
    btnPartMemoPrint = button(s, panPartMemo, "btnPartMemoPrint", "btn_print", 8685, 90);
    btnPartMemoDel = button(s, panPartMemo, "btnPartMemoDel", "btn_shopdel", 9105, 90);
    // The widths follow the order of the kP columns. The zero hides kPSeq, which DeletePartRows
    // still reads to tell apart the memos of one part number.
    sprPartMemo = memoList(panPartMemo, "sprPartMemo", {9, 15.25, 0, 52});
    txtPartMemoDetail = detailBox(panPartMemo, "txtPartMemoDetail");

    lbl_CatalogNo = NewControl<QLabel>(panGroupMemo, "lbl_CatalogNo", 100, 180, 2050, 255);
    lbl_CatalogNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtBPcNo = NewControl<QLineEdit>(panGroupMemo, "txtBPcNo", 2220, 120, 1215, 300);
    txtBPcNo->setMaxLength(10);
    imgFindCarNm = button(s, panGroupMemo, "imgFindCarNm", "btn_next", 3435, 120);
    cboFindType = NewControl<QComboBox>(panGroupMemo, "cboFindType", 3930, 120, 2025, 300);
    txtFindChar = NewControl<QLineEdit>(panGroupMemo, "txtFindChar", 5970, 120, 1215, 300);
    txtFindChar->setMaxLength(10);
    btnFindillust = button(s, panGroupMemo, "btnFindillust", "btn_search", 7230, 105);
    btnGroupMemoSave = button(s, panGroupMemo, "btnGroupMemoSave", "btn_save", 8265, 90);
    btnGroupMemoPrint = button(s, panGroupMemo, "btnGroupMemoPrint", "btn_print", 8685, 90);
    btnGroupMemoDel = button(s, panGroupMemo, "btnGroupMemoDel", "btn_shopdel", 9105, 90);
    // The two zeros hide kGPage and kGSeq. Both belong to the key that DeleteGroupRows builds, so
    // these columns can be hidden but not dropped.
    sprGroupMemo = memoList(panGroupMemo, "sprGroupMemo", {9, 9, 9, 0, 12.95, 0, 41});
    txtGrMemoDetail = detailBox(panGroupMemo, "txtGrMemoDetail");
    // Works as a drop-down under txtBPcNo, whose lower edge is at 120 + 300 = 420 twips. Column 1
    // is for reading; column 2 holds the value that a click copies into the box.
    sprCarNm = NewControl<Grid>(panGroupMemo, "sprCarNm", 2220, 435, 4350, 1000);
    sprCarNm->setMaxCols(2);
    sprCarNm->setColHeadersShow(false);
    sprCarNm->setRowHeadersShow(false);
    sprCarNm->setColWidth(1, 28);
    sprCarNm->setColWidth(2, 10);
    sprCarNm->hide();

    btnClose = NewControl<imgButton>(this, "btnClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    btnClose->setBackColor(kBackColor);
    MoveTwips(btnClose, 4635, 7890);
    // the window's own height leaves room for the close button below the pages
    resize(width(), btnClose->y() + btnClose->height() + twipsToPixels(60));

    // Only the number and key boxes are forced to capitals. The memo text box is left as typed.
    for (QLineEdit* box : {txtPartNo, txtBPcNo, txtFindChar})
        TypeInCapitals(box);
    connect(btnFindDate, &imgButton::Click, this, &frmMemoManage::FindDate);
    connect(btnFindMemo, &imgButton::Click, this, &frmMemoManage::FindMemo);
    connect(btnFindPartNo, &imgButton::Click, this, &frmMemoManage::FindPartNo);
    connect(btnFindillust, &imgButton::Click, this, &frmMemoManage::FindCallout);
    connect(txtStartDate, &QLineEdit::returnPressed, this, &frmMemoManage::FindDate);
    connect(txtEndDate, &QLineEdit::returnPressed, this, &frmMemoManage::FindDate);
    connect(txtFindMemo, &QLineEdit::returnPressed, this, &frmMemoManage::FindMemo);
    connect(txtPartNo, &QLineEdit::returnPressed, this, &frmMemoManage::FindPartNo);
    connect(txtBPcNo, &QLineEdit::returnPressed, this, &frmMemoManage::FindCallout);
    connect(txtFindChar, &QLineEdit::returnPressed, this, &frmMemoManage::FindCallout);
    // The row check leaves the detail box alone when a click reports a row outside the data, such
    // as the header. The text comes from the grid cell, so no query is needed.
    connect(sprPartMemo, &Grid::Click, this, [this](int, int row) {
        if (row >= 1 && row <= sprPartMemo->maxRows())
            txtPartMemoDetail->setPlainText(sprPartMemo->cellText(kPMemo, row));
    });
    connect(sprGroupMemo, &Grid::Click, this, [this](int, int row) {
        if (row >= 1 && row <= sprGroupMemo->maxRows())
            txtGrMemoDetail->setPlainText(sprGroupMemo->cellText(kGMemo, row));
    });
    connect(btnPartMemoDel, &imgButton::Click, this, &frmMemoManage::DeletePartRows);
    connect(btnGroupMemoDel, &imgButton::Click, this, &frmMemoManage::DeleteGroupRows);
    connect(btnPartMemoPrint, &imgButton::Click, this, [this] { PrintList(*sprPartMemo); });
    connect(btnGroupMemoPrint, &imgButton::Click, this, [this] { PrintList(*sprGroupMemo); });
    connect(btnPartMemoSave, &imgButton::Click, this, [this] { SaveList(*sprPartMemo); });
    connect(btnGroupMemoSave, &imgButton::Click, this, [this] { SaveList(*sprGroupMemo); });
    // An empty list is not opened at all. The focus call is needed because the list closes on
    // LostFocus: without focus it could not lose it, and a click elsewhere would leave it open.
    connect(imgFindCarNm, &imgButton::Click, this, [this] {
        if (sprCarNm->maxRows() == 0) return;
        sprCarNm->show();
        sprCarNm->raise();
        sprCarNm->setFocus();
    });
    // A click in either column takes the catalogue from column 2. A click outside the rows just
    // closes the list and keeps the text of the box.
    connect(sprCarNm, &Grid::Click, this, [this](int, int row) {
        if (row >= 1 && row <= sprCarNm->maxRows()) txtBPcNo->setText(sprCarNm->cellText(2, row));
        sprCarNm->hide();
    });
    connect(sprCarNm, &Grid::LostFocus, sprCarNm, &QWidget::hide);
    connect(btnClose, &imgButton::Click, this, &QDialog::close);

    finishSetup();
    LoadMemoCatalogList();
    // Any x below 3090 selects the part page. The call is needed although m_tab already starts as
    // "P", since it is what hides the callout page.
    SwitchTab(100);
}

frmMemoManage::~frmMemoManage() = default;

// Puts every visible text in place again and can run repeatedly. The hidden columns kPSeq, kGPage
// and kGSeq get no header text.
void frmMemoManage::SetLang() {
    for (imgButton* b : {btnFindDate, btnFindMemo, btnFindPartNo, btnFindillust})
        b->setToolTip(core::GetLabel(m_s, "ICON", 2));
    for (imgButton* b : {btnPartMemoSave, btnGroupMemoSave})
        b->setToolTip(core::GetLabel(m_s, "ICON", 17));
    for (imgButton* b : {btnPartMemoPrint, btnGroupMemoPrint})
        b->setToolTip(core::GetLabel(m_s, "ICON", 21));
    for (imgButton* b : {btnPartMemoDel, btnGroupMemoDel})
        b->setToolTip(core::GetLabel(m_s, "ICON", 13));
    btnClose->setToolTip(core::GetLabel(m_s, "BUTTON", 2));
    lbl_PartMemo->setText(core::GetLabel(m_s, "FRMMEMO", 1));
    lbl_GroupMemo->setText(core::GetLabel(m_s, "FRMMEMO", 2));
    lbl_Date->setText(core::GetLabel(m_s, "FRMMEMO", 3));
    lbl_Memo->setText(core::GetLabel(m_s, "FRMMEMO", 4));
    lbl_PartNo->setText(core::GetLabel(m_s, "SPREAD", 13));
    lbl_CatalogNo->setText(core::GetLabel(m_s, "SPREAD", 31));
    sprPartMemo->setCellText(kPDate, Grid::SpreadHeader, core::GetLabel(m_s, "FRMMEMO", 3));
    sprPartMemo->setCellText(kPPartNo, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 13));
    sprPartMemo->setCellText(kPMemo, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 6));
    sprGroupMemo->setCellText(kGDate, Grid::SpreadHeader, core::GetLabel(m_s, "FRMMEMO", 3));
    sprGroupMemo->setCellText(kGCatalog, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 31));
    sprGroupMemo->setCellText(kGGroup, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 3));
    sprGroupMemo->setCellText(kGKey, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 39));
    sprGroupMemo->setCellText(kGMemo, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 6));
    // Comes after the header texts, so that the fitting works with the captions of the current
    // language.
    for (Grid* g : {sprPartMemo, sprGroupMemo})
        g->fitColumnsToTexts();
    // The order of the items is a contract with FindCallout, which reads index 1 as a search by
    // callout key and anything else as a search by group number. Refilling the box puts the choice
    // back to the group number.
    cboFindType->clear();
    cboFindType->addItem(core::GetLabel(m_s, "SPREAD", 3));
    cboFindType->addItem(core::GetLabel(m_s, "SPREAD", 39));
    cboFindType->setCurrentIndex(0);
}

// The boundary belongs to the right-hand tab: 3089 gives "P", 3090 gives "G". Besides swapping the
// pages it sets m_tab, which FindDate, FindMemo and paintEvent read, so a page must not be shown
// by any other route.
void frmMemoManage::SwitchTab(int xTwips) {
    const bool callout = xTwips >= kTabSplitTwips;
    m_tab = callout ? QStringLiteral("G") : QStringLiteral("P");
    (callout ? panGroupMemo : panPartMemo)->raise();
    (callout ? panPartMemo : panGroupMemo)->hide();
    (callout ? panGroupMemo : panPartMemo)->show();
    imgTab->update();
}

// The date boxes lie above both pages, so the page in front decides the table and the list. The
// same flag goes into DateFilter, because a filter made for one kind of memo is run against that
// kind only.
void frmMemoManage::FindDate() {
    const bool callout = m_tab == QLatin1String("G");
    const MemoFilter f = DateFilter(callout, txtStartDate->text(), txtEndDate->text());
    if (callout)
        ShowGroupMemoList(FindCalloutMemos(m_s.userDb(), f));
    else
        ShowPartMemoList(FindPartMemos(m_s.userDb(), f));
}

// Chooses its target by m_tab just as FindDate does; only the filter differs.
void frmMemoManage::FindMemo() {
    const bool callout = m_tab == QLatin1String("G");
    const MemoFilter f = MemoTextFilter(callout, txtFindMemo->text());
    if (callout)
        ShowGroupMemoList(FindCalloutMemos(m_s.userDb(), f));
    else
        ShowPartMemoList(FindPartMemos(m_s.userDb(), f));
}

// Needs no look at m_tab, since its box and button are on the part page and can be used only while
// that page is visible.
void frmMemoManage::FindPartNo() {
    ShowPartMemoList(FindPartMemos(m_s.userDb(), PartNoFilter(txtPartNo->text())));
}

// Combines the catalogue with the second box. The last argument is true when the combo box stands
// on its second entry, so the text is matched as a callout key instead of a group number.
void frmMemoManage::FindCallout() {
    ShowGroupMemoList(FindCalloutMemos(m_s.userDb(), CalloutFilter(txtBPcNo->text(), txtFindChar->text(),
                                                                   cboFindType->currentIndex() == 1)));
}

void frmMemoManage::ShowPartMemoList(const std::vector<PartMemoRow>& rows) {
    if (rows.empty()) return; // nothing found: the list keeps what it showed
    Grid& g = *sprPartMemo;
    // The sequence number is written as text into a hidden column, and DeletePartRows turns it
    // back with toInt. Leaving it out here would make every deletion ask for number 0.
    platform::FillRows(g, rows, [&g](int r, const PartMemoRow& m) {
        g.setCellText(kPDate, r, m.date);
        g.setCellText(kPPartNo, r, m.partNo);
        g.setCellText(kPSeq, r, QString::number(m.seq));
        g.setCellText(kPMemo, r, m.memo);
    });
}

void frmMemoManage::ShowGroupMemoList(const std::vector<CalloutMemoRow>& rows) {
    // Returns before the grid is touched, so an empty result leaves the earlier rows in place, as
    // on the part page.
    if (rows.empty()) return;
    Grid& g = *sprGroupMemo;
    // Catalogue, group, page, callout and sequence number together identify a memo when rows are
    // deleted, so all five have to be filled, including the two that are hidden.
    platform::FillRows(g, rows, [&g](int r, const CalloutMemoRow& m) {
        g.setCellText(kGDate, r, m.date);
        g.setCellText(kGCatalog, r, m.catalogNo);
        g.setCellText(kGGroup, r, m.groupNo);
        g.setCellText(kGPage, r, QString::number(m.page));
        g.setCellText(kGKey, r, m.callout);
        g.setCellText(kGSeq, r, QString::number(m.seq));
        g.setCellText(kGMemo, r, m.memo);
    });
}

// Fills the drop-down from pairs whose second element becomes the catalogue number for the search.
// The vector counts from 0 and the grid from 1, hence r - 1.
void frmMemoManage::LoadMemoCatalogList() {
    const auto list = MemoCatalogues(m_s.userDb(), m_s.catalogDb());
    if (list.empty()) return;
    sprCarNm->setMaxRows(0);
    sprCarNm->setMaxRows(int(list.size()));
    for (int r = 1; r <= int(list.size()); ++r) {
        sprCarNm->setCellText(1, r, list[size_t(r - 1)].first);
        sprCarNm->setCellText(2, r, list[size_t(r - 1)].second);
    }
    // The height follows the content up to 11 rows: 4 catalogues give 4 row heights, 30 give 11.
    // Measuring cell (1, 1) needs at least one row, which the early return for an empty list
    // guarantees.
    const int shown = std::min(int(list.size()), 11);
    sprCarNm->resize(sprCarNm->width(), shown * sprCarNm->cellRect(1, 1).height() + twipsToPixels(30));
}

void frmMemoManage::tellDbError(const QString& text) {
    Dialogs::message(this, text, core::GetLabel(m_s, "MEMOEDIT", 1), platform::MsgIcon::Critical);
}

// Rebuilds the keys from the grid, deletes in the database, and only then changes what is on
// screen. The date and memo fields of the records stay empty, so a memosDeleted handler can rely
// on the part number and the sequence number alone.
void frmMemoManage::DeletePartRows() {
    const QList<int> rows = selectedFromLast(*sprPartMemo);
    if (rows.isEmpty()) return;
    std::vector<PartMemoRow> memos;
    for (int r : rows)
        memos.push_back(
            {{}, sprPartMemo->cellText(kPPartNo, r), sprPartMemo->cellText(kPSeq, r).toInt(), {}});
    // The database goes first. If it throws, the method returns with the grid, the key maps and
    // the listener untouched, and the selection is still there for another try.
    try {
        DeletePartMemos(m_s.userDb(), memos);
    } catch (const platform::DbError& e) {
        tellDbError(e.text());
        return;
    }
    // Relies on the descending order of selectedFromLast; each removal shifts only rows that have
    // already been dealt with.
    for (int r : rows)
        sprPartMemo->deleteRows(r, 1);
    // The keys are reloaded before the callback, so whoever redraws marks there sees maps without
    // the deleted memos. The callback is optional and is tested before the call.
    core::LoadPartMemoKeys(m_s);
    if (memosDeleted) memosDeleted(memos, {});
}

// Follows the same sequence as DeletePartRows with a longer key. The initializers are positional:
// date, catalogue, group, page, callout, sequence number, memo; a change in the field order of
// CalloutMemoRow has to be repeated here.
void frmMemoManage::DeleteGroupRows() {
    const QList<int> rows = selectedFromLast(*sprGroupMemo);
    if (rows.isEmpty()) return;
    std::vector<CalloutMemoRow> memos;
    for (int r : rows)
        memos.push_back({{},
                         sprGroupMemo->cellText(kGCatalog, r),
                         sprGroupMemo->cellText(kGGroup, r),
                         sprGroupMemo->cellText(kGPage, r).toInt(),
                         sprGroupMemo->cellText(kGKey, r),
                         sprGroupMemo->cellText(kGSeq, r).toInt(),
                         {}});
    try {
        DeleteCalloutMemos(m_s.userDb(), memos);
    } catch (const platform::DbError& e) {
        tellDbError(e.text());
        return;
    }
    for (int r : rows)
        sprGroupMemo->deleteRows(r, 1);
    // Only the callout keys are reloaded, as no part memo has changed. The callback gets an empty
    // part list for the same reason.
    core::LoadGroupMemoKeys(m_s);
    if (memosDeleted) memosDeleted({}, memos);
}

// A failure is reported only when the grid has an error text. A print that ends without one stays
// silent.
void frmMemoManage::PrintList(Grid& grid) {
    grid.setPrintOrientation(Grid::PrintOrientation::Landscape);
    if (!grid.printSheet() && !grid.lastError().isEmpty())
        Dialogs::message(
            this,
            core::FormatLabel(core::GetLabel(m_s, "MEMOEDIT", 3), QStringLiteral("%s"), grid.lastError()),
            QString(), platform::MsgIcon::Warning);
}

// Settles the final file name before anything is written: first the extension, then the question
// about an existing file, then the export.
void frmMemoManage::SaveList(Grid& grid) {
    QString name =
        Dialogs::saveFileName(this, QString(), QString(), QStringLiteral("Excel File (*.xlsx *.xls)"), false);
    // No name means that no file was chosen, so the method ends without a message.
    if (name.isEmpty()) return;
    // Upper case makes .xlsx and .XLSX equal in the test. A name without an extension gives an
    // empty suffix and is refused with a message.
    const QString suffix = QFileInfo(name).suffix().toUpper();
    if (suffix != QLatin1String("XLS") && suffix != QLatin1String("XLSX")) {
        Dialogs::message(this, core::GetLabel(m_s, "MEMOEDIT", 2), QString(), platform::MsgIcon::Information);
        return;
    }
    // Turns list.xls into list.xlsx. This has to happen before the check for an existing file,
    // otherwise the question would be about a different file from the one that gets written.
    if (suffix == QLatin1String("XLS")) name += u'x'; // written as the workbook it is
    if (QFileInfo::exists(name)) {
        const auto answer =
            Dialogs::message(this, core::GetLabel(m_s, "FORM", 56).replace(QLatin1Char('%'), name), QString(),
                             platform::MsgIcon::Question, platform::MsgButtons::YesNo);
        // Anything but an explicit Yes keeps the existing file.
        if (answer != platform::MsgAnswer::Yes) return;
    }
    if (!grid.exportToExcel(name))
        Dialogs::message(
            this,
            core::FormatLabel(core::GetLabel(m_s, "MEMOEDIT", 3), QStringLiteral("%s"), grid.lastError()),
            QString(), platform::MsgIcon::Warning);
}

// Paints from back to front: background, page body, search band, then the tabs. DrawRoundBox takes
// twips while fillRect takes pixels, so both units appear here.
void frmMemoManage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    const int w = platform::pixelsToTwips(width()), h = platform::pixelsToTwips(height());
    // The body starts at 450 twips, exactly where the tab strip ends (60 + 390). The front tab is
    // filled with the same kPageColor and so runs into the body without an edge.
    DrawRoundBox(p, false, true, false, false, 0, 450, w, h - 450, 120, kPageColor, kPageColor);
    DrawRoundBox(p, true, true, true, true, 60, 510, w - 135, 825, 105, kSearchBand, kSearchBand);
    // the tab strip: the tab in front joins the page below it
    const bool callout = m_tab == QLatin1String("G");
    const int split = twipsToPixels(kTabSplitTwips);
    const QRect strip = imgTab->geometry();
    // The front tab takes the full height of the strip and the other one starts 4 pixels lower.
    // With the callout tab in front, the area right of the split is the full one.
    const QRect front = callout
                            ? QRect(strip.left() + split, strip.top(), strip.width() - split, strip.height())
                            : QRect(strip.left(), strip.top(), split, strip.height());
    const QRect back =
        callout ? QRect(strip.left(), strip.top() + 4, split, strip.height() - 4)
                : QRect(strip.left() + split, strip.top() + 4, strip.width() - split, strip.height() - 4);
    p.fillRect(back, platform::colorFromBgr(0xB08A5A));
    p.fillRect(front, platform::colorFromBgr(kPageColor));
}

// Returns true for the presses it handles, so they go no further; every other event goes on to the
// base class.
bool frmMemoManage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == imgTab) {
            // The position is in pixels relative to the strip and has to become twips before it
            // can be compared with the split.
            SwitchTab(platform::pixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x())));
            // The tab colours are drawn by the window's own paintEvent, so the window is asked to
            // repaint as well.
            update();
            return true;
        }
        if (watched == lbl_PartMemo || watched == lbl_GroupMemo) {
            // A position inside a caption is relative to that caption and says nothing about the
            // strip. Fixed values on either side of 3090 stand in for it.
            SwitchTab(watched == lbl_GroupMemo ? 4000 : 100);
            update();
            return true;
        }
    }
    return CaptionlessDialog::eventFilter(watched, event);
}

// The window deletes itself when it closes, so the returned pointer is valid only until then. A
// caller that wants to hear about deletions sets memosDeleted on it straight after this call.
frmMemoManage* OpenMemoManager(core::AppState& s, QWidget* owner, const QString& caption) {
    auto* w = new frmMemoManage(s, owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(caption);
    // Centres the window on its owner: with the owner's centre at x = 800 and a window 600 wide,
    // whose own centre is 299, the left edge lands at 501.
    if (owner) w->move(owner->geometry().center() - w->rect().center());
    w->show();
    return w;
}

} // namespace part_search
