/*
 * Shows the stored jobs in an upper grid and the lines of the chosen job in a lower one, and runs
 * what can be done with them: search, edit, delete, export, move into the shopping bag, backup and
 * restore. Clicking a title copies its code and mode into two hidden labels and loads the lines;
 * the line actions take the current job from these labels, so they must be set before the lines
 * are read. Deletions go to the database first and the grids are then read again. After the grids
 * change, the window is asked to set the buttons anew, since their state follows the row counts.
 */
#include "shopping/JobTab.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/JobBackup.h"
#include "shopping/JobDialogs.h"
#include "shopping/Jobs.h"
#include "shopping/ProgressDialog.h"
#include "shopping/ShopJobLayout.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmShopJob.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

namespace shopping {

using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using namespace ui;

namespace {
constexpr int kOrderBand = colors::kPanel; // RGB(174, 203, 226)
} // namespace

JobTab::JobTab(frmShopJob& window, core::AppState& s) : ShopJobPanel(window, s, "panJob") {
    // The places of the two grids and the bottom row follow from the panel's size, while the
    // filter band and the upper button rows stand at fixed twips.
    const shop_job_layout::JobPanel job = shop_job_layout::Job(widthTwips(), heightTwips());
    const auto place = [](QWidget* w, const QRect& twips) {
        PlaceTwips(w, twips.left(), twips.top(), twips.width(), twips.height());
    };

    // the filter band
    lbl_JobCD = NewControl<QLabel>(this, "lbl_JobCD", 180, 255, 1200, 255);
    txtFindJobCD = NewControl<QLineEdit>(this, "txtFindJobCD", 1440, 225, 1800, 300);
    lbl_JobDesc = NewControl<QLabel>(this, "lbl_JobDesc", 3300, 255, 1500, 255);
    txtFindJobDesc = NewControl<QLineEdit>(this, "txtFindJobDesc", 4860, 225, 3300, 300);
    for (QLabel* l : {lbl_JobCD, lbl_JobDesc})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold({lbl_JobCD, lbl_JobDesc});
    for (QLineEdit* box : {txtFindJobCD, txtFindJobDesc}) {
        // The panel sees the key presses of both filter boxes, so that Enter starts the search.
        box->installEventFilter(this);
    }
    btnFindJob = newButton("btnFindJob", "btn_search");
    btnFindJob->setBackColor(kOrderBand);
    MoveTwips(btnFindJob, 8280, 210);

    // the titles
    btnJob2Shop = newButton("btnJob2Shop", "btn_addshop");
    btnJobDel = newButton("btnJobDel", "btn_shopdel");
    btnjobBackup = newButton("btnjobBackup", "btn_jobbackup");
    btnJobRestore = newButton("btnJobRestore", "btn_jobrestore");
    placeRightAligned({btnJobRestore, btnjobBackup, btnJobDel, btnJob2Shop}, 735);
    sprJobTitle = NewControl<Grid>(this, "sprJobTitle");
    place(sprJobTitle, job.titles);
    sprJobTitle->setMaxCols(4);
    // With no data rows only the heading, row 0, is left; data rows count from 1 throughout this
    // page.
    sprJobTitle->setMaxRows(0);
    sprJobTitle->setRowHeight(0, 18);
    sprJobTitle->setSelectMode(Grid::SelectMode::SingleRow);
    static constexpr std::array<double, 4> titleWidths{14, 18, 44, 12};
    // Grid columns count from 1 and the array from 0, so column 1 takes titleWidths[0] = 14 and
    // column 4 takes titleWidths[3] = 12. A change of the column count must change the array and
    // this loop together.
    for (int col = 1; col <= 4; ++col)
        sprJobTitle->setColWidth(col, titleWidths[size_t(col - 1)]);

    // the lines of the job on screen
    btnAddJobPart = newButton("btnAddJobPart", "btn_jobpart");
    btnJob2ShopSelect = newButton("btnJob2ShopSelect", "btn_addshop");
    btnJobListDel = newButton("btnJobListDel", "btn_shopdel");
    placeRightAligned({btnJobListDel, btnJob2ShopSelect, btnAddJobPart}, 3555);
    const int bottomRow = job.bottomRowTop;
    sprJobList = NewControl<Grid>(this, "sprJobList");
    place(sprJobList, job.lines);
    sprJobList->setMaxCols(6);
    sprJobList->setMaxRows(0);
    sprJobList->setRowHeight(0, 18);
    // Several lines can be marked at once, since deleting and converting work on the marked rows.
    // The title grid allows one row, as a deletion takes one job.
    sprJobList->setSelectMode(Grid::SelectMode::MultiRow);
    sprJobList->setColWidth(0, 4);
    // the part number and quantity headings fit in every language
    static constexpr std::array<double, 6> lineWidths{16, 15, 8, 28, 7, 10};
    for (int col = 1; col <= 6; ++col)
        sprJobList->setColWidth(col, lineWidths[size_t(col - 1)]);
    chkSelAllJobList = NewControl<QCheckBox>(this, "chkSelAllJobList");
    // The check box lies over the grid's heading corner. It takes its place from the grid, so the
    // grid must be placed first, and the offsets are pixels, not twips.
    chkSelAllJobList->setGeometry(sprJobList->x() + 5, sprJobList->y() + 4, 16, 16);
    // The box is a sibling of the grid, not its child, and has to lie above it to be seen and
    // clicked.
    chkSelAllJobList->raise();
    btnJobClose = newButton("btnJobClose", "btn_close");
    btnJobOmvex = newButton("btnJobOmvex", "btn_omvex");
    btnSaveJobList = newButton("btnSaveJobList", "btn_save");
    placeRightAligned({btnJobClose, btnJobOmvex, btnSaveJobList}, bottomRow + 30);
    lblSelJobCode = NewControl<QLabel>(this, "lblSelJobCode");
    lblSelJobType = NewControl<QLabel>(this, "lblSelJobType");
    // These labels are never shown; they hold the code and the mode of the job whose lines are on
    // screen.
    lblSelJobCode->hide();
    lblSelJobType->hide();

    connect(btnFindJob, &imgButton::Click, this, &JobTab::btnFindJob_Click);
    connect(btnJob2Shop, &imgButton::Click, this, &JobTab::btnJob2Shop_Click);
    connect(btnJobDel, &imgButton::Click, this, &JobTab::btnJobDel_Click);
    connect(btnjobBackup, &imgButton::Click, this, &JobTab::btnjobBackup_Click);
    connect(btnJobRestore, &imgButton::Click, this, &JobTab::btnJobRestore_Click);
    connect(btnAddJobPart, &imgButton::Click, this, &JobTab::btnAddJobPart_Click);
    connect(btnJob2ShopSelect, &imgButton::Click, this, &JobTab::btnJob2ShopSelect_Click);
    connect(btnJobListDel, &imgButton::Click, this, &JobTab::btnJobListDel_Click);
    connect(btnJobClose, &imgButton::Click, this, &JobTab::btnJobClose_Click);
    connect(btnSaveJobList, &imgButton::Click, this, &JobTab::btnSaveJobList_Click);
    connect(btnJobOmvex, &imgButton::Click, this, &JobTab::btnJobOmvex_Click);
    // The clicked signal comes from the user only, not from setChecked. Code that sets the box
    // must therefore call the handler itself when the rows are to follow, as sprJobTitle_Click
    // does.
    connect(chkSelAllJobList, &QCheckBox::clicked, this, &JobTab::chkSelAllJobList_Click);
    for (Grid* g : {sprJobTitle, sprJobList})
        g->fitColumnsToTexts(); // job texts take the room the columns leave
    connect(sprJobTitle, &Grid::Click, this, &JobTab::sprJobTitle_Click);
    connect(sprJobTitle, &Grid::DblClick, this, &JobTab::sprJobTitle_DblClick);
    connect(sprJobList, &Grid::DblClick, this, &JobTab::sprJobList_DblClick);
}

JobTab::~JobTab() = default;

// Gives the description dialog that sprJobTitle_DblClick last put there.
frmEditJobInfo* JobTab::editJobInfoWindow() const {
    return m_editJobInfo.data();
}

// Adding and editing a line share this one pointer, so it gives the dialog opened last by either.
frmEditJobPartNo* JobTab::editJobLineWindow() const {
    return m_editJobLine.data();
}

void JobTab::SetLang() {
    auto label = [this](const char* type, int index) { return core::GetLabel(m_s, type, index); };
    btnJobOmvex->setToolTip(label("OUTPUTS", 4));
    btnSaveJobList->setToolTip(label("OUTPUTS", 5));
    lbl_JobCD->setText(label("FRMSHOPJOB", 7));
    lbl_JobDesc->setText(label("SPREAD", 17));
    btnJobClose->setToolTip(label("BUTTON", 2));
    btnJob2Shop->setToolTip(label("ICON", 4));
    btnJob2ShopSelect->setToolTip(label("ICON", 4));
    btnJobDel->setToolTip(label("ICON", 13));
    btnJobListDel->setToolTip(label("ICON", 13));
    btnjobBackup->setToolTip(label("FRMSHOPJOB", 8));
    btnJobRestore->setToolTip(label("FRMSHOPJOB", 9));
    // One label number for each title column: column 3 takes SPREAD 17, the same text as the
    // description filter's label above.
    static constexpr std::array<int, 4> titleHeadings{4, 38, 17, 5};
    for (int col = 1; col <= 4; ++col)
        sprJobTitle->setCellText(col, 0, label("SPREAD", titleHeadings[size_t(col - 1)]));
    // There are five headings for six columns; the sixth gets no text here, so the loop must stop
    // at 5.
    static constexpr std::array<int, 5> lineHeadings{28, 13, 33, 12, 18};
    for (int col = 1; col <= 5; ++col)
        sprJobList->setCellText(col, 0, label("SPREAD", lineHeadings[size_t(col - 1)]));
}

// The lines are emptied first because FindJobTitles loads new ones only when it finds a title.
// With no jobs at all, the lines of the job shown before would otherwise stay on screen.
void JobTab::showJobs() {
    sprJobList->setMaxRows(0);
    FindJobTitles(QString(), QString());
}

// The state is worked out from the rows the grids hold at this moment, so it has to be called
// again after each change of their contents.
void JobTab::setButtons() {
    btnJobDel->setEnabled(sprJobTitle->maxRows() > 0);
    const bool lines = sprJobList->maxRows() > 0;
    btnJob2Shop->setEnabled(lines);
    btnJobListDel->setEnabled(lines);
    // This button stays on even without lines; convertJob returns at once when the line grid is
    // empty.
    btnJob2ShopSelect->setEnabled(true);
    btnJobClose->setEnabled(true);
    btnJobOmvex->setEnabled(lines);
    btnSaveJobList->setEnabled(true);
    // the dealer-system file is written for the domestic catalogues only
    btnJobOmvex->setVisible(DealerFileShown(m_s));
}

bool JobTab::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtFindJobCD || watched == txtFindJobDesc) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFindJob_Click();
            // The key is used up here, so Enter does not also reach the box or the window around
            // it.
            return true;
        }
    }
    return ShopJobPanel::eventFilter(watched, event);
}

