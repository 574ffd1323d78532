// The price file import into the price list: line ends, replaced rows, the names from the
// catalogue master in all eight languages, skipped lines, and a line that fails midway.

#include "PriceTestSupport.h"

#include "core/PriceNumbers.h"
#include "shopping/PriceImport.h"

#include <gtest/gtest.h>

using pricetest::priceFile;
using pricetest::PriceFolder;
using pricetest::record;
using shopping::PriceImport;

namespace {

struct Imported {
    int lines = 0, imported = 0, skipped = 0;
    bool failed = false;
    QString error;
};

Imported importAll(PriceFolder& f, const QString& path) {
    PriceImport import(f.user(), *f.s.g_DbCatalog);
    EXPECT_TRUE(import.open(path)) << qPrintable(import.error());
    while (import.importNext()) {
    }
    import.finish();
    return {import.linesDone(), import.imported(), import.skipped(), import.failed(), import.error()};
}

// The stored row of a part as the price list shows its values: price, rate, discount price.
QStringList storedPrices(PriceFolder& f, const QString& partNo) {
    auto rs = f.user().query("SELECT PRICE, DCRATE, DCPRICE FROM PARTPRICE WHERE PARTNO = ?1", {partNo});
    if (!rs.next()) return {};
    return {core::PriceFieldText(rs.value(0)), core::PriceFieldText(rs.value(1)),
            core::PriceFieldText(rs.value(2))};
}

} // namespace

TEST(PriceImport, LinesEndingInLfOrCrLfAreReadAlike) {
    const QStringList lines{record("281132B000", "12345", "50", "10"), record("A-1", "99", "99", "00"),
                            record("A-2", "1", "00", "50")};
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
        PriceFolder f;
        const Imported r = importAll(f, f.writeFile("prices.txt", c.file));
        EXPECT_EQ(r.lines, 3) << c.name;
        EXPECT_EQ(r.imported, 3) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_EQ(storedPrices(f, "281132B000"), (QStringList{"12345.5", "0.1", "11110.95"})) << c.name;
        EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"99.99", "0", "99.99"})) << c.name;
        EXPECT_EQ(storedPrices(f, "A-2"), (QStringList{"1", "0.5", "0.5"})) << c.name;
        EXPECT_EQ(f.priceRows(), 3) << c.name;
    }
}

TEST(PriceImport, EachPartKeepsOneRowWithTheValuesOfItsLastLine) {
    PriceFolder f;
    f.user().execute(
        "INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PRICE, DCRATE, DCPRICE) VALUES ('A-1', 'old', 5, 0, 5)");
    const Imported r = importAll(f, f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"),
                                                                         record("A 1", "1", "00", "00"),
                                                                         record("A-1", "20", "00", "10")})));
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(f.value("SELECT COUNT(*) FROM PARTPRICE WHERE PARTNO = 'A-1'").toInt(), 1);
    EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"20", "0.1", "18"}));
    // "A 1" is stored as "A1": blanks are no part of a part number
    EXPECT_EQ(storedPrices(f, "A1"), (QStringList{"1", "0", "1"}));
}

TEST(PriceImport, NamesComeFromTheCatalogueInAllEightLanguages) {
    PriceFolder f;
    importAll(f, f.writeFile("prices.txt", priceFile({record("281132B000", "10", "00", "00"),
                                                      record("281133C000", "10", "00", "00"),
                                                      record("UNKNOWN-1", "10", "00", "00")})));
    const QString names = "SELECT PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, PNAMEJP, PNAMECH, PNAMERU "
                          "FROM PARTPRICE WHERE PARTNO = ?1";
    auto known = f.user().query(names, {"281132B000"});
    ASSERT_TRUE(known.next());
    const QStringList expected{"Air cleaner filter", "에어 클리너 필터", "Luftfilter",
                               "Filtre à air",       "Filtro de aire",   "エアクリーナーフィルター",
                               "空气滤清器",         "Воздушный фильтр"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(known.field(i), expected[i]) << i;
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
    EXPECT_EQ(r.lines, 4);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(f.priceRows(), 2);
    EXPECT_EQ(f.value("SELECT COUNT(*) FROM PARTPRICE WHERE PARTNO = ''").toInt(), 0);
}

TEST(PriceImport, AFailingLineEndsTheImportKeepingTheLinesBeforeItAndTheOldRowOfItsPart) {
    PriceFolder f;
    f.user().execute("INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('BAD', 7, 0, 7)");
    f.user().executeScript("CREATE TRIGGER refuse BEFORE INSERT ON PARTPRICE WHEN NEW.PARTNO = 'BAD' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    const Imported r = importAll(f, f.writeFile("prices.txt", priceFile({record("A-1", "10", "00", "00"),
                                                                         record("BAD", "20", "00", "00"),
                                                                         record("A-2", "30", "00", "00")})));
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.error.contains("refused by the test")) << qPrintable(r.error);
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
        PriceImport import(f.user(), *f.s.g_DbCatalog);
        ASSERT_TRUE(import.open(path));
        ASSERT_TRUE(import.importNext());
        import.commit();
        EXPECT_DOUBLE_EQ(import.progress(), 0.5);
        ASSERT_TRUE(import.importNext());
        EXPECT_DOUBLE_EQ(import.progress(), 1.0);
        EXPECT_FALSE(import.importNext());
        // gone without finish(): the second line was never stored
    }
    EXPECT_EQ(storedPrices(f, "A-1"), (QStringList{"10", "0", "10"}));
    EXPECT_EQ(storedPrices(f, "A-2"), QStringList{});
    EXPECT_FALSE(f.user().inTransaction());
}

TEST(PriceImport, AFileThatCannotBeOpenedSaysWhy) {
    PriceFolder f;
    PriceImport import(f.user(), *f.s.g_DbCatalog);
    EXPECT_FALSE(import.open(f.app.file("missing.txt")));
    EXPECT_FALSE(import.error().isEmpty());
    EXPECT_FALSE(import.importNext());
}
