// The job tab of the shopping window on the offscreen platform: listing, the job made from the
// bag, the description and line editors, deletes, and the backup buttons (with the progress of a
// long restore and its cancel).

#include "../core_windows/test_frmWindows.h"
#include "GridClicks.h"
#include "JobTestSupport.h"

#include "core/Labels.h"
#include "platform/widgets/Grid.h"
#include "shopping/JobBackup.h"
#include "shopping/JobDialogs.h"
#include "shopping/Jobs.h"
#include "shopping/ProgressDialog.h"
#include "shopping/frmShopJob.h"

#include <QApplication>
#include <QTimer>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace shopping;
using frmtest::ModalWindows;
using platform::Dialogs;
using shoptest::JobState;

namespace {

// A test fills the user database through the JobState helpers first and calls open() afterwards,
// so the window finds the rows when it loads. The window is the last member, so it is destroyed
// first, while the state s it was built on still exists.
struct JobWindow : JobState {
    ModalWindows modal;
    std::unique_ptr<frmShopJob> w;
    // Tab 1 is the job tab, tab 0 the bag. The tab is chosen before show(), so the lists are
    // filled by the time a test looks at them.
    void open(int tab = 1) {
        w = std::make_unique<frmShopJob>(s);
        w->SelectJobShop(tab);
        w->show();
    }
    // Grid rows count from 1 up to and including maxRows(). An empty grid gives an empty list, so
    // comparing the result with a list checks the number of rows, their order and their texts at
    // once.
    QStringList column(platform::Grid* g, int col) const {
        QStringList out;
        for (int r = 1; r <= g->maxRows(); ++r)
            out << g->cellText(col, r);
        return out;
    }
};

} // namespace

// Two jobs of different modes are stored, but no vehicle is set yet. The PNC job B therefore stays
// out of the list until vehicle() has run and the list is read again by a search.
TEST(frmShopJobJobs, OpeningListsTheJobsAndShowsTheFirstMarked) {
    JobWindow t;
    t.job("A", kJobModePartNo, "Brakes");
    t.jobLine("A", "2811025000", "X", 2);
    t.jobLine("A", "P2", "Y", 1);
    t.job("B", kJobModePnc, "Filters");
    t.open();
    EXPECT_EQ(t.column(t.w->panJob->sprJobTitle, kJobColCode), QStringList{"A"}) << "no vehicle: no PNC job";
    EXPECT_EQ(t.w->panJob->sprJobTitle->cellText(kJobColDate, 1), "2026/12/31");
    EXPECT_EQ(t.w->panJob->lblSelJobCode->text(), "A");
    // The table holds the part number without a blank and the grid shows it with one after the
    // fifth character: 2811025000 becomes 28110 25000. The short P2 comes out unchanged.
    EXPECT_EQ(t.column(t.w->panJob->sprJobList, kLineColPartNo), QStringList({"28110 25000", "P2"}));
    EXPECT_TRUE(t.w->panJob->sprJobList->rowSelected(1) && t.w->panJob->sprJobList->rowSelected(2))
        << "every line marked";
    EXPECT_FALSE(t.w->panJob->sprJobTitle->rowSelected(1)) << "the first title is not selected";

    // The vehicle arrives while the window is open. The search reads the jobs anew, so B is now
    // found, and the lower-case "b" shows that the case of the search text does not matter.
    t.vehicle();
    t.w->panJob->txtFindJobCD->setText("b");
    t.w->panJob->btnFindJob_Click();
    EXPECT_EQ(t.column(t.w->panJob->sprJobTitle, kJobColCode), QStringList{"B"});
    EXPECT_EQ(t.w->panJob->sprJobList->cellText(kLineColCarName, 1), "") << "a PNC job without lines";
    t.w->panJob->txtFindJobCD->setText("nothing");
    t.w->panJob->btnFindJob_Click();
    EXPECT_EQ(t.w->panJob->sprJobTitle->maxRows(), 0);
    EXPECT_EQ(t.w->panJob->lblSelJobCode->text(), "B")
        << "a search that finds nothing keeps the job on screen";
}