// ---- the outputs ----

std::vector<OutputRow> JobTab::jobLineRows() const {
    // Every line is handed over, marked or not, with its mark as the last value, so the receiver
    // can tell them apart. The texts are those of the grid, so the part number is in its display
    // form.
    std::vector<OutputRow> rows;
    for (int row = 1; row <= sprJobList->maxRows(); ++row) {
        rows.push_back({sprJobList->cellText(kLineColCarName, row), sprJobList->cellText(kLineColPartNo, row),
                        sprJobList->cellText(kLineColPnc, row), sprJobList->cellText(kLineColPartName, row),
                        sprJobList->cellText(kLineColQuantity, row),
                        sprJobList->cellText(kLineColCatalogNo, row), sprJobList->rowSelected(row)});
    }
    return rows;
}

void JobTab::btnSaveJobList_Click() {
    const QString chosen =
        m_window.chooseOutputFile(core::keys::kJobSave, QStringLiteral("Excel File (*.xlsx *.xls)"));
    if (chosen.isEmpty()) return;
    // The question about replacing must be put for the path that is really written, so the target
    // is worked out from the chosen name before mayReplace is asked.
    const QString path = SpreadsheetTarget(chosen);
    if (!m_window.mayReplace(path)) return;
    // The grid itself writes the file, with the job's code from the hidden label, and keeps the
    // reason of a failure in lastError.
    if (!sprJobList->exportToExcel(path, lblSelJobCode->text()))
        m_window.tellWriteFailure(sprJobList->lastError());
}

