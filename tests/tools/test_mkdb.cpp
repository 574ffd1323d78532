/*
 * Runs the mkdb tool as a separate process on label files written to a temporary folder, and
 * judges it by its exit code, its error text and the database it leaves. One test reads single
 * texts back out of a finished database. The other feeds it one faulty file at a time and expects
 * a failure that names the fault and leaves no database.
 */
#include "TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Rows appended to this need ten tab-separated fields: the type, the index and eight texts, KR
// first and RU last.
const QByteArray kHeader = "# comment\nLBLTYPE\tTINDEX\tKR\tEG\tGE\tFR\tSP\tJP\tCH\tRU\n";

int runMkdb(const TempFolder& dir, QString* err) {
    QProcess p;
    p.start(testsupport::binPath("mkdb"), {"labels", dir.file("out.mdb"), dir.file("form"), dir.file("msg")});
    p.waitForFinished(20000);
    *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

} // namespace

TEST(Mkdb, LabelFoldersBecomeTheLabelDatabase) {
    TempFolder dir;
    // columns in another order are put in their place
    dir.write(
        "form/a.tsv",
        "LBLTYPE\tTINDEX\tEG\tKR\tGE\tFR\tSP\tJP\tCH\tRU\nFORM\t1\tOK\t확인\tOK\tOK\tOK\tOK\t确定\tОК\n");
    // The file holds a backslash and the letter n, two characters; the database must give back one
    // real line break.
    dir.write("form/b.tsv", kHeader + "MAIN\t2\t줄\\n바꿈\tline\\nbreak\tz\tz\tz\tz\tz\tz\n");
    dir.write("msg/m.tsv", kHeader + "ABOUT\t1\ta\tb\tc\td\te\tf\tg\th\n");
    QString err;
    ASSERT_EQ(runMkdb(dir, &err), 0) << err.toStdString();
    auto db = platform::Database::open(dir.file("out.mdb"), true);
    // The row was written as FORM, so finding it under 'form' shows that the look-up ignores case.
    EXPECT_EQ(db->scalar("SELECT LBLKR FROM FORMLABEL WHERE LBLTYPE = 'form' AND TINDEX = 1").toString(),
              "확인");
    EXPECT_EQ(db->scalar("SELECT LBLEG FROM FORMLABEL WHERE LBLTYPE = 'MAIN' AND TINDEX = 2").toString(),
              "line\nbreak");
    EXPECT_EQ(db->scalar("SELECT MMLRU FROM PGMMSG WHERE MMTYPE = 'ABOUT' AND MMSEQ = 1").toString(), "h");
}

TEST(Mkdb, IncompleteOrRepeatedLabelsFailTheBuild) {
    struct Case {
        const char* name;
        QByteArray second;
        const char* says;
    } cases[] = {
        {"missing language", kHeader + "FORM\t2\ta\tb\t \td\te\tf\tg\th\n", "no GE text"},
        {"repeated label", kHeader + "form\t1\ta\tb\tc\td\te\tf\tg\th\n", "given already"},
        {"short row", kHeader + "FORM\t3\ta\tb\n", "columns"},
        {"bad index", kHeader + "FORM\tx\ta\tb\tc\td\te\tf\tg\th\n", "whole-number index"},
        {"header without a language", "LBLTYPE\tTINDEX\tKR\tEG\n", "column GE"},
    };
    // The first form file is sound on its own, so a failure comes from the second. The repeated
    // label differs from FORM 1 only in case and stands in another file, so both files are
    // compared. In the missing-language row the third text is a lone space, which counts as no GE
    // text.
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write("form/a.tsv", kHeader + "FORM\t1\ta\tb\tc\td\te\tf\tg\th\n");
        dir.write("form/b.tsv", c.second);
        dir.write("msg/m.tsv", kHeader);
        QString err;
        EXPECT_NE(runMkdb(dir, &err), 0) << c.name;
        EXPECT_TRUE(err.contains(c.says)) << c.name << ": " << err.toStdString();
        // A failed run must not leave a partly filled database behind.
        EXPECT_FALSE(QFile::exists(dir.file("out.mdb"))) << c.name;
    }
}