// btnShop2Job_Click() returns while its dialog is still open, so the test drives the dialog
// through the pointer from addJobWindow(). That pointer is null once the job has been made.
TEST(frmShopJobJobs, BagBecomesAJob) {
    JobWindow t;
    t.line("P1", 2);
    t.open(0);
    EXPECT_TRUE(t.w->panShop->btnShop2Job->isEnabled());
    t.w->panShop->btnShop2Job_Click();
    frmAddJob* d = t.w->panShop->addJobWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->optPtNo->isChecked());
    d->btnOK_Click();
    EXPECT_EQ(t.w->panShop->addJobWindow(), d) << "an empty code does nothing";
    frmtest::type(d->txtJobCD, "  SERVICE ");
    frmtest::type(d->txtJobDesc, " Oil ");
    d->btnOK_Click();
    ModalWindows::settle();
    EXPECT_EQ(t.w->panShop->addJobWindow(), nullptr);
    // One joined value checks both trims: "  SERVICE " is stored as SERVICE and " Oil " as Oil.
    EXPECT_EQ(t.value("SELECT JTCODE || '/' || JTDESC FROM JOBTITLE"), "SERVICE/Oil");

    t.w->panShop->btnShop2Job_Click();
    // The first dialog is gone, so the pointer has to be fetched again before it is used.
    d = t.w->panShop->addJobWindow();
    ASSERT_NE(d, nullptr);
    // The same code in small letters and with the other job mode still clashes with SERVICE:
    // neither case nor mode makes a code different.
    frmtest::type(d->txtJobCD, "service");
    d->optPNC->setChecked(true);
    d->btnOK_Click();
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("MSG", 4));
    EXPECT_EQ(t.w->panShop->addJobWindow(), d) << "the dialog stays with its input";
    EXPECT_EQ(d->txtJobCD->text(), "service");
}

TEST(frmShopJobJobs, DescriptionEditorWritesTableAndGrid) {
    JobWindow t;
    t.job("A", kJobModePartNo, "Old");
    t.open();
    testsupport::doubleClickCell(*t.w->panJob->sprJobTitle, kJobColCode, 1);
    EXPECT_EQ(t.w->panJob->editJobInfoWindow(), nullptr) << "only the description column";
    testsupport::doubleClickCell(*t.w->panJob->sprJobTitle, kJobColDesc, 1);
    frmEditJobInfo* d = t.w->panJob->editJobInfoWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtJobDesc->text(), "Old");
    // The blanks around the text must survive here, unlike in the dialog that makes a job from the
    // bag, which trims the description.
    d->txtJobDesc->setText(" New ");
    d->btnOK_Click();
    EXPECT_EQ(t.value("SELECT JTDESC FROM JOBTITLE"), " New ") << "stored as typed";
    EXPECT_EQ(t.w->panJob->sprJobTitle->cellText(kJobColDesc, 1), " New ");
}

