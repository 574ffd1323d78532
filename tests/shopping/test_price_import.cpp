// The price file import into the price list: line ends, replaced rows, the names from the
// catalogue master in all eight languages, skipped and refused lines (no part number, a part number
// that is not printable ASCII, a line longer than a record), a file shorter than one record, and a
// line that fails midway.

#include "GeneratedDevice.h"
#include "PriceTestSupport.h"

#include "core/PriceNumbers.h"
#include "shopping/PriceImport.h"

#include <gtest/gtest.h>

using pricetest::priceFile;
using pricetest::PriceFolder;
using pricetest::record;
using shopping::PriceImport;

namespace {

// The outcome of a run, copied out of the import so that it can be checked after the import object
// is gone. importAll fills it by position, so a field added or moved here has to be moved there
// too.
struct Imported {
    int lines = 0, imported = 0, skipped = 0;
    bool failed = false;
    QString error;
    int notPrintable = 0, tooLong = 0;
};

Imported importAll(PriceImport& import) {
    // importNext() returns false both at the end of the file and after a failed line, so the loop
    // ends either way and only failed() tells the two apart.
    while (import.importNext()) {
    }
    import.finish();
    return {import.linesDone(), import.imported(),     import.skipped(), import.failed(),
            import.error(),     import.notPrintable(), import.tooLong()};
}

// Runs a whole file through an import that writes to the user database and takes the names from
// the catalogue database. The check on open() is an EXPECT because an ASSERT can only stand in a
// function that returns void.
Imported importAll(PriceFolder& f, const QString& path) {
    PriceImport import(f.user(), *f.s.g_DbCatalog);
    EXPECT_TRUE(import.open(path)) << qPrintable(import.error());
    return importAll(import);
}

// The stored row of a part as the price list shows its values: price, rate, discount price.
QStringList storedPrices(PriceFolder& f, const QString& partNo) {
    auto rs = f.user().query("SELECT PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1", {partNo});
    // A part without a row gives an empty list, which the tests compare with QStringList{} to
    // prove that nothing was stored.
    if (!rs.next()) return {};
    return {core::PriceFieldText(rs.value(0)), core::PriceFieldText(rs.value(1)),
            core::PriceFieldText(rs.value(2))};
}

} // namespace

TEST(PriceImport, LinesEndingInLfOrCrLfAreReadAlike) {
    const QStringList lines{record("281132B000", "12345", "50", "10"), record("A-1", "99", "99", "00"),
                            record("A-2", "1", "00", "50")};
    // The third file loses only its final LF, so its last record ends with the file and must still
    // count. In the mixed file the line end changes from one record to the next, so it cannot be
    // settled once from the first line.
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"CR LF", priceFile(lines, "\r\n")},
        {"LF", priceFile(lines, "\n")},
        {"no line end after the last line", priceFile(lines, "\n").chopped(1)},
        {"mixed", (lines[0] + "\n" + lines[1] + "\r\n" + lines[2]).toUtf8()},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that rows imported by the case before cannot make up for
        // a line that was lost.
        PriceFolder f;
        const Imported r = importAll(f, f.writeFile("prices.txt", c.file));
        EXPECT_EQ(r.lines, 3) << c.name;
        EXPECT_EQ(r.imported, 3) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_EQ(storedPrices(f, "281132B000"), (QStringList{"12345.5", "0.1", "11110.95"})) << c.name;
        // The price is 99 plus 99 hundredths, at rate 0. For A-2 below, a price of 1 less 50
        // percent gives 0.5.
        EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"99.99", "0", "99.99"})) << c.name;
        EXPECT_EQ(storedPrices(f, "A-2"), (QStringList{"1", "0.5", "0.5"})) << c.name;
        EXPECT_EQ(f.priceRows(), 3) << c.name;
    }
}

TEST(PriceImport, EachPartKeepsOneRowWithTheValuesOfItsLastLine) {
    PriceFolder f;
    // An older row of the same part, with a price that none of the lines carries, shows that rows
    // from before the import are replaced as well as rows from the same file.
    f.user().execute(
        "INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PRICE, DCRATE, DCPRICE) VALUES ('A-1', 'old', 5, 0, 5)");
    const Imported r = importAll(f, f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"),
                                                                         record("A 1", "1", "00", "00"),
                                                                         record("A-1", "20", "00", "10")})));
    // Lines are counted, not parts: three lines were imported, though A-1 ends up with a single
    // row.
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(f.value("SELECT COUNT(*) FROM PARTPRICE WHERE PARTNO = 'A-1'").toInt(), 1);
    // A-1 goes from 5 to 10 to 20, and the rate of 10 percent on the last line makes the discount
    // price 18.
    EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"20", "0.1", "18"}));
    // "A 1" is stored as "A1": blanks are no part of a part number
    EXPECT_EQ(storedPrices(f, "A1"), (QStringList{"1", "0", "1"}));
}

