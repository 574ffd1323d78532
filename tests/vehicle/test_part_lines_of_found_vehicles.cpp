// The part lines of the vehicles the VIN path finds on the demo data, checked against a plain
// reading of the applicability rules (every field read as a text), and the texts outside ASCII
// that the byte-wise comparisons of the match must treat as texts.

#include "VehicleTestSupport.h"

#include "PartLineReference.h"
#include "core/Applicability.h"
#include "core/GroupMatch.h"

#include <QStringList>

using namespace vehtest;

namespace {

// The applicability rules of a detail line, written out plainly.
QStringList referenceLines(core::AppState& s) {
    const auto& car = s.car;
    platform::SqlParams params;
    QString sql = "SELECT * FROM MDBCDMPF";
    // With tag 5 the lines are picked by catalogue number and no date is looked at; with another
    // tag the production date decides. Its window includes both ends, and an empty end is open.
    // The dates compare as texts, which works for fixed-width ones like 20200101.
    if (car.i_VinTag == "5") {
        sql += " WHERE CDBPNO = ?1";
        params.push_back(car.i_BPCNo);
    } else {
        sql += " WHERE (CDEFIN = '' OR CDEFIN <= ?1) AND (CDEFOT = '' OR CDEFOT >= ?1)";
        params.push_back(car.i_PDate);
    }
    for (int k = 1; k <= 10; ++k) {
        if (car.i_VinUCC[size_t(k)].isEmpty()) continue;
        params.push_back(car.i_VinUCC[size_t(k)]);
        // The code is pushed before this line, so params.size() is its placeholder number: with ?1
        // taken, a first code in class 3 gives CDUC03 = ?2. An empty column fits whatever code the
        // vehicle has.
        sql += QString(" AND (CDUC%1 = '' OR CDUC%1 = ?%2)").arg(k, 2, 10, QChar('0')).arg(params.size());
    }
    // printf pads the key to three characters, so "2" comes before "10"; as plain text, for kind
    // P, "10" comes first. CDOPCT must descend within a group and key, since the count rule below
    // measures a line against the one kept before it.
    sql += car.i_PKGb == "P"
               ? " ORDER BY CDGRNO, CDKEY1, CDOPCT DESC, CDKEY2, CDKEY3"
               : " ORDER BY CDGRNO, printf('%3s', CDKEY1) COLLATE NOCASE, CDOPCT DESC, CDKEY2, CDKEY3";
    // For a string framed by stars this is one less than the number of codes: "*A*B*" splits into
    // four parts and gives 4 - 1 - 2 = 1. The conditions therefore count from 22 codes on; with
    // fewer they are not read.
    const bool optionRule = !car.i_OptStr.isEmpty() && car.i_OptStr.split('*').size() - 1 - 2 > 20;
    auto has = [&](const QString& code) { return car.i_OptStr.contains("*" + code + "*"); };
    QStringList out;
    QString lastGroup, lastKey1, lastOpct;
    bool haveLast = false;
    auto rs = s.pcDb().query(sql, params);
    while (rs.next()) {
        if (!car.i_DT.isEmpty() && !rs.field("CDUCDT").isEmpty() && rs.field("CDUCDT") != car.i_DT) continue;
        if (!car.i_WT.isEmpty() && !rs.field("CDUCWT").isEmpty() && rs.field("CDUCWT") != car.i_WT) continue;
        const QString colours = rs.field("CDKYCL").trimmed();
        // A colour key restricts only a vehicle with at least one known colour. It is cut every
        // three characters, and one matching piece is enough.
        if (!colours.isEmpty() && !(car.i_ExColor.isEmpty() && car.i_InColor.isEmpty())) {
            bool any = false;
            for (int i = 0; i < colours.size() && !any; i += 3) {
                const QString piece = colours.mid(i, 3).trimmed();
                any = piece == car.i_ExColor || piece == car.i_InColor;
            }
            if (!any) continue;
        }
        const QString group = rs.field("CDGRNO"), key1 = rs.field("CDKEY1"), opct = rs.field("CDOPCT");
        if (optionRule) {
            QStringList required, excluded, anyOf;
            for (int i = 1; i <= 30; ++i) {
                QString cond = rs.field(QString("CDOP%1").arg(i, 2, 10, QChar('0')));
                if (cond.isEmpty()) break;
                // A minus excludes and the rest is required, except that for a T host the plus
                // conditions on nation codes go together into anyOf, where one match will do. The
                // nation test strips the plus from a copy, because remove() changes cond itself
                // and the next branch still has to see the sign.
                if (cond.startsWith('-'))
                    excluded << cond.remove('-');
                else if (car.i_TPGB != "T")
                    required << cond.remove('+');
                else if (cond.startsWith('+') && s.nationCodeSet.value(QString(cond).remove('+')) == "O")
                    anyOf << cond.remove('+');
                else if (cond.startsWith('+'))
                    required << cond.remove('+');
                else
                    required << cond; // a plain condition of a "T" host stands as it is
            }
            // any_of over an empty list is false, so a line without nation conditions needs the
            // isEmpty() test to pass.
            bool fits = std::all_of(required.begin(), required.end(), has) &&
                        std::none_of(excluded.begin(), excluded.end(), has) &&
                        (anyOf.isEmpty() || std::any_of(anyOf.begin(), anyOf.end(), has));
            if (!fits) continue;
            // Within one group and first key only the highest fitting count stays: after a kept
            // "03" a "02" is dropped, but a second "03" is kept. Lines that do not fit were
            // skipped above and do not set the mark.
            if (haveLast && group == lastGroup && key1 == lastKey1 && opct < lastOpct) continue;
            lastOpct = opct;
        }
        out << QStringList{group, key1, rs.field("CDKEY2"), rs.field("CDKEY3"), rs.field("CDPTNO")}.join('|');
        lastGroup = group;
        lastKey1 = key1;
        haveLast = true;
    }
    out.sort();
    return out;
}

template <class Map> QStringList sortedKeys(const Map& map) {
    QStringList keys = map.keys();
    keys.sort();
    return keys;
}

} // namespace