// The two stored lines share part, car and PNC and differ only in quantity (2 and 3). The edit at
// the end relies on this to show that a change reaches both of them.
TEST(frmShopJobJobs, LineEditorAddsAndEdits) {
    JobWindow t;
    t.job("A", kJobModePartNo);
    t.jobLine("A", "P1", "X", 2, "Sedan");
    t.jobLine("A", "P1", "X", 3, "Sedan");
    t.open();

    t.w->panJob->btnAddJobPart_Click();
    frmEditJobPartNo* e = t.w->panJob->editJobLineWindow();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FrmCallType(), "ADD");
    frmtest::type(e->txtPartNo, "nosuch-part");
    EXPECT_EQ(e->txtPartNo->text(), "NOSUCHPART") << "capitals; a minus cannot be typed";
    // A part number that is not found is refused with a message and the dialog stays open, so the
    // same pointer e serves for the further attempts.
    e->btnOK_Click();
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("SHOPMSG", 6));
    frmtest::type(e->txtPartNo, "28110 25000");
    e->cboCarNm->setCurrentIndex(e->cboCarNm->findText("Van"));
    // Zero, an empty field and a number that is too large get the same message. The largest value
    // taken is 32767, the top of a signed 16-bit integer, which is stored further down.
    for (const char* bad : {"0", "", "40000"}) {
        frmtest::type(e->txtQty, bad);
        e->btnOK_Click();
        EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("SHOPMSG", 13)) << bad;
    }
    EXPECT_EQ(t.jobLines(), 2) << "nothing stored so far";
    frmtest::type(e->txtQty, "32767");
    // Return in the part number field must do the same as a click on OK.
    QTest::keyClick(e->txtPartNo, Qt::Key_Return);
    ModalWindows::settle();
    // Only part number, car and quantity were entered. The stored row also has its catalogue
    // number, PNC and part name, so these were looked up from the part. The number is stored
    // without the blank it was typed with.
    EXPECT_EQ(
        t.value(
            "SELECT JCBPCNO || '/' || JCCARNM || '/' || JCPNC || '/' || JCPNAME || '/' || JCQTY || '/' || "
            "JCSEQ FROM JOBLIST WHERE JCPTNO = '2811025000'"),
        "B200/Van/28113/Air cleaner filter/32767/1");
    ASSERT_EQ(t.w->panJob->sprJobList->maxRows(), 3);
    EXPECT_EQ(t.w->panJob->sprJobList->cellText(kLineColPartNo, 3), "28110 25000");
    EXPECT_FALSE(t.w->panJob->sprJobList->rowSelected(3)) << "the new row is not marked";

    // A double click on a line opens the same dialog in its other mode, filled from that line. Row
    // 1 is the line with quantity 2.
    testsupport::doubleClickCell(*t.w->panJob->sprJobList, kLineColPartNo, 1);
    e = t.w->panJob->editJobLineWindow();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FrmCallType(), "EDIT");
    EXPECT_EQ(e->m_PartNo, "P1");
    EXPECT_EQ(e->txtQty->text(), "2");
    EXPECT_EQ(e->cboCarNm->currentText(), "Sedan");
    frmtest::type(e->txtPartNo, "2811025000");
    // A car name outside the list may be typed. Its apostrophe is stored as a backquote, so
    // O'Brien reads O`Brien in the table and in the grid.
    e->cboCarNm->setEditText("O'Brien car");
    frmtest::type(e->txtQty, "9");
    e->btnOK_Click();
    ModalWindows::settle();
    // Only row 1 was opened, but the edit goes by part number, so the line with quantity 3 becomes
    // 9 as well. Quantity and car in the condition keep the added Van line of the same part out of
    // the count.
    EXPECT_EQ(t.jobLines("JCPTNO = '2811025000' AND JCQTY = 9 AND JCCARNM = 'O`Brien car'"), 2)
        << "both lines of the part";
    EXPECT_EQ(t.w->panJob->sprJobList->cellText(kLineColCarName, 1), "O`Brien car");
}

TEST(frmShopJobJobs, PncJobLinesAreNotEdited) {
    JobWindow t;
    t.vehicle();
    t.job("B", kJobModePnc);
    // The line is stored with neither part number nor car. The vehicle set above makes the PNC job
    // appear in the list and supplies the car name shown.
    t.jobLine("B", "", "X", 1, "");
    t.open();
    EXPECT_EQ(t.w->panJob->sprJobList->cellText(kLineColCarName, 1), "Sedan") << "the current vehicle's car";
    testsupport::doubleClickCell(*t.w->panJob->sprJobList, 1, 1);
    EXPECT_EQ(t.w->panJob->editJobLineWindow(), nullptr);
}