TEST(PriceImport, NamesComeFromTheCatalogueInAllEightLanguages) {
    PriceFolder f;
    importAll(f, f.writeFile("prices.txt", priceFile({record("281132B000", "10", "00", "00"),
                                                      record("281133C000", "10", "00", "00"),
                                                      record("UNKNOWN-1", "10", "00", "00")})));
    // The columns are read by position below, so their order here has to match the order of the
    // expected names.
    const QString names = "SELECT PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, PNAMEJP, PNAMECH, PNAMERU "
                          "FROM PARTPRICE WHERE PARTNO = ?1";
    auto known = f.user().query(names, {"281132B000"});
    ASSERT_TRUE(known.next());
    const QStringList expected{"Air cleaner filter", "에어 클리너 필터", "Luftfilter",
                               "Filtre à air",       "Filtro de aire",   "エアクリーナーフィルター",
                               "空气滤清器",         "Воздушный фильтр"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(known.field(i), expected[i]) << i;
    // A part for which no name is found is still imported; its row exists and its eight names read
    // as empty.
    for (const char* part : {"281133C000", "UNKNOWN-1"}) {
        auto rs = f.user().query(names, {part});
        ASSERT_TRUE(rs.next()) << part;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(rs.field(i), "") << part << " " << i;
    }
}

TEST(PriceImport, LinesWithoutPartNumberAreSkippedAndCounted) {
    PriceFolder f;
    const Imported r = importAll(
        f, f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"), record("", "99", "00", "00"),
                                                "", record("A-2", "10", "00", "00")})));
    // The empty line counts as a line read and as skipped, just like the record with a blank part
    // number, so imported and skipped add up to the four lines.
    EXPECT_EQ(r.lines, 4);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(f.priceRows(), 2);
    EXPECT_EQ(f.value("SELECT COUNT(*) FROM PARTPRICE WHERE PARTNO = ''").toInt(), 0);
}

TEST(PriceImport, AFailingLineEndsTheImportKeepingTheLinesBeforeItAndTheOldRowOfItsPart) {
    PriceFolder f;
    // The row that must survive. A part's row is replaced by a delete and an insert, so if the two
    // were not undone together the refused insert would leave BAD with no row.
    f.user().execute("INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('BAD', 7, 0, 7)");
    // Refuses only the insert of BAD, so the line before it goes through and the failure falls in
    // the middle of the file.
    f.user().executeScript("CREATE TRIGGER refuse BEFORE INSERT ON PARTPRICE WHEN NEW.PARTNO = 'BAD' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    const Imported r = importAll(f, f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"),
                                                                         record("BAD", "20", "00", "00"),
                                                                         record("A-2", "30", "00", "00")})));
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.error.contains("refused by the test")) << qPrintable(r.error);
    // The failing line is counted as read but not as imported, and A-2 after it is never reached.
    EXPECT_EQ(r.lines, 2);
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"10", "0", "10"}));
    // the line's delete went back with its refused insert
    EXPECT_EQ(storedPrices(f, "BAD"), (QStringList{"7", "0", "7"}));
    EXPECT_EQ(storedPrices(f, "A-2"), QStringList{});
}

TEST(PriceImport, LinesAreStoredByCommitAndLostOnlyWhenNeverCommitted) {
    PriceFolder f;
    const QString path = f.writeFile(
        "prices.txt", priceFile({record("A-1", "10", "00", "00"), record("A-2", "10", "00", "00")}));
    {
        // The import lives in a block of its own, so that its destructor has run before the rows
        // are checked.
        PriceImport import(f.user(), *f.s.g_DbCatalog);
        ASSERT_TRUE(import.open(path));
        ASSERT_TRUE(import.importNext());
        import.commit();
        // Progress is the share of the file dealt with: one of two records of equal length gives
        // 0.5. It moves on with reading and not with commits, since the second line brings it to
        // 1.0 without being stored.
        EXPECT_DOUBLE_EQ(import.progress(), 0.5);
        ASSERT_TRUE(import.importNext());
        EXPECT_DOUBLE_EQ(import.progress(), 1.0);
        EXPECT_FALSE(import.importNext());
        // gone without finish(): the second line was never stored
    }
    EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"10", "0", "10"}));
    EXPECT_EQ(storedPrices(f, "A-2"), QStringList{});
    // The destructor must also close the transaction that the second line was written in;
    // otherwise the next user of this connection would find it still open.
    EXPECT_FALSE(f.user().inTransaction());
}

