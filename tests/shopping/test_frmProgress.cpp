// The price file import window on the offscreen platform: the file asked for, the progress shown,
// a cancel after one more line, and the notice at the end of every import.

#include "PriceTestSupport.h"

#include "core/Labels.h"
#include "shopping/frmProgress.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using platform::DialogKind;
using platform::Dialogs;
using platform::MsgIcon;
using pricetest::priceFile;
using pricetest::PriceFolder;
using pricetest::record;
using shopping::frmProgress;

namespace {

// Runs the price file import against a real table and compares the stored rows and the closing
// notice. A test writes a file, queues its path as the answer of the file dialog, and then either
// shows the window, which starts the import, or calls ImportPriceFile itself. The import handles
// pending events in its pauses, and that is how a cancel can reach it while it runs. Expected
// notices are put together from the label table, with the line counts filled in.
struct ImportWindow : PriceFolder {
    ImportWindow() {
        QFile::link(testsupport::stagePath("pictures"), app.file("pictures"));
        w = std::make_unique<frmProgress>(s);
        // The cancel test depends on this: with a pause after every line it is known which line
        // the cancel follows.
        w->setPauseInterval(0); // a pause after every line
    }
    // the label's text as the label table holds it (not through the program's look-up)
    QString label(const char* type, int index) { return testsupport::LabelText(type, index, s.g_Lang); }
    QString count(int index, int n) {
        return core::FormatLabel(label("FRMPROGRESS", index), "%d", QString::number(n));
    }
    // The messages shown (not the file dialog).
    QList<platform::DialogRequest> notices() const {
        // The file dialog is recorded among the requests too, so it has to be filtered out before
        // notices are counted.
        QList<platform::DialogRequest> out;
        for (const auto& r : Dialogs::requests())
            if (r.kind == DialogKind::Message) out << r;
        return out;
    }
    // Exactly one row is asked for, so a part stored twice fails as well as a missing one.
    bool stored(const QString& partNo) {
        return value("SELECT COUNT(*) FROM PARTPRICE WHERE PARTNO = ?1", {partNo}).toInt() == 1;
    }
    QString fiveLines() {
        QStringList lines;
        for (int i = 1; i <= 5; ++i)
            lines << record(QString("P-%1").arg(i), "10", "00", "00");
        return writeFile("prices.txt", priceFile(lines));
    }

    // A member of the derived struct is destroyed before its base, so the window goes before the
    // state and the folder it was built on.
    std::unique_ptr<frmProgress> w;
};

} // namespace

TEST(PriceImportWindow, ImportsTheChosenFileAndEndsWithANoticeOfTheLines) {
    ImportWindow f;
    EXPECT_EQ(f.w->lblTitle->text(), f.label("FORM", 58));
    EXPECT_EQ(f.w->btnCancel->toolTip(), f.label("BUTTON", 7));
    // The middle line has a blank part number and must be refused without ending the import.
    const QString path =
        f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"), record("", "1", "00", "00"),
                                             record("A-2", "20", "00", "00")}));
    // Queued before the window is shown, because showing it is enough to make it ask for the file.
    Dialogs::queueFileName(path);
    // the import starts once the window is shown
    f.w->show();
    // The whole import runs inside this call, so the window is already hidden when it returns.
    QApplication::processEvents();
    EXPECT_TRUE(f.w->StartedFlag());
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_TRUE(f.stored("A-1"));
    EXPECT_TRUE(f.stored("A-2"));
    // The progress text counts all 3 lines read; the notice splits them into 2 stored and 1
    // refused.
    EXPECT_EQ(f.w->txtMsg->text(), core::FormatLabel(f.label("FORM", 57), "%s", "3"));
    EXPECT_DOUBLE_EQ(f.w->picProgress->fraction(), 1.0);
    ASSERT_EQ(f.notices().size(), 1);
    EXPECT_EQ(f.notices()[0].text, f.count(1, 2) + "\n" + f.count(2, 1));
    EXPECT_EQ(f.notices()[0].icon, MsgIcon::Information);
    // the import runs once per window
    Dialogs::clearRequests();
    // A second call must return before asking for a file, hence no request at all, not even a file
    // dialog.
    f.w->ImportPriceFile();
    EXPECT_TRUE(Dialogs::requests().isEmpty());
}