TEST(PartLinesOfFoundVehicles, AgreeWithThePlainRules) {
    const char* paths[] = {
        "domestic", "domestic, few options", "5_VIN before D_VIN",     "overseas plant (tag 5)",
        "export",   "export, few options",   "export, area by nation", "later catalogue"};
    // Counted so that the comparisons cannot succeed on nothing: they would also agree if no run
    // had reached the option rule or a plus condition.
    int withOptionRule = 0, withAnyOf = 0;
    for (const char* path : paths) {
        for (const char* host : {"", "T", "P"}) {
            SCOPED_TRACE(std::string(path) + " host " + host);
            DemoFinder f;
            ASSERT_TRUE(f.ready());
            f.finder->cboUGrType->setCurrentIndex(0);
            f.finder->FindVin(DemoData::instance().sampleVin(path));
            ASSERT_FALSE(f.s.car.i_BPCNo.isEmpty());
            // The host kind is replaced only after FindVin() has filled the vehicle, and the match
            // is then run for the changed one; an empty host keeps what the VIN gave.
            if (*host) f.s.car.i_TPGB = host; // the option rules of both kinds of catalogue
            core::GetMatchParts(f.s);
            const QStringList expected = referenceLines(f.s);
            EXPECT_EQ(sortedKeys(f.s.partLineMap), expected);
            QStringList groups;
            for (const QString& k : expected)
                groups << k.section('|', 0, 0);
            groups.removeDuplicates();
            groups.sort();
            EXPECT_EQ(sortedKeys(f.s.partLineGroupMap), groups);
            if (core::OptionCodeCount(f.s.car.i_OptStr) >= 20) ++withOptionRule;
            if (QString(host) == "T") {
                auto rs = f.s.pcDb().query("SELECT COUNT(*) FROM MDBCDMPF WHERE CDOP01 LIKE '+%'");
                withAnyOf += rs.next() && rs.field(0).toInt() > 0;
            }
        }
    }
    EXPECT_GT(withOptionRule, 0) << "the demo data exercise the option rule";
    EXPECT_GT(withAnyOf, 0) << "and conditions on nation codes";
}