TEST(PriceImport, AFileThatCannotBeOpenedSaysWhy) {
    PriceFolder f;
    PriceImport import(f.user(), *f.s.g_DbCatalog);
    EXPECT_FALSE(import.open(f.app.file("missing.txt")));
    EXPECT_FALSE(import.error().isEmpty());
    // After a failed open there is nothing to read, and the first call says so by returning false,
    // so a loop like the one in importAll ends at once.
    EXPECT_FALSE(import.importNext());
}

TEST(PriceImport, ALoneCrEndsEachRecordOfAWholeFile) {
    PriceFolder f;
    QStringList lines;
    // Every record has its own part number. With repeated ones, rows replacing each other would
    // make the row count useless for finding lost lines.
    for (int i = 0; i < 3000; ++i)
        lines << record(QString("CR-%1").arg(i), "10", "00", "00");
    const Imported r = importAll(f, f.writeFile("prices.txt", priceFile(lines, "\r")));
    EXPECT_EQ(r.lines, 3000);
    EXPECT_EQ(r.imported, 3000);
    EXPECT_EQ(r.skipped + r.notPrintable + r.tooLong, 0);
    EXPECT_EQ(f.priceRows(), 3000);
    EXPECT_EQ(storedPrices(f, "CR-2999"), (QStringList{"10", "0", "10"}));
}

TEST(PriceImport, ALineLongerThanARecordIsRefusedAndCountedWithoutBeingHeld) {
    // a record, 32 MiB of one line without a line end, a record: the long line is refused, the
    // records on both sides of it are imported, and the file is read in chunks only
    PriceFolder f;
    const QByteArray first = (record("LONG-1", "10", "00", "00") + "\r\n").toUtf8();
    const QByteArray last = ("\r\n" + record("LONG-2", "20", "00", "00") + "\r\n").toUtf8();
    // 32 MiB, or 33,554,432 bytes, all of which belong to one line.
    const qint64 middle = 32LL << 20;
    // Each byte is worked out from its offset when it is read, so the test itself never holds the
    // file. The middle part has only digits and no line end; the CR LF at the start of last is
    // what ends the long line.
    testsupport::GeneratedDevice device(first.size() + middle + last.size(), [&](qint64 i) {
        if (i < first.size()) return first.at(int(i));
        if (i < first.size() + middle) return char('0' + i % 10);
        return last.at(int(i - first.size() - middle));
    });
    PriceImport import(f.user(), *f.s.g_DbCatalog);
    ASSERT_TRUE(import.open(device));
    const Imported r = importAll(import);
    // The long line counts once, however many chunks it spans: two imported and one too long make
    // three.
    EXPECT_EQ(r.lines, 3);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.tooLong, 1);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(storedPrices(f, "LONG-2"), (QStringList{"20", "0", "20"}));
    EXPECT_EQ(f.priceRows(), 2);
    // The device was read to its end, so the refused line was read past and not taken as a reason
    // to stop.
    EXPECT_EQ(device.bytesRead(), device.size());
    // No single read asked for more than one chunk, which would not hold if the reader tried to
    // fetch the long line whole.
    EXPECT_LE(device.largestRead(), platform::LineReader::kChunkBytes);
}

TEST(PriceImport, AFileShorterThanOneRecordImportsNothing) {
    const QByteArray one = record("SHORT-1", "10", "00", "00").toUtf8(); // 41 characters
    // The case names and the limit between them rest on this length. If the record helper changed,
    // the test would stop here instead of checking the wrong sizes.
    ASSERT_EQ(one.size(), 41);
    // The smallest file that is imported has 43 bytes, a record with CR LF. The same record with a
    // single LF has 42 and gives nothing. A file that is too short is not a failure, so failed()
    // stays false and only the count shows it.
    const struct {
        const char* name;
        QByteArray file;
        int imported;
    } cases[] = {
        {"a record without a line end (41 bytes)", one, 0},
        {"a record and LF (42 bytes)", one + "\n", 0},
        {"a record and CR LF (43 bytes)", one + "\r\n", 1},
        {"an empty file", "", 0},
    };
    for (const auto& c : cases) {
        PriceFolder f;
        const Imported r = importAll(f, f.writeFile("prices.txt", c.file));
        EXPECT_EQ(r.imported, c.imported) << c.name;
        EXPECT_EQ(f.priceRows(), c.imported) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
    }
}

