/*
 * Builds the bag tab's controls and runs them, with the grid as the working copy of the bag.
 * LoadShopList reads the lines in the order held by m_sortType and writes them into the grid.
 * Deleting, changing a quantity and the outputs then take part numbers and texts back from the
 * grid's cells and row selection. Changes go to the database first, and a fresh load or the
 * window's reViewShop follows. The constructor leaves the captions to SetLang and the rows to
 * LoadShopList.
 */
#include "shopping/ShopTab.h"

#include "platform/TextArena.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/PriceNumbers.h"
#include "core/SettingKeys.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/TextArena.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/JobDialogs.h"
#include "shopping/ShopJobLayout.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddShop.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpQty.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include <array>

namespace shopping {

using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using namespace ui;

namespace {
// Twips, like the other positions here. The boxes of the order band end at 225 + 300 = 525, which
// leaves 240 above the grid.
constexpr int kGridTop = 765;
} // namespace

// Order matters in places: the grid must be placed before the select-all box that is measured from
// it, and m_sortType must hold the stored order before SetLang fills the sort list.
ShopTab::ShopTab(frmShopJob& window, core::AppState& s) : ShopJobPanel(window, s, "panShop") {
    const int panelWidth = widthTwips();

    // the order band
    lblJumunNo = NewControl<QLabel>(this, "lblJumunNo", 120, 255, 1485, 255);
    txtJumunNo = NewControl<QLineEdit>(this, "txtJumunNo", 1665, 225, 1650, 300);
    lblNextNo = NewControl<QLabel>(this, "lblNextNo", 3375, 255, 1665, 255);
    txtNextNo = NewControl<QLineEdit>(this, "txtNextNo", 5100, 225, 1650, 300);
    lblRemark = NewControl<QLabel>(this, "lblRemark", 6810, 255, 1125, 255);
    // The remark box takes what the band has left, less a margin of 240: a panel 12000 wide gives
    // it 12000 - 7995 - 240 = 3765.
    txtRemark = NewControl<QLineEdit>(this, "txtRemark", 7995, 225, panelWidth - 7995 - 240, 300);
    for (QLabel* l : {lblJumunNo, lblNextNo, lblRemark})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold({lblJumunNo, lblNextNo, lblRemark});
    // QLineEdit cuts longer text, typed or pasted, so the mail and the printout, which read these
    // boxes, get at most 20, 20 and 100 characters.
    txtJumunNo->setMaxLength(20);
    txtNextNo->setMaxLength(20);
    txtRemark->setMaxLength(100);

    const shop_job_layout::BagPanel bag = shop_job_layout::Bag(panelWidth, heightTwips(), kGridTop);
    const int bottomRow = bag.bottomRowTop;
    const int outputRow = bag.outputRowTop; // print, e-mail, save and the dealer file
    sprShop = NewControl<Grid>(this, "sprShop", bag.grid.left(), bag.grid.top(), bag.grid.width(),
                               bag.grid.height());
    sprShop->setMaxCols(kShopColumns);
    // No rows until the first load. The output handlers return at once while the count is zero.
    sprShop->setMaxRows(0);
    sprShop->setRowHeight(0, 18);
    // The selected rows are the bag's ticks: the deletion and the dealer file both go by them.
    sprShop->setSelectMode(Grid::SelectMode::MultiRow);
    sprShop->setColWidth(0, 4);
    sprShop->fitColumnsToTexts(); // car and part names take the room the columns leave
    connect(sprShop, &Grid::Click, this, &ShopTab::sprShop_Click);
    connect(sprShop, &Grid::DblClick, this, &ShopTab::sprShop_DblClick);
    // the select-all box over the grid's top-left corner
    chkSelAll = NewControl<QCheckBox>(this, "chkSelAll");
    // Measured in pixels from the grid's own corner, unlike the twips used elsewhere. Both are
    // children of the panel, so the box is raised to stay above the grid.
    chkSelAll->setGeometry(sprShop->x() + 5, sprShop->y() + 4, 16, 16);
    chkSelAll->raise();
    // The clicked signal comes from the user alone; a setChecked in code would not change the row
    // selection.
    connect(chkSelAll, &QCheckBox::clicked, this, &ShopTab::chkSelAll_Click);

    lblItems = NewControl<QLabel>(this, "lblItems", 150, bottomRow + 60, 2400, 285);
    lblAmount = NewControl<QLabel>(this, "lblAmount", 2610, bottomRow + 60, 3090, 285);
    setBold({lblItems, lblAmount});
    // wide enough for the sort orders of every language
    cboSortType = NewControl<QComboBox>(this, "cboSortType", 5760, bottomRow + 45, 2490, 315);
    cboSortType->setEditable(false);
    // QComboBox sends activated only when the user picks an item, so setting the index in code
    // neither saves the order nor reloads the bag.
    connect(cboSortType, &QComboBox::activated, this, &ShopTab::cboSortType_Click);

    btnShopAdd = newButton("btnShopAdd", "btn_addshop");
    btnShopDel = newButton("btnShopDel", "btn_shopdel");
    btnShopClose = newButton("btnShopClose", "btn_close");
    btnShop2Job = newButton("btnShop2Job", "btn_shop2job");
    placeRightAligned({btnShopClose, btnShopDel, btnShop2Job, btnShopAdd}, bottomRow + 30);
    connect(btnShopAdd, &imgButton::Click, this, &ShopTab::btnShopAdd_Click);
    connect(btnShopDel, &imgButton::Click, this, &ShopTab::btnShopDel_Click);
    connect(btnShopClose, &imgButton::Click, this, &ShopTab::btnShopClose_Click);
    connect(btnShop2Job, &imgButton::Click, this, &ShopTab::btnShop2Job_Click);

    btnPrint = newButton("btnPrint", "btn_print");
    btnEmail = newButton("btnEmail", "btn_email");
    btnSave = newButton("btnSave", "btn_save");
    btnOmvex = newButton("btnOmvex", "btn_omvex");
    placeRightAligned({btnOmvex, btnSave, btnEmail, btnPrint}, outputRow + 30);
    connect(btnPrint, &imgButton::Click, this, &ShopTab::btnPrint_Click);
    connect(btnEmail, &imgButton::Click, this, &ShopTab::btnEmail_Click);
    connect(btnSave, &imgButton::Click, this, &ShopTab::btnSave_Click);
    connect(btnOmvex, &imgButton::Click, this, &ShopTab::btnOmvex_Click);

    // the stored sort order, shown (by SetLang) without its change handler: the bag is read once,
    // when its tab is shown, and the setting is written only when the user picks another order
    m_sortType = ReadSortType(s);
}

ShopTab::~ShopTab() = default;

// Null until a dialog has been opened and again after it has closed: the dialog deletes itself on
// close, and the QPointer then clears itself. The two accessors below work the same way.
frmAddShop* ShopTab::addShopWindow() const {
    return m_addShop.data();
}

frmUpQty* ShopTab::upQtyWindow() const {
    return m_upQty.data();
}

frmAddJob* ShopTab::addJobWindow() const {
    return m_addJob.data();
}

// Also puts the item and amount labels back to their bare captions. The count and the total are
// added by LoadShopList, so a load has to follow before they show.
void ShopTab::SetLang() {
    auto label = [this](const char* type, int index) { return core::GetLabel(m_s, type, index); };
    lblJumunNo->setText(label("FRMSHOPJOB", 4));
    lblNextNo->setText(label("FRMSHOPJOB", 5));
    lblRemark->setText(label("FRMSHOPJOB", 2));
    lblItems->setText(label("FRMSHOPJOB", 1));
    lblAmount->setText(label("FRMSHOPJOB", 6));
    btnShopAdd->setToolTip(label("ICON", 23));
    btnShopDel->setToolTip(label("ICON", 13));
    btnShopClose->setToolTip(label("BUTTON", 2));
    btnShop2Job->setToolTip(label("ICON", 28));
    btnPrint->setToolTip(label("ICON", 21));
    btnEmail->setToolTip(label("ICON", 26));
    btnSave->setToolTip(label("ICON", 17));
    btnOmvex->setToolTip(label("OUTPUTS", 4));
    fillSortItems();
    // Label numbers by column, starting at column 1. An amount shares the heading of its unit
    // price: columns 6 and 8 both take label 1, columns 7 and 9 both take label 34.
    static constexpr std::array<int, kShopColumns> headings{28, 13, 33, 12, 18, 1, 34, 1, 34};
    for (int col = 1; col <= kShopColumns; ++col)
        sprShop->setCellText(col, 0, label("SPREAD", headings[size_t(col - 1)]));
    setColumnWidths();
}

// The item positions are a contract with cboSortType_Click: 0 is by part number, 1 is by order of
// entry. The index is set again at the end because clearing the list loses it.
void ShopTab::fillSortItems() {
    const QSignalBlocker quiet(cboSortType);
    cboSortType->clear();
    cboSortType->addItem(core::GetLabel(m_s, "FRMSHOPJOB", 10));
    cboSortType->addItem(core::GetLabel(m_s, "FRMSHOPJOB", 11));
    cboSortType->setCurrentIndex(m_sortType == kSortByEntry ? 1 : 0); // the order on screen
}

// Called from SetLang only, so a changed order price setting moves the visible amount column at
// the next SetLang, not at the next load.
void ShopTab::setColumnWidths() {
    // the part number and quantity headings fit in every language
    static constexpr std::array<double, 5> widths{16, 15, 8, 22, 7};
    for (int col = 1; col <= 5; ++col)
        sprShop->setColWidth(col, widths[size_t(col - 1)]);
    // unit prices and amounts stay in the grid; only the amount of the order price shows
    const int shown = m_s.g_OdrPrice == QLatin1String("0") ? kShopColListAmount : kShopColDiscountAmount;
    // Width 0 hides a column but keeps its texts readable. With g_OdrPrice "0", column 8 gets
    // width 12 and columns 6, 7 and 9 get 0; with another value column 9 is the one that shows.
    for (int col = kShopColListPrice; col <= kShopColDiscountAmount; ++col)
        sprShop->setColWidth(col, col == shown ? 12 : 0);
}

// The flag `told` separates a failed read from an empty bag. An empty bag leaves it false and the
// main window's picture changes to empty; a failure reported through `tell` sets it and the
// picture is left alone.
void ShopTab::LoadShopList() {
    bool told = false;
    const ui::TellFailure tell = [this, &told](const QString& why) {
        told = true;
        m_window.tellFailure(why);
    };
    // the lines' texts in one arena that the grid keeps (a bag can hold thousands of lines)
    const auto texts = std::make_shared<platform::TextArena>();
    const auto lines = ui::LoadOrTell(tell, [&] { return ReadShopList(m_s, m_sortType, texts.get()); });
    const int rows = int(lines.size());
    {
        // The inner block limits the life of `quiet` to the filling and aligning of the rows.
        platform::ReDrawOff quiet(*sprShop);
        platform::FillRows(*sprShop, lines, [&](int row, const BagLine& line) {
            sprShop->setCellText(kShopColCarName, row, line.carName);
            // The cell holds the display form: "1234567890" is shown as "12345 67890". Code that
            // goes back to the database with a part number must therefore strip the blanks first.
            sprShop->setCellText(kShopColPartNo, row, core::PartNoDisplay(line.partNo, *texts));
            sprShop->setCellText(kShopColPnc, row, line.pnc);
            sprShop->setCellText(kShopColPartName, row, line.partName);
            sprShop->setCellText(kShopColQuantity, row, texts->number(line.quantity));
            sprShop->setCellText(kShopColListPrice, row, line.listPrice);
            sprShop->setCellText(kShopColDiscountPrice, row, line.discountPrice);
            sprShop->setCellText(kShopColListAmount, row, core::DoubleText(line.listAmount, *texts));
            sprShop->setCellText(kShopColDiscountAmount, row, core::DoubleText(line.discountAmount, *texts));
        });
        // Hands the grid a share in the arena. The local pointer ends with this method, while the
        // cell texts made in the arena are needed for as long as they are shown.
        sprShop->keepTexts(texts);
        if (rows > 0) {
            // The range is set first and block mode then applies the alignment to all of it:
            // columns 5 to 9, rows 1 to `rows`. Block mode goes off again so that later cell
            // settings don't hit the whole range. An empty bag is skipped, as its range would run
            // from row 1 back to row 0.
            sprShop->setCol(kShopColQuantity);
            sprShop->setCol2(kShopColDiscountAmount);
            sprShop->setRow(1);
            sprShop->setRow2(rows);
            sprShop->setBlockMode(true);
            sprShop->setTypeHAlign(Grid::HAlign::Right);
            sprShop->setBlockMode(false);
        }
    }

    // Summed from the lines as read, not from the texts in the cells.
    m_total = ShopListTotal(m_s, lines);
    lblItems->setText(core::GetLabel(m_s, "FRMSHOPJOB", 1) + QStringLiteral(" : ") + QString::number(rows));
    lblAmount->setText(core::GetLabel(m_s, "FRMSHOPJOB", 6) + QStringLiteral(" : ") +
                       core::DoubleText(m_total));
    // The buttons go by the grid's row count, so this has to come after the rows are in.
    m_window.SetShopJobButtons();
    // the bag picture by the lines just read; without the user database it stays as it is
    if (!told) ShowShopIcon(m_s, rows > 0);
}

// With an empty bag only adding and closing stay enabled. Visibility of the dealer button is a
// separate matter: it follows the catalogue type, not the rows.
void ShopTab::setButtons() {
    const bool bag = sprShop->maxRows() > 0;
    btnShopDel->setEnabled(bag);
    btnShop2Job->setEnabled(bag);
    btnShopAdd->setEnabled(true);
    btnShopClose->setEnabled(true);
    for (imgButton* b : {btnPrint, btnEmail, btnSave, btnOmvex})
        b->setEnabled(bag);
    // the dealer-system file is written for the domestic catalogues only
    btnOmvex->setVisible(DealerFileShown(m_s));
}

// Row 0 is the heading row, so a click there changes nothing.
void ShopTab::sprShop_Click(int, int row) {
    if (row >= 1) btnShopDel->setEnabled(true);
}

// The cells are read before the dialog opens, so it starts with the part number and quantity as
// the grid shows them, without blanks.
void ShopTab::sprShop_DblClick(int, int row) {
    if (row < 1 || row > sprShop->maxRows()) return;
    auto* dialog = new frmUpQty(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->lblPtNo->setText(core::RemoveBlanks(sprShop->cellText(kShopColPartNo, row)));
    dialog->txtQty->setText(core::RemoveBlanks(sprShop->cellText(kShopColQuantity, row)));
    dialog->onChanged = [this] { m_window.reViewShop(); };
    // Set before the dialog is shown, so that upQtyWindow finds it from the start.
    m_upQty = dialog;
    ShowModal(*dialog);
}

// The part numbers are collected before anything is deleted, since the selection belongs to the
// rows on screen. The list is read again even after a failure, so the grid shows what the database
// really holds.
void ShopTab::btnShopDel_Click() {
    QStringList parts;
    for (int row = sprShop->maxRows(); row >= 1; --row) {
        if (sprShop->rowSelected(row)) parts << core::RemoveBlanks(sprShop->cellText(kShopColPartNo, row));
    }
    if (!parts.isEmpty()) {
        try {
            DeleteShopParts(m_s, parts);
        } catch (const platform::DbError& e) {
            m_window.tellFailure(e.text());
        }
    }
    LoadShopList();
}

void ShopTab::chkSelAll_Click() {
    const bool all = chkSelAll->isChecked();
    for (int row = 1; row <= sprShop->maxRows(); ++row)
        sprShop->setRowSelected(row, all);
}

// Index 1 means order of entry and any other index means part number, matching fillSortItems. The
// member must change before the reload, because LoadShopList reads the order from it.
void ShopTab::cboSortType_Click(int index) {
    const QString chosen = index == 1 ? kSortByEntry : kSortByPartNo;
    if (chosen == m_sortType) return; // the order on screen chosen again
    m_sortType = chosen;
    SaveSortType(m_s, m_sortType);
    LoadShopList();
}

void ShopTab::btnShopAdd_Click() {
    auto* dialog = new frmAddShop(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->onChanged = [this] { m_window.reViewShop(); };
    m_addShop = dialog;
    ShowModal(*dialog);
}

void ShopTab::btnShopClose_Click() {
    m_window.close();
}

void ShopTab::btnShop2Job_Click() {
    auto* dialog = new frmAddJob(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_addJob = dialog;
    ShowModal(*dialog);
}

// ---- the outputs ----

std::vector<OutputRow> ShopTab::shopRows() const {
    std::vector<OutputRow> rows;
    for (int row = 1; row <= sprShop->maxRows(); ++row) {
        // The values fill OutputRow by position. Six of them are texts, so the compiler would not
        // notice two that are swapped: keep this order in step with the struct's fields.
        rows.push_back({sprShop->cellText(kShopColCarName, row), sprShop->cellText(kShopColPartNo, row),
                        sprShop->cellText(kShopColPnc, row), sprShop->cellText(kShopColPartName, row),
                        sprShop->cellText(kShopColQuantity, row), sprShop->cellText(kShopColListPrice, row),
                        sprShop->rowSelected(row)});
    }
    return rows;
}

// Captions and box texts are matched by position: order, reference, remark. Changing the order of
// one list means changing the other.
PrintSheet ShopTab::shopPrintSheet() const {
    PrintSheet sheet;
    sheet.boxCaptions = {lblJumunNo->text(), lblNextNo->text(), lblRemark->text()};
    sheet.boxTexts = {txtJumunNo->text(), txtNextNo->text(), txtRemark->text()};
    // Counts through columns 1 to 6 of row 0, so it relies on the enum values staying consecutive.
    // The list price heading is included although its column is hidden.
    for (int col = kShopColCarName; col <= kShopColListPrice; ++col)
        sheet.headings << sprShop->cellText(col, 0);
    sheet.rows = shopRows();
    return sheet;
}

void ShopTab::btnPrint_Click() {
    if (sprShop->maxRows() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so that the user starts from landscape. Cancelling the dialog ends
    // the handler without a message.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Dialogs::print(&m_window, printer)) return;
    QString error;
    if (!PrintLines(printer, ShopPrintLines(shopPrintSheet()), &error))
        Dialogs::message(&m_window,
                         core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 13), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
}

// The length is tested on the very subject and body that would be sent, and before sending, so
// that a long list gets its own message instead of a mail error.
void ShopTab::btnEmail_Click() {
    if (sprShop->maxRows() == 0) return;
    const QString body = MailBody({txtJumunNo->text(), txtNextNo->text(), txtRemark->text()}, shopRows());
    if (MailTooLong(kMailSubject, body)) {
        // the clerk saves the list as a file and attaches it instead
        Dialogs::message(&m_window, core::GetLabel(m_s, "OUTPUTS", 14), QString(), MsgIcon::Information);
        return;
    }
    QString error;
    if (!SendMail(kMailSubject, body, &error))
        Dialogs::message(&m_window, error, QStringLiteral("Mail Error"), MsgIcon::Critical);
}

bool ShopTab::SaveShopListTxt(const QString& path, QString* error) {
    return WriteOutputFile(path, ShopListTxt(shopRows()), error);
}

bool ShopTab::SaveShopListCsv(const QString& path, QString* error) {
    return WriteOutputFile(path, ShopListCsv(shopRows()), error);
}

// Exports the grid itself with the window's caption, where the text and CSV files are built from
// shopRows. The error pointer may be null, as it is by default.
bool ShopTab::SaveShopListXls(const QString& path, QString* error) {
    if (sprShop->exportToExcel(path, m_window.lblShopCaption->text())) return true;
    if (error) *error = sprShop->lastError();
    return false;
}

void ShopTab::btnSave_Click() {
    if (sprShop->maxRows() == 0) return;
    const QString chosen = m_window.chooseOutputFile(
        core::keys::kShopSave, QStringLiteral("Text File (*.txt);;Excel File (*.xlsx *.xls);;"
                                              "CSV File (*.csv)"));
    if (chosen.isEmpty()) return;
    const SaveKind kind = SaveKindOf(chosen);
    if (kind == SaveKind::Unknown) {
        Dialogs::message(&m_window,
                         core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 10), QStringLiteral("%s"), chosen),
                         QString(), MsgIcon::Information);
        return;
    }
    // The final name is settled before mayReplace asks: for "bag.xls" the file written is
    // "bag.xlsx", so that is the one whose replacement matters.
    const QString path = kind == SaveKind::Spreadsheet ? SpreadsheetTarget(chosen) : chosen;
    if (!m_window.mayReplace(path)) return;
    QString error;
    // Unknown endings have already returned above, so the last branch can only be a spreadsheet.
    const bool written = kind == SaveKind::Text  ? SaveShopListTxt(path, &error)
                         : kind == SaveKind::Csv ? SaveShopListCsv(path, &error)
                                                 : SaveShopListXls(path, &error);
    if (!written) m_window.tellWriteFailure(error);
}

// All rows go over with their ticks; DealerRecords makes records of the ticked ones only.
void ShopTab::btnOmvex_Click() {
    if (sprShop->maxRows() == 0) return;
    m_window.writeDealerFile(shopRows());
}

} // namespace shopping