void JobTab::btnJobOmvex_Click() {
    // A job without lines gives no dealer file.
    if (sprJobList->maxRows() == 0) return;
    m_window.writeDealerFile(jobLineRows());
}

// ---- the jobs ----

void JobTab::FindJobTitles(const QString& codeFilter, const QString& descFilter) {
    // The call needs its shopping:: prefix: inside this class the plain name finds the member
    // function, which takes no AppState.
    const auto titles = ui::LoadOrTell([this](const QString& why) { m_window.tellFailure(why); },
                                       [&] { return shopping::FindJobTitles(m_s, codeFilter, descFilter); });
    platform::FillRows(*sprJobTitle, titles, [&](int row, const JobTitle& t) {
        sprJobTitle->setCellText(kJobColMode, row, t.mode);
        sprJobTitle->setCellText(kJobColCode, row, t.code);
        sprJobTitle->setCellText(kJobColDesc, row, t.description);
        sprJobTitle->setCellText(kJobColDate, row, JobDateText(t.date));
    });
    // The first job found is opened as if the user had clicked it, which sets the hidden labels
    // and loads its lines.
    if (!titles.empty()) sprJobTitle_Click(1, 1);
    // This is needed when nothing was found, as sprJobTitle_Click has not run then and the buttons
    // would keep their old state.
    m_window.SetShopJobButtons();
}