TEST(PriceImport, APartNumberThatIsNotPrintableAsciiIsRefusedAndCounted) {
    const QString good = record("GOOD-1", "10", "00", "00");
    // Builds the record from raw bytes, because text passed through a QString would be encoded
    // anew and the invalid sequences would be lost. The part is padded or cut to its 15 bytes, so
    // the price stays in its place.
    auto withPart = [](const QByteArray& part) {
        return QByteArray("DLR0000001") + part.leftJustified(15, ' ', true) + "         10.0000";
    };
    QByteArray randomBytes;
    quint32 seed = 12345;
    for (int i = 0; i < 43 * 50; ++i) {
        // A fixed seed and arithmetic that wraps at 32 bits give the same bytes on every run, so a
        // failure can be repeated.
        seed = seed * 1103515245u + 12345u;
        const char c = char((seed >> 16) & 0xFF);
        // CR and LF are replaced, so lines end only where the next statement puts CR LF: after
        // every 43 bytes, 50 lines in all.
        randomBytes += (c == '\n' || c == '\r') ? char(0x80) : c;
        if (i % 43 == 42) randomBytes += "\r\n";
    }
    // The NUL case gives its length, 5, because the array would otherwise end at the NUL. The
    // control character's literal is split in two, because C and D are hex digits and would be
    // read as part of the \x01 escape.
    const struct {
        const char* name;
        QByteArray file;
        int refused;
    } cases[] = {
        // EUC-KR bytes of a Korean part name, as a legacy system writes them
        {"a legacy encoding", withPart("\xB9\xE8\xC5\xCD\xB8\xAE") + "\r\n", 1},
        {"UTF-8 letters beyond ASCII", withPart("PART-\xC3\xA9") + "\r\n", 1},
        {"a NUL inside", withPart(QByteArray("AB\0CD", 5)) + "\r\n", 1},
        {"a control character",
         withPart("AB\x01"
                  "CD") +
             "\r\n",
         1},
        {"UTF-16",
         [] {
             // In UTF-16 each of these characters takes two bytes, one of them zero, hence twice
             // the text's length below. The zeros fall into the part number field and make it
             // unprintable.
             const QString text =
                 QString("DLR0000001") + QString("UTF16-1").leftJustified(15) + "         10.0000\r\n";
             return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
         }(),
         1},
        {"random bytes", randomBytes, 50},
    };
    for (const auto& c : cases) {
        PriceFolder f;
        // a good record after the refused ones (UTF-16 ends with a line of its own)
        const QByteArray tail = c.name == std::string("UTF-16") ? QByteArray() : (good + "\r\n").toUtf8();
        const Imported r = importAll(f, f.writeFile("prices.txt", c.file + tail));
        // No good record follows the UTF-16 text: the zero byte after its LF would become the
        // first byte of that record and shift every position by one. So this case checks only that
        // nothing was imported.
        if (tail.isEmpty()) {
            EXPECT_EQ(r.notPrintable, c.refused) << c.name;
            EXPECT_EQ(r.imported, 0) << c.name;
            EXPECT_EQ(f.priceRows(), 0) << c.name;
            continue;
        }
        // A random line may also be refused for another reason, so the sum of the reasons is
        // compared with the number of bad lines, and the next check asks for at least one refused
        // for its characters.
        const int others = r.skipped + r.tooLong;
        EXPECT_EQ(r.notPrintable + others, c.refused) << c.name;
        EXPECT_GE(r.notPrintable, 1) << c.name;
        // Refused lines do not end the import: the good record behind them is stored, unlike after
        // a database error, which stops at its line.
        EXPECT_EQ(r.imported, 1) << c.name;
        EXPECT_EQ(f.priceRows(), 1) << c.name;
        EXPECT_EQ(storedPrices(f, "GOOD-1"), (QStringList{"10", "0", "10"})) << c.name;
    }
}