// Opening marks the lines of the first job but no job title. The first click on the job delete
// button therefore has nothing to work on, while the line delete would take every line unless the
// marks are cleared first.
TEST(frmShopJobJobs, DeletesJobsAndMarkedLines) {
    JobWindow t;
    t.job("A", kJobModePartNo);
    t.jobLine("A", "P1", "X");
    t.jobLine("A", "P2", "X");
    t.jobLine("A", "P1", "X");
    t.job("C", kJobModePartNo);
    t.open();
    t.w->panJob->btnJobDel_Click();
    EXPECT_EQ(t.s.g_DbUser->scalar("SELECT COUNT(*) FROM JOBTITLE").toInt(), 2) << "no title row selected";

    t.w->panJob->chkSelAllJobList->setChecked(false);
    // setChecked() does not emit clicked(), so the handler is called by hand to clear the marks.
    t.w->panJob->chkSelAllJobList_Click();
    t.w->panJob->sprJobList->setRowSelected(1, true);
    t.w->panJob->btnJobListDel_Click();
    // Lines are deleted by part number: rows 1 and 3 both hold P1, so marking row 1 removes both
    // and leaves P2.
    EXPECT_EQ(t.column(t.w->panJob->sprJobList, kLineColPartNo), QStringList{"P2"})
        << "the unmarked P1 line goes too";
    EXPECT_FALSE(t.w->panJob->chkSelAllJobList->isChecked());

    t.w->panJob->sprJobTitle->setRowSelected(1, true);
    t.w->panJob->btnJobDel_Click();
    EXPECT_EQ(t.column(t.w->panJob->sprJobTitle, kJobColCode), QStringList{"C"});
    // Deleting a job has to take its lines along, otherwise they would stay in JOBLIST without a
    // title.
    EXPECT_EQ(t.jobLines("JCCODE = 'A'"), 0);
    EXPECT_EQ(t.w->panJob->sprJobList->maxRows(), 0);
}

TEST(frmShopJobJobs, BackupAndRestoreButtons) {
    JobWindow t;
    t.job("A", kJobModePartNo);
    t.open();
    const QString path = t.app.file("jobs.jbk");
    // File names and answers are queued before the click, because the dialogs that use them run
    // inside it.
    Dialogs::queueFileName(path);
    t.w->panJob->btnjobBackup_Click();
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("FORM", 5));

    // The file now exists, so the same name leads to a question. Clearing the requests first makes
    // the message count cover this click alone.
    Dialogs::clearRequests();
    Dialogs::queueFileName(path);
    Dialogs::queueAnswer(platform::MsgAnswer::No);
    t.w->panJob->btnjobBackup_Click();
    EXPECT_EQ(frmtest::messages().size(), 1) << "the question only; No writes nothing";

    Dialogs::clearRequests();
    // The user database itself is refused as the target, with one message and no question about
    // replacing it.
    Dialogs::queueFileName(t.s.g_DbUser->path());
    t.w->panJob->btnjobBackup_Click();
    EXPECT_EQ(frmtest::messages(), QStringList{testsupport::LabelText("SHOPMSG", 11)});

    t.s.g_DbUser->execute("DELETE FROM JOBTITLE");
    // Selecting the tab again reloads the emptied table into the grid, so the A seen later can
    // only come from the restore.
    t.w->SelectJobShop(1);
    EXPECT_EQ(t.w->panJob->sprJobTitle->maxRows(), 0);
    Dialogs::clearRequests();
    Dialogs::queueFileName(path);
    t.w->panJob->btnJobRestore_Click();
    EXPECT_TRUE(frmtest::messages().isEmpty());
    EXPECT_EQ(t.column(t.w->panJob->sprJobTitle, kJobColCode), QStringList{"A"})
        << "the job tab lists it again";

    t.app.write("junk.jbk", "not a database at all, not at all");
    Dialogs::queueFileName(t.app.file("junk.jbk"));
    t.w->panJob->btnJobRestore_Click();
    // The requests were last cleared before the good restore. A list with this single message thus
    // also shows that a restore that works stays silent.
    EXPECT_EQ(frmtest::messages(), QStringList{testsupport::LabelText("SHOPMSG", 9)});
}