void JobTab::LoadJobLines(const QString& code) {
    const auto lines = ui::LoadOrTell([this](const QString& why) { m_window.tellFailure(why); },
                                      [&] { return ReadJobLines(m_s, code); });
    // The mode comes from the hidden label and not from a parameter, so a caller must set
    // lblSelJobType to the job's mode before loading its lines.
    const bool pnc = lblSelJobType->text() == kJobModePnc;
    platform::FillRows(*sprJobList, lines, [&](int row, const JobLine& l) {
        // The lines of a PNC job show the car chosen in the program at this moment, because
        // convertJob looks up their parts for that car. The same job can so show another name
        // after the car has changed.
        sprJobList->setCellText(kLineColCarName, row, pnc ? m_s.car.i_CarNm : l.carName);
        sprJobList->setCellText(kLineColPartNo, row, core::PartNoDisplay(l.partNo));
        sprJobList->setCellText(kLineColPnc, row, l.pnc);
        sprJobList->setCellText(kLineColPartName, row, l.partName);
        sprJobList->setCellText(kLineColQuantity, row, QString::number(l.quantity));
        sprJobList->setCellText(kLineColCatalogNo, row, l.catalogNo);
    });
}

void JobTab::sprJobTitle_Click(int col, int row) {
    if (row >= 1 && row <= sprJobTitle->maxRows()) {
        // Both labels come before LoadJobLines, which reads the mode from the second one.
        lblSelJobCode->setText(sprJobTitle->cellText(kJobColCode, row));
        lblSelJobType->setText(sprJobTitle->cellText(kJobColMode, row));
        LoadJobLines(lblSelJobCode->text());
        m_window.SetShopJobButtons();
        chkSelAllJobList->setChecked(true);
        // setChecked does not run the handler, so it is called by hand; a newly opened job starts
        // with all its lines marked.
        chkSelAllJobList_Click();
    } else if (row < 1 && col >= 1) {
        // the heading sorts by its column: the first ascending, the second descending
        const auto order = col == 1   ? Grid::SortOrder::Ascending
                           : col == 2 ? Grid::SortOrder::Descending
                                      : Grid::SortOrder::None;
        // Only data rows are sorted, from 1 on, so the heading stays in place. Column 3 or 4 gets
        // the order None.
        sprJobTitle->sort(1, sprJobTitle->maxRows(), {{col, order}});
    }
}