// The option-count rule over the lines sorted after the query gives what it gives over the lines
// in the database's ORDER BY, for every sample vehicle, host kind and kind of catalogue key.
TEST(PartLinesOfFoundVehicles, SortedAfterTheQueryAsInTheDatabasesOrder) {
    const QStringList paths = DemoData::instance().samplePaths();
    ASSERT_FALSE(paths.isEmpty());
    int withOptionRule = 0, withDroppedLines = 0;
    for (const QString& path : paths) {
        for (const char* host : {"", "T", "P"}) {
            for (const char* keyKind : {"", "K", "P"}) {
                SCOPED_TRACE(path.toStdString() + " host " + host + " key kind " + keyKind);
                DemoFinder f;
                ASSERT_TRUE(f.ready());
                f.finder->cboUGrType->setCurrentIndex(0);
                f.finder->FindVin(DemoData::instance().sampleVin(path));
                if (f.s.car.i_BPCNo.isEmpty() || !core::DetailDatabaseIsTheVehicles(f.s)) continue;
                if (*host) f.s.car.i_TPGB = host;
                if (*keyKind) f.s.car.i_PKGb = keyKind;
                core::GetMatchParts(f.s);
                const testsupport::PartLinesFound expected = testsupport::PartLinesInDatabaseOrder(f.s);
                EXPECT_EQ(testsupport::PartLinesOf(f.s), expected);
                if (!core::BuildPartLineQuery(f.s.car).readsConditions) continue;
                ++withOptionRule;
                // lines dropped by the rule alone: the fitting lines without it are more
                core::CurrentVehicle car = f.s.car;
                core::LineFit fit(car, f.s.nationCodeSet);
                const core::PartLineQuery q = core::BuildPartLineQuery(car);
                auto rs = f.s.pcDb().query(q.sql, q.params);
                qsizetype fitting = 0;
                while (rs.next()) {
                    core::DetailLine line;
                    // Fields are taken by position: these nine must stand in the order of the
                    // query's columns 0 to 8, and condition i follows in column 9 + i. Each line
                    // is filled and judged within its own row, so no view is used after the cursor
                    // has moved on.
                    QByteArrayView* fields[] = {&line.group,  &line.key1,      &line.key2,
                                                &line.key3,   &line.partNo,    &line.driveType,
                                                &line.weight, &line.colourKey, &line.optionCount};
                    for (int c = 0; c < 9; ++c)
                        *fields[c] = rs.fieldView(c);
                    for (int i = 0; i < core::kLineConditions; ++i) {
                        line.conditions[size_t(i)] = rs.fieldView(9 + i);
                        if (line.conditions[size_t(i)].isEmpty()) break;
                    }
                    fitting += fit.fits(line);
                }
                // expected.lines already lacks what the count rule dropped: if 12 lines fit and 10
                // are expected, two were dropped and the run counts once.
                withDroppedLines += fitting > expected.lines.size();
            }
        }
    }
    EXPECT_GT(withOptionRule, 0) << "the demo data exercise the option rule";
    EXPECT_GT(withDroppedLines, 0) << "and lines that it drops";
}