TEST(PriceImportWindow, ACancelStopsTheImportAfterOneMoreLine) {
    const struct {
        const char* name;
        std::function<void(frmProgress&)> stop;
    } cases[] = {
        {"the Cancel button", [](frmProgress& w) { w.btnCancel->click(); }},
        {"closing the window", [](frmProgress& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        ImportWindow f;
        Dialogs::queueFileName(f.fiveLines());
        // runs in the pause after the first line
        QTimer::singleShot(0, f.w.get(), [&] { c.stop(*f.w); });
        f.w->ImportPriceFile();
        EXPECT_TRUE(f.w->CancelFlag()) << c.name;
        EXPECT_TRUE(f.stored("P-1")) << c.name;
        EXPECT_TRUE(f.stored("P-2")) << c.name;
        EXPECT_FALSE(f.stored("P-3")) << c.name;
        ASSERT_EQ(f.notices().size(), 1) << c.name;
        // A cancel undoes nothing: the 2 lines stored so far stay and are counted below the cancel
        // text.
        EXPECT_EQ(f.notices()[0].text, f.label("FRMPROGRESS", 3) + "\n" + f.count(1, 2)) << c.name;
        EXPECT_FALSE(f.w->isVisible()) << c.name;
        EXPECT_FALSE(f.w->isImporting()) << c.name;
    }
}

TEST(PriceImportWindow, AFailingLineEndsTheImportWithItsReason) {
    ImportWindow f;
    // The trigger makes the database refuse the third line. ABORT undoes the failing statement
    // only, so P-1 and P-2 remain.
    f.user().executeScript("CREATE TRIGGER refuse BEFORE INSERT ON PARTPRICE WHEN NEW.PARTNO = 'P-3' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    Dialogs::queueFileName(f.fiveLines());
    f.w->ImportPriceFile();
    EXPECT_TRUE(f.stored("P-2"));
    EXPECT_FALSE(f.stored("P-3"));
    // P-4 would be accepted by the trigger, so its absence shows that the import ended and did not
    // merely skip a line.
    EXPECT_FALSE(f.stored("P-4"));
    ASSERT_EQ(f.notices().size(), 1);
    // The label has two places: %d takes the failing line's number and %s the reason. The reason's
    // full wording comes from the database, so the text is compared up to %s and the reason is
    // looked for separately.
    const QString stopped = core::FormatLabel(f.label("FRMPROGRESS", 4), "%d", "3");
    EXPECT_TRUE(f.notices()[0].text.startsWith(stopped.left(stopped.indexOf("%s"))))
        << qPrintable(f.notices()[0].text);
    EXPECT_TRUE(f.notices()[0].text.contains("refused by the test"));
    EXPECT_TRUE(f.notices()[0].text.endsWith(f.count(1, 2)));
    EXPECT_EQ(f.notices()[0].icon, MsgIcon::Critical);
    // A transaction left open would take in later writes on this connection, so a failed import
    // has to end its own.
    EXPECT_FALSE(f.user().inTransaction());
}

TEST(PriceImportWindow, NoFileChosenImportsNothingAndSaysNothing) {
    ImportWindow f;
    f.w->ImportPriceFile(); // the dialog is cancelled
    EXPECT_EQ(f.priceRows(), 0);
    // No message appears here, in contrast to an empty file, which does get a notice.
    EXPECT_TRUE(f.notices().isEmpty());
    EXPECT_FALSE(f.w->isVisible());
}

TEST(PriceImportWindow, AnEmptyOrUnreadableFileIsTold) {
    const struct {
        const char* name;
        bool exists;
        // The index of the expected notice in the FRMPROGRESS labels.
        int notice;
        MsgIcon icon;
    } cases[] = {
        {"an empty file", true, 1, MsgIcon::Information},
        {"a file that is not there", false, 5, MsgIcon::Critical},
    };
    for (const auto& c : cases) {
        ImportWindow f;
        // An empty file is a finished import of 0 lines and gets an information notice, while a
        // missing file is an error.
        const QString path = c.exists ? f.writeFile("empty.txt", QByteArray()) : f.app.file("gone.txt");
        Dialogs::queueFileName(path);
        f.w->ImportPriceFile();
        ASSERT_EQ(f.notices().size(), 1) << c.name;
        if (c.notice == 1)
            EXPECT_EQ(f.notices()[0].text, f.count(1, 0)) << c.name;
        else
            EXPECT_TRUE(f.notices()[0].text.startsWith(f.label("FRMPROGRESS", 5).section("%s", 0, 0)))
                << c.name;
        EXPECT_EQ(f.notices()[0].icon, c.icon) << c.name;
        EXPECT_EQ(f.priceRows(), 0) << c.name;
    }
}

TEST(PriceImportWindow, TheNoticeCountsEachKindOfRefusedLine) {
    ImportWindow f;
    // Two good lines enclose three refused ones: a blank part number, a zero byte inside the part
    // number, and a line of 1000 characters. The length 15 must be given because the text would
    // otherwise end at its zero byte; 15 bytes and 26 blanks make the regular 41 of a record, so
    // only the zero byte is wrong with that line.
    const QByteArray file = priceFile({record("A-1", "10", "00", "00"), record("", "1", "00", "00")}) +
                            QByteArray("DLR0000001AB\0CD", 15) + QByteArray(26, ' ') + "\r\n" +
                            QByteArray(1000, '9') + "\r\n" + priceFile({record("A-2", "20", "00", "00")});
    Dialogs::queueFileName(f.writeFile("prices.txt", file));
    f.w->show();
    QApplication::processEvents();
    EXPECT_TRUE(f.stored("A-1"));
    EXPECT_TRUE(f.stored("A-2"));
    ASSERT_EQ(f.notices().size(), 1);
    // Each kind of refusal has a line of its own, after the 2 stored ones.
    EXPECT_EQ(f.notices()[0].text,
              QStringList({f.count(1, 2), f.count(2, 1), f.count(6, 1), f.count(7, 1)}).join("\n"));
}