void JobTab::sprJobTitle_DblClick(int col, int row) {
    // Only the description can be edited from the title grid, so a double click on another column
    // or on the heading does nothing.
    if (col != kJobColDesc || row < 1 || row > sprJobTitle->maxRows()) return;
    auto* dialog = new frmEditJobInfo(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->m_JobCode = sprJobTitle->cellText(kJobColCode, row);
    dialog->m_Row = row;
    dialog->titleGrid = sprJobTitle;
    // The constructor leaves the box empty, so the present text has to be put in before the dialog
    // is shown.
    dialog->txtJobDesc->setText(sprJobTitle->cellText(kJobColDesc, row));
    // The dialog moves down with the row, 300 twips for each: row 3 gives 1500 + 900 = 2400.
    m_window.placeDialog(dialog, 4800, 1500 + 300 * row);
    // The pointer is set before the dialog is shown, so editJobInfoWindow can give the dialog
    // while it is open.
    m_editJobInfo = dialog;
    ShowModal(*dialog);
}

void JobTab::sprJobList_DblClick(int col, int row) {
    if (col < 1 || row < 1 || row > sprJobList->maxRows()) return;
    // Only the lines of a part number job can be edited; with no job chosen or in a PNC job the
    // double click does nothing.
    if (lblSelJobCode->text().isEmpty() || lblSelJobType->text() != kJobModePartNo) return;
    auto* dialog = new frmEditJobPartNo(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString shown = sprJobList->cellText(kLineColPartNo, row).trimmed();
    dialog->setFrmCallType(QStringLiteral("EDIT"));
    dialog->m_JobCode = lblSelJobCode->text();
    // The grid shows the number in its display form, while lines are looked up without blanks.
    // This value stays as the old number even when the user types another one into the box.
    dialog->m_PartNo = core::RemoveBlanks(shown);
    dialog->m_Row = row;
    dialog->lineGrid = sprJobList;
    dialog->txtPartNo->setText(shown);
    dialog->txtQty->setText(sprJobList->cellText(kLineColQuantity, row).trimmed());
    dialog->cboCarNm->setEditText(sprJobList->cellText(kLineColCarName, row).trimmed());
    // The offset follows the height of the line rows: row 2 gives 5295 + 582 = 5877.
    m_window.placeDialog(dialog, 4800, 5295 + 291 * row);
    m_editJobLine = dialog;
    ShowModal(*dialog);
}

void JobTab::btnFindJob_Click() {
    FindJobTitles(txtFindJobCD->text(), txtFindJobDesc->text());
}

void JobTab::btnAddJobPart_Click() {
    auto* dialog = new frmEditJobPartNo(m_s, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFrmCallType(QStringLiteral("ADD"));
    dialog->m_JobCode = lblSelJobCode->text();
    // A new line has no row yet; the dialog adds one at the end of the grid when the line is
    // stored.
    dialog->m_Row = 0;
    dialog->lineGrid = sprJobList;
    m_window.placeDialog(dialog, 3600, 6000);
    m_editJobLine = dialog;
    ShowModal(*dialog);
}

// The job is taken from the selected title row, not from the hidden labels. When the deletion
// fails, both grids stay as they were.
void JobTab::btnJobDel_Click() {
    QString code;
    // The flag tells "no row selected" apart from a selected row with an empty code.
    bool found = false;
    for (int row = sprJobTitle->maxRows(); row >= 1; --row) {
        if (sprJobTitle->rowSelected(row)) {
            code = sprJobTitle->cellText(kJobColCode, row);
            found = true;
        }
    }
    if (!found) return;
    try {
        DeleteJob(m_s, code);
    } catch (const platform::DbError& e) {
        m_window.tellFailure(e.text());
        return;
    }
    // The empty filters list all the remaining jobs, whatever the search boxes say.
    FindJobTitles(QString(), QString());
    // FindJobTitles has just opened the first job and loaded its lines. Emptying the grid
    // afterwards leaves no lines on screen after a deletion until a title is clicked, and the
    // buttons are set last so that they match the empty grid.
    sprJobList->setMaxRows(0);
    m_window.SetShopJobButtons();
}

// The marked rows are gathered as keys and the database deletes by these, not by row numbers.
void JobTab::btnJobListDel_Click() {
    const QString code = lblSelJobCode->text();
    const QString mode = lblSelJobType->text();
    const bool pnc = mode == kJobModePnc;
    QStringList keys;
    for (int row = sprJobList->maxRows(); row >= 1; --row) {
        if (!sprJobList->rowSelected(row)) continue;
        // The key is the PNC in a PNC job and the part number otherwise. Blanks are removed to
        // undo the display form of the part number.
        keys << core::RemoveBlanks(sprJobList->cellText(pnc ? kLineColPnc : kLineColPartNo, row));
    }
    try {
        DeleteJobLines(m_s, code, mode, keys);
    } catch (const platform::DbError& e) {
        // There is no return after the message: the reload below then shows the lines the database
        // still holds.
        m_window.tellFailure(e.text());
    }
    // Clearing the box in code does not run its handler, so the marks are removed separately on
    // the next line.
    chkSelAllJobList->setChecked(false);
    sprJobList->clearSelection();
    LoadJobLines(code);
    m_window.SetShopJobButtons();
}

// Gives every line the state of the box. Besides the user's click, sprJobTitle_Click calls it
// after loading a job.
void JobTab::chkSelAllJobList_Click() {
    const bool all = chkSelAllJobList->isChecked();
    for (int row = 1; row <= sprJobList->maxRows(); ++row)
        sprJobList->setRowSelected(row, all);
}

void JobTab::btnJob2Shop_Click() {
    convertJob(false);
}

void JobTab::btnJob2ShopSelect_Click() {
    convertJob(true);
}

void JobTab::convertJob(bool markedOnly) {
    if (sprJobList->maxRows() == 0) return;
    // the job on screen is the one converted
    const QString code = lblSelJobCode->text();
    const bool pnc = lblSelJobType->text() == kJobModePnc;
    std::vector<JobLine> lines;
    try {
        // The lines are read before the transaction begins, so a failed read returns with nothing
        // to undo.
        lines = ReadJobLines(m_s, code);
    } catch (const platform::DbError& e) {
        m_window.tellFailure(e.text());
        return;
    }
    int added = 0;
    // the whole conversion is one change of the bag, stored at its end
    std::optional<platform::Transaction> change;
    try {
        // The transaction is built inside the optional so that a failure to begin can be caught
        // here, while the object lives on to the commit further down.
        change.emplace(m_s.userDb());
    } catch (const platform::DbError& e) {
        m_window.tellFailure(e.text());
        return;
    }
    // A raised quantity counts like a new entry. Of three lines, one added, one raised and one
    // with another outcome, the count is 2.
    auto count = [&added](AddOutcome o) {
        if (o == AddOutcome::Added || o == AddOutcome::Raised) ++added;
    };
    if (!pnc) {
        if (markedOnly) {
            // The lines read from the database carry no marks, so for the marked ones the list is
            // built again from the grid's rows.
            lines.clear();
            for (int row = 1; row <= sprJobList->maxRows(); ++row) {
                if (!sprJobList->rowSelected(row)) continue;
                JobLine l;
                // The grid holds the display form of the part number; the blanks have to go before
                // the number is used to add the part.
                l.partNo = core::RemoveBlanks(sprJobList->cellText(kLineColPartNo, row));
                l.catalogNo = sprJobList->cellText(kLineColCatalogNo, row);
                l.carName = sprJobList->cellText(kLineColCarName, row);
                l.pnc = sprJobList->cellText(kLineColPnc, row);
                l.partName = sprJobList->cellText(kLineColPartName, row);
                // toInt gives 0 for a text that is not a number.
                l.quantity = sprJobList->cellText(kLineColQuantity, row).trimmed().toInt();
                lines.push_back(l);
            }
        }
        for (const JobLine& l : lines) {
            // A line without a part number cannot go into the bag and is passed over without a
            // message.
            if (l.partNo.trimmed().isEmpty()) continue;
            count(AddPartToShopList(m_s, {l.partNo, l.catalogNo, l.carName, l.pnc, l.partName, l.quantity},
                                    &m_window));
        }
    } else if (!m_s.car.i_BPCNo.isEmpty()) {
        // The chooser reports its additions through this member while resolvePncLine returns 0 for
        // them, so it has to start at zero before the first line.
        m_pncAdded = 0;
        try {
            QStringList pncs;
            for (const JobLine& l : lines)
                pncs << l.pnc;
            // The candidates of all lines are read in one call. The result is looked up by the PNC
            // in capitals, and a PNC without an entry gives an empty list, which adds nothing.
            const auto candidates = ReadPncCandidates(m_s, pncs);
            for (const JobLine& l : lines)
                added += resolvePncLine(l.pnc, candidates.value(l.pnc.toUpper()));
        } catch (const platform::DbError& e) {
            m_window.tellFailure(e.text());
        }
    }
    if (pnc) added += m_pncAdded;
    // Deleting a null pointer does nothing, which covers a conversion where no line needed the
    // chooser.
    delete m_chooser;
    try {
        change->commit();
    } catch (const platform::DbError& e) {
        // The transaction that was not committed is dropped before the message box opens, so it is
        // not held while the user reads. The count goes back to 0 so that the closing message does
        // not report parts as added.
        change.reset();
        m_window.tellFailure(e.text());
        added = 0;
    }
    // the bag picture stays as it is when the bag cannot be read
    ui::LoadOrTell([this](const QString& why) { m_window.tellFailure(why); },
                   [this] { RefreshShopIcon(m_s); });
    // "done" only when something went into the bag
    Dialogs::message(&m_window, core::GetLabel(m_s, added > 0 ? "FORM" : "SHOPMSG", added > 0 ? 37 : 8),
                     QString(), MsgIcon::Information);
}

// The number of candidates decides: none adds nothing, one goes straight into the bag, and several
// let the user choose. The return value counts only what is added directly, so it is 0 or 1.
int JobTab::resolvePncLine(const QString& pnc, const std::vector<PncCandidate>& candidates) {
    if (candidates.empty()) return 0;
    if (candidates.size() == 1) {
        const PncCandidate& c = candidates.front();
        if (c.partNo.trimmed().isEmpty()) return 0;
        // The part goes in with the catalogue and name of the car chosen in the program and with a
        // quantity of 1.
        const AddOutcome o = AddPartToShopList(
            m_s, {c.partNo, m_s.car.i_BPCNo, m_s.car.i_CarNm, pnc, c.partName, 1}, &m_window);
        return o == AddOutcome::Added || o == AddOutcome::Raised ? 1 : 0;
    }
    // one chooser serves every line of a conversion, filled afresh for each
    if (!m_chooser) {
        // The chooser is made only when the first line with several candidates turns up;
        // convertJob deletes it after the last line.
        m_chooser = new frmAddShopPNC(m_s, &m_window);
        m_chooser->onAdded = [this](int n) { m_pncAdded += n; };
    }
    // The candidates must be filled in before showing, or the window would still offer those of
    // the line before.
    m_chooser->Offer(candidates, pnc);
    ShowModal(*m_chooser);
    return 0; // what the chooser adds is counted by onAdded
}

void JobTab::btnjobBackup_Click() {
    const QString folder = core::ReadIni(core::keys::kDirs, core::keys::kShopSave, m_s.g_IniPath);
    const QString path = Dialogs::saveFileName(&m_window, m_window.lblJobCaption->text(), folder,
                                               QStringLiteral("Job Back File (*.jbk)"));
    if (path.isEmpty()) return;
    // This is tested before the question about replacing, so the user is not asked to confirm a
    // file that is then refused. BackupJobs can give the same answer, which the switch below
    // handles with the same message.
    if (IsOpenDatabase(m_s, path)) {
        Dialogs::message(&m_window, core::GetLabel(m_s, "SHOPMSG", 11), QString(), MsgIcon::Critical);
        return;
    }
    // Any answer but Yes ends the backup, and a path that does not exist yet is not asked about.
    if (QFileInfo::exists(path) &&
        Dialogs::message(&m_window, core::GetLabel(m_s, "SHOPMSG", 7), QString(), MsgIcon::Question,
                         platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    QString error;
    switch (BackupJobs(m_s, path, &error)) {
    case JobFileResult::Done:
        Dialogs::message(&m_window, core::GetLabel(m_s, "FORM", 5), QString(), MsgIcon::Information);
        break;
    case JobFileResult::OpenDatabase:
        Dialogs::message(&m_window, core::GetLabel(m_s, "SHOPMSG", 11), QString(), MsgIcon::Critical);
        break;
    default:
        Dialogs::message(&m_window,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 10), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
    }
}

void JobTab::btnJobRestore_Click() {
    const QString folder = core::ReadIni(core::keys::kDirs, core::keys::kShopSave, m_s.g_IniPath);
    const QString path = Dialogs::openFileName(&m_window, m_window.lblJobCaption->text(), folder,
                                               QStringLiteral("Job Back File (*.jbk)"));
    if (path.isEmpty()) return;
    QString error;
    // The result is declared outside the block because the progress display ends with the block's
    // closing brace; it is gone before one of the messages below opens.
    JobFileResult result;
    {
        // a long restore shows how far it has got and can be cancelled
        WorkProgress shown(m_s, &m_window, core::GetLabel(m_s, "JOBBACKUP", 9));
        const QString text = core::GetLabel(m_s, "JOBBACKUP", 10);
        // The number of restored jobs is not needed here, hence nullptr. The callback refers to
        // local variables, which is fine as long as it is called only while RestoreJobs runs.
        result = RestoreJobs(m_s, path, nullptr, &error, [&](qint64 done, qint64 total) {
            // The return value of report goes back to RestoreJobs, where false cancels the
            // restore. For done = 300 and total = 1200 the inner call puts 300 in place of %s and
            // the outer one 1200 in place of %d.
            return shown.report(
                done, total,
                core::FormatLabel(core::FormatLabel(text, QStringLiteral("%s"), QString::number(done)),
                                  QStringLiteral("%d"), QString::number(total)));
        });
    }
    switch (result) {
    case JobFileResult::Done:
        // A finished restore opens no message box here, unlike the other results.
        m_window.SelectJobShop(1);
        break;
    case JobFileResult::NotABackup:
        // This text is fixed and leaves out the error, while the default branch below puts the
        // reason into its message.
        Dialogs::message(&m_window, core::GetLabel(m_s, "SHOPMSG", 9), QString(), MsgIcon::Critical);
        break;
    case JobFileResult::Cancelled:
        Dialogs::message(&m_window, core::GetLabel(m_s, "JOBBACKUP", 8), QString(), MsgIcon::Information);
        break;
    default:
        // a refused row, the time running out or the database's own reason
        Dialogs::message(&m_window,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 12), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
    }
}

void JobTab::btnJobClose_Click() {
    // The button closes the whole window, not just this page.
    m_window.close();
}

} // namespace shopping