// Colour keys and option codes outside ASCII are cut and compared as texts, not as bytes.
TEST(PartLinesOfFoundVehicles, TextsOutsideAsciiCompareAsTexts) {
    testsupport::TempFolder dir;
    QStringList cols{"CDBPNO", "CDGRNO", "CDKEY1", "CDKEY2", "CDKEY3", "CDPTNO",
                     "CDEFIN", "CDEFOT", "CDUCDT", "CDUCWT", "CDKYCL", "CDOPCT"};
    for (int i = 1; i <= 10; ++i)
        cols << QString("CDUC%1").arg(i, 2, 10, QChar('0'));
    for (int i = 1; i <= 30; ++i)
        cols << QString("CDOP%1").arg(i, 2, 10, QChar('0'));
    // join() puts type and default between the names, and the last column gets them from the text
    // after it. The default matters: a column left out of the INSERT below holds '' and not NULL,
    // so comparisons with '' let the line through.
    auto db = testsupport::makeDatabase(dir.file("K10.mdb"), "CREATE TABLE MDBCDMPF (" +
                                                                 cols.join(" TEXT DEFAULT '', ") +
                                                                 " TEXT DEFAULT '');");
    // ÄB1WAW shows the difference: as text it is cut into ÄB1 and WAW, but Ä takes two bytes in
    // UTF-8, so cutting every three bytes would give ÄB, 1WA and W and miss the colour.
    struct Line {
        const char* part;
        const char* colours;
        const char* option;
    } lines[] = {
        {"P1", "ÄB1WAW", ""}, // the second colour of the key is the exterior one
        {"P2", "ÄÖÜNKA", ""}, // neither colour
        {"P3", "\u00A0", ""}, // a key of white space is no key
        {"P4", "", "Ö12"},    // a required code outside ASCII, in the option string
        {"P5", "", "-Ö12"},   // the same code excluded
        {"P6", "", "Ö13"},    // a code the vehicle lacks
    };
    // The lines share group and first key and have no option count, so the count rule drops none
    // of them; each stays or goes by its own colour key and condition.
    for (const Line& l : lines)
        db->execute(
            "INSERT INTO MDBCDMPF (CDBPNO, CDGRNO, CDKEY1, CDPTNO, CDKYCL, CDOP01) VALUES ('K10', '11010', "
            "'1', ?1, ?2, ?3)",
            {QString::fromUtf8(l.part), QString::fromUtf8(l.colours), QString::fromUtf8(l.option)});
    core::AppState s;
    s.g_DbPC = std::move(db);
    s.pcCatalog = "K10";
    s.car.i_BPCNo = "K10";
    s.car.i_PDate = "20200101";
    s.car.i_PKGb = "K";
    s.car.i_TPGB = "P";
    s.car.i_ExColor = "WAW";
    QString options = "*";
    // 22 codes here and three more below make 25, enough for the conditions to be read; by the
    // plain rules P5 and P6 would pass with a short string.
    for (int i = 1; i <= 22; ++i)
        options += QString("O%1*").arg(i, 3, 10, QChar('0'));
    s.car.i_OptStr = options + QString::fromUtf8("Ö12*K01*B20*");
    core::GetMatchParts(s);
    EXPECT_EQ(sortedKeys(s.partLineMap), (QStringList{"11010|1|||P1", "11010|1|||P3", "11010|1|||P4"}));

    // a colour piece of three characters that are not ASCII is one colour code
    s.car.i_ExColor = QString::fromUtf8("ÄÖÜ");
    // Now P2 fits by its first piece ÄÖÜ, and P1 has no matching piece left. The second run must
    // also clear the result of the first, or P1 would still be in the map.
    core::GetMatchParts(s);
    EXPECT_TRUE(s.partLineMap.contains("11010|1|||P2"));
    EXPECT_FALSE(s.partLineMap.contains("11010|1|||P1"));
}

TEST(PartLinesOfFoundVehicles, FieldViewsReadTheStoredText) {
    testsupport::TempFolder dir;
    auto db = testsupport::makeDatabase(dir.file("v.mdb"),
                                        "CREATE TABLE T (A TEXT, B INTEGER, C TEXT);"
                                        "INSERT INTO T VALUES ('Öl 1', 42, NULL), ('', 7, 'x');");
    auto rs = db->query("SELECT A, B, C FROM T ORDER BY B DESC");
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.fieldView(0), QByteArrayView(QString::fromUtf8("Öl 1").toUtf8()));
    // A view holds text whatever the column type: the integer 42 reads as its two digits, and both
    // NULL and '' read as empty, so a view does not tell those two apart.
    EXPECT_EQ(rs.fieldView(1), QByteArrayView("42"));
    EXPECT_TRUE(rs.fieldView(2).isEmpty());
    ASSERT_TRUE(rs.next());
    EXPECT_TRUE(rs.fieldView(0).isEmpty());
    EXPECT_EQ(rs.fieldView(2), QByteArrayView("x"));
    EXPECT_FALSE(rs.next());
    // Once next() has returned false there is no row, and reading must throw instead of handing
    // out a view of the last one.
    EXPECT_THROW(rs.fieldView(0), platform::DbError);
}