namespace {

// A backup of `jobs` jobs of one line each, with the user database's jobs removed again.
QString backupOf(JobWindow& t, int jobs) {
    {
        // The inner block ends the transaction object before BackupJobs() starts on the same
        // database.
        platform::Transaction tx(*t.s.g_DbUser);
        for (int i = 0; i < jobs; ++i) {
            // Codes run from J0 to J(jobs-1), so with 3 jobs J1 is the second one.
            t.job(QString("J%1").arg(i), kJobModePartNo);
            t.jobLine(QString("J%1").arg(i), "P1", "X", 1);
        }
        tx.commit();
    }
    const QString path = t.app.file("jobs.jbk");
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns a QString.
    EXPECT_EQ(BackupJobs(t.s, path), JobFileResult::Done);
    t.s.g_DbUser->executeScript("DELETE FROM JOBLIST; DELETE FROM JOBTITLE;");
    return path;
}

} // namespace

TEST(frmShopJobJobs, ALongRestoreShowsItsProgressAndItsCancelRestoresNothing) {
    JobWindow t;
    const QString path = backupOf(t, 1000);
    t.open();
    Dialogs::clearRequests();
    Dialogs::queueFileName(path);
    // once the progress window is up, the user clicks its Cancel
    QString title;
    bool modal = false;
    // The timer has to be set before the click, since the click returns only when the restore is
    // over. It fires when events are next processed, by then with the progress window up. The
    // locals it captures by reference outlive the click.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = dynamic_cast<ProgressDialog*>(top);
            if (!progress || !progress->isVisible()) continue;
            title = progress->lblTitle->text();
            modal = progress->isModal();
            frmtest::click(progress->btnCancel);
        }
    });
    frmtest::click(t.w->panJob->btnJobRestore);
    // The title is filled only if the timer found a visible progress window, so this also proves
    // that the window came up.
    EXPECT_EQ(title, core::GetLabel(t.s, "JOBBACKUP", 9));
    EXPECT_TRUE(modal) << "the rest of the program waits";
    EXPECT_EQ(frmtest::messages(), QStringList{core::GetLabel(t.s, "JOBBACKUP", 8)});
    // A query without a row gives an invalid value, which here means an empty table.
    EXPECT_FALSE(t.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "nothing restored";
    EXPECT_EQ(t.jobLines(), 0);
    // A closed window may still exist as an object, so only a visible one counts.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<ProgressDialog*>(top) && top->isVisible()) << "the progress window is gone";
}

TEST(frmShopJobJobs, ARestoreOfAFileWithAForbiddenValueSaysWhichAndRestoresNothing) {
    JobWindow t;
    const QString path = backupOf(t, 3);
    // Quantity 0 is made the one forbidden value in a file of three jobs. It sits in the second
    // line, which is why the message below names number 2 and JOBLIST.
    platform::Database::open(path)->execute("UPDATE JOBLIST SET JCQTY = 0 WHERE JCCODE = 'J1'");
    t.open();
    Dialogs::clearRequests();
    Dialogs::queueFileName(path);
    frmtest::click(t.w->panJob->btnJobRestore);
    // The expected text is built in two steps: number and table go into the reason, then the
    // reason goes into the %s of the message.
    QString reason = core::FormatLabel(core::GetLabel(t.s, "JOBBACKUP", 6), "%d", "2");
    reason = core::FormatLabel(reason, "%t", "JOBLIST");
    EXPECT_EQ(frmtest::messages(),
              QStringList{core::FormatLabel(core::GetLabel(t.s, "SHOPMSG", 12), "%s", reason)});
    // J0 comes before the bad line and is valid, yet it must not be stored either: the file is
    // restored whole or not at all.
    EXPECT_EQ(t.w->panJob->sprJobTitle->maxRows(), 0);
    EXPECT_FALSE(t.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid());
}
