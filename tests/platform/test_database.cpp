/*
 * Runs the SQLite-backed Database class against real files, from opening them to transactions,
 * schema questions and held statements. Each test makes its own TempFolder and declares it before
 * the database, so the database is destroyed first and no test sees another's rows. Rows are read
 * through a Recordset that starts before the first row, so next() has to succeed before a field is
 * read. Refused work is expected to surface as DbError, and several tests then check that the data
 * or the statement is still usable.
 */
#include "TestSupport.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

using platform::Database;
using platform::DbError;
using platform::Transaction;
using testsupport::TempFolder;

namespace {

// The first row is complete and the second has NULL in NAME and QTY, so one table serves both
// value and NULL checks. Tests count on exactly two rows and on AB123 sorting before CD456. NOCASE
// on PARTNO is what lets lookups such as 'ab123' match.
std::unique_ptr<Database> partsDb(const TempFolder& dir) {
    return testsupport::makeDatabase(
        dir.file("parts.mdb"), "CREATE TABLE PARTS (PARTNO TEXT COLLATE NOCASE, NAME TEXT, QTY INTEGER, "
                               "PRICE REAL);"
                               "INSERT INTO PARTS VALUES ('AB123', 'Filter', 2, 12.5);"
                               "INSERT INTO PARTS VALUES ('CD456', NULL, NULL, 3.0);");
}

} // namespace

TEST(Database, OpenRefusesMissingFileAndForeignFileWithClearText) {
    TempFolder dir;
    try {
        Database::open(dir.file("none.mdb"));
        FAIL() << "a missing file opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains("does not exist")) << e.what();
        EXPECT_TRUE(e.text().contains("none.mdb"));
    }
    // The literal holds a zero byte after its first 15 characters, so the length is passed
    // explicitly; a plain C string conversion would stop there. sizeof less one drops just the
    // closing terminator, leaving 46 bytes, and 100 copies make 4600. The file is thus refused for
    // its content, not for being too short.
    static const char foreign[] = "Standard Jet DB\0 this is no SQLite file at all";
    dir.write("text.mdb", QByteArray(foreign, sizeof foreign - 1).repeated(100));
    try {
        Database::open(dir.file("text.mdb"));
        FAIL() << "a foreign file opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains("not a usable database")) << e.what();
    }
}

TEST(Database, OpenRefusesTruncatedDatabase) {
    TempFolder dir;
    {
        // The inner block destroys the database before its file is read back as raw bytes.
        auto db = testsupport::makeDatabase(dir.file("full.mdb"), "CREATE TABLE T (A TEXT);");
        for (int i = 0; i < 2000; ++i)
            db->execute("INSERT INTO T VALUES (?1)", {QString(200, QChar('x'))});
    }
    const QByteArray bytes = dir.read("full.mdb");
    // An SQLite file starts with a 100-byte header. Fifty bytes keep the signature at the front
    // but not the whole header, so a check of the signature alone would not notice the damage.
    dir.write("cut.mdb", bytes.left(50));
    EXPECT_THROW(Database::open(dir.file("cut.mdb")), DbError);
}

TEST(Database, FieldsByNameCaseInsensitiveAndNullReadsEmpty) {
    TempFolder dir;
    auto db = partsDb(dir);
    auto rs = db->query("SELECT PARTNO, NAME, QTY, PRICE FROM PARTS ORDER BY PARTNO");
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.field("partno"), "AB123");
    EXPECT_EQ(rs.field("Price"), "12.5");
    EXPECT_EQ(rs.fieldInt("QTY"), 2);
    ASSERT_TRUE(rs.next());
    // A NULL reads as empty text, so isNull() is the way to tell it from a stored empty string.
    EXPECT_EQ(rs.field("NAME"), "");
    EXPECT_TRUE(rs.isNull("NAME"));
    EXPECT_EQ(rs.field("QTY"), "");
    // SQLite's own conversion of the real 3.0 to text gives "3.0"; field() is expected to give the
    // shorter "3".
    EXPECT_EQ(rs.field("PRICE"), "3");
    EXPECT_FALSE(rs.next());
    EXPECT_TRUE(rs.atEnd());
    // Past the last row there is no current row, and a read there has to throw instead of
    // repeating the last value or looking like a NULL.
    EXPECT_THROW(rs.field("PARTNO"), DbError);
}

TEST(Database, UnknownColumnIsAnErrorNotAnEmptyValue) {
    TempFolder dir;
    auto db = partsDb(dir);
    auto rs = db->query("SELECT PARTNO FROM PARTS");
    ASSERT_TRUE(rs.next());
    EXPECT_THROW(rs.field("NOSUCH"), DbError);
}

TEST(Database, ValuesAreBoundNeverPastedIntoSql) {
    TempFolder dir;
    auto db = partsDb(dir);
    // Pasted between quotes this would read PARTNO = 'x' OR '1'='1', which is true for each row,
    // and scalar() would return 1. Bound as a value it equals no PARTNO, so the result is an
    // invalid QVariant.
    const QString hostile = "x' OR '1'='1";
    EXPECT_FALSE(db->scalar("SELECT 1 FROM PARTS WHERE PARTNO = ?1", {hostile}).isValid());
    db->execute("INSERT INTO PARTS (PARTNO, NAME) VALUES (?1, ?2)", {"Q'1", "it's; DROP TABLE PARTS"});
    EXPECT_EQ(db->scalar("SELECT NAME FROM PARTS WHERE PARTNO = ?1", {"q'1"}).toString(),
              "it's; DROP TABLE PARTS");
    // SQLite treats a parameter without a value as NULL and would insert the row, so the number of
    // values has to be checked before the statement runs.
    EXPECT_THROW(db->execute("INSERT INTO PARTS (PARTNO) VALUES (?1)", {}), DbError)
        << "missing value accepted";
}

TEST(Database, TextKeysDeclaredNoCaseCompareWithoutCase) {
    TempFolder dir;
    auto db = partsDb(dir);
    // The query names no collation; the comparison takes NOCASE from the column's declaration.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PARTS WHERE PARTNO = ?1", {"ab123"}).toInt(), 1);
}

TEST(Database, StatementReusedWhileAnotherCursorOnItIsOpen) {
    TempFolder dir;
    auto db = partsDb(dir);
    const QString sql = "SELECT PARTNO FROM PARTS ORDER BY PARTNO";
    // This cursor stays open to the end of the test. The inner cursor must have a position of its
    // own: if both shared one SQLite statement, starting or closing the inner one would disturb
    // the outer, which could not go on to CD456.
    auto outer = db->query(sql);
    ASSERT_TRUE(outer.next());
    {
        auto inner = db->query(sql); // the same text while the first cursor is still open
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.field(0), "AB123");
    }
    ASSERT_TRUE(outer.next());
    EXPECT_EQ(outer.field(0), "CD456");
    auto again = db->query(sql);
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.field(0), "AB123") << "a cached statement was not reset";
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    TempFolder dir;
    auto db = partsDb(dir);
    {
        // Leaving the block without commit() makes the destructor undo the delete, so both rows
        // are back.
        Transaction tx(*db);
        db->execute("DELETE FROM PARTS");
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PARTS").toInt(), 2);
    try {
        // The first insert succeeds and the second throws, so commit() is skipped. Unwinding
        // destroys tx before the handler is entered, which takes the row 'NEW' out again.
        Transaction tx(*db);
        db->execute("INSERT INTO PARTS (PARTNO) VALUES ('NEW')");
        db->execute("INSERT INTO NOSUCH VALUES (1)");
        tx.commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PARTS").toInt(), 2) << "half of a failed change was kept";
    {
        // SQLite refuses a BEGIN inside an open transaction, so the nested object needs another
        // way to undo its own part. Two rows plus 'A' make 3; a count of 4 would mean 'B' was
        // kept, and 2 that 'A' was lost with it.
        Transaction outer(*db);
        db->execute("INSERT INTO PARTS (PARTNO) VALUES ('A')");
        {
            Transaction inner(*db);
            db->execute("INSERT INTO PARTS (PARTNO) VALUES ('B')");
        }
        outer.commit();
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PARTS").toInt(), 3) << "the inner part should roll back alone";
}

TEST(Database, SchemaQuestionsIgnoreCaseAndSkipAutomaticIndexes) {
    TempFolder dir;
    // A TEXT primary key and a UNIQUE column each make SQLite build an index by itself. DROP INDEX
    // refuses those, so indexes() leaves them out and a caller can drop whatever it lists.
    auto db = testsupport::makeDatabase(dir.file("s.mdb"),
                                        "CREATE TABLE MEMO (ID TEXT PRIMARY KEY, D TEXT UNIQUE, M TEXT);");
    EXPECT_TRUE(db->hasTable("memo"));
    EXPECT_FALSE(db->hasTable("MEMOS"));
    EXPECT_TRUE(db->hasColumn("Memo", "m"));
    EXPECT_FALSE(db->hasColumn("MEMO", "X"));
    EXPECT_TRUE(db->indexes("MEMO").isEmpty()) << db->indexes("MEMO").join(",").toStdString();
    db->createIndex("MEMO", "IdxDate", {"D"});
    EXPECT_EQ(db->indexes("MEMO"), QStringList{"IdxDate"});
    db->dropIndex("MEMO", "IdxDate");
    EXPECT_TRUE(db->indexes("MEMO").isEmpty());
    db->addColumn("MEMO", "EXTRA", "TEXT DEFAULT ''");
    EXPECT_TRUE(db->hasColumn("MEMO", "EXTRA"));
}

TEST(Database, ColumnCollationsAndStorageClasses) {
    TempFolder dir;
    auto db = testsupport::makeDatabase(
        dir.file("c.mdb"), "CREATE TABLE T (A TEXT COLLATE nocase, B TEXT, C TEXT COLLATE RTRIM, "
                           "N NUMERIC, D);"
                           "INSERT INTO T VALUES ('x', NULL, x'00', '12', 1.5);"
                           "INSERT INTO T VALUES ('y', 1.5, '', 'z', 2);");
    // The name comes back in capitals although it was declared as nocase, and a column without a
    // COLLATE clause reports BINARY. An unknown column or table gives an empty name, not an
    // exception.
    EXPECT_EQ(db->columnCollation("t", "a"), "NOCASE");
    EXPECT_EQ(db->columnCollation("T", "B"), "BINARY");
    EXPECT_EQ(db->columnCollation("T", "C"), "RTRIM");
    EXPECT_TRUE(db->columnCollation("T", "X").isEmpty());
    EXPECT_TRUE(db->columnCollation("NONE", "A").isEmpty());
    using Type = platform::Recordset::FieldType;
    auto rs = db->query("SELECT A, B, C, N, D FROM T ORDER BY A");
    ASSERT_TRUE(rs.next());
    // fieldType() reports how the value in the current row is stored, not the declared column
    // type. The text '12' becomes an integer in the NUMERIC column while 'z' stays text, and
    // column D, declared without a type, keeps 1.5 and 2 as they were given.
    EXPECT_EQ(rs.fieldType(0), Type::Text);
    EXPECT_EQ(rs.fieldType(1), Type::Null);
    EXPECT_EQ(rs.fieldType(2), Type::Blob);
    EXPECT_EQ(rs.fieldType(3), Type::Integer) << "a number text in a NUMERIC column is a number";
    EXPECT_EQ(rs.fieldType(4), Type::Float);
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.fieldType(1), Type::Text) << "a TEXT column turns a number into a text";
    EXPECT_EQ(rs.fieldType(3), Type::Text);
    EXPECT_EQ(rs.fieldType(4), Type::Integer);
}

TEST(Database, IdentifiersFromDataAreChecked) {
    // Table and column names cannot be bound as parameters, so they have to pass this check before
    // they become part of the SQL. Empty names, a leading digit, blanks, quotes and punctuation
    // are all refused.
    for (const char* bad : {"", "1ABC", "A B", "A;DROP", "A'", "LBL\"KR", "x--"}) {
        EXPECT_THROW(Database::checkIdentifier(bad), DbError) << bad;
    }
    EXPECT_EQ(Database::checkIdentifier("LBLKR"), "LBLKR");
    EXPECT_THROW(Database::checkOneOf("XX", {"KR", "EG"}, "language"), DbError);
    TempFolder dir;
    auto db = partsDb(dir);
    EXPECT_THROW(db->addColumn("PARTS; DROP TABLE PARTS", "X", "TEXT"), DbError);
    EXPECT_TRUE(db->hasTable("PARTS"));
}

TEST(Database, RecordsetOutlivingItsDatabaseFailsCleanly) {
    TempFolder dir;
    auto db = partsDb(dir);
    auto cached = db->query("SELECT PARTNO FROM PARTS");
    auto first = db->query("SELECT NAME FROM PARTS");
    auto oneOff = db->query("SELECT NAME FROM PARTS"); // the same text while the first is open
    ASSERT_TRUE(cached.next());
    // The cursors outlive the connection here: one stands on a row, two have not been stepped.
    // They must notice the loss and throw instead of touching a closed database, and their own
    // destructors also run after this point.
    db.reset();
    EXPECT_THROW(cached.next(), DbError);
    EXPECT_THROW(oneOff.next(), DbError);
}

TEST(Database, FoldCaseMatchesWithoutRegardToCaseInEveryScript) {
    TempFolder dir;
    auto db = testsupport::makeDatabase(dir.file("names.mdb"),
                                        "CREATE TABLE N (NAME TEXT);"
                                        "INSERT INTO N VALUES ('Räder'), ('ДВИГАТЕЛЬ'), ('Engine'), (NULL);");
    // SQLite's built-in LIKE and NOCASE fold ASCII letters only, so foldcase() has to cover the
    // other scripts. The ß has to stay as it is, not turn into ss.
    EXPECT_EQ(db->scalar("SELECT foldcase('ÄÖÜ Straße ΣΑ')").toString(), QString::fromUtf8("äöü straße σα"));
    EXPECT_TRUE(db->scalar("SELECT foldcase(NULL) IS NULL").toBool());
    const std::pair<const char*, const char*> cases[] = {
        {"%RÄD%", "Räder"}, {"%двиг%", "ДВИГАТЕЛЬ"}, {"engine", "Engine"}};
    for (const auto& [pattern, name] : cases) {
        // Both sides are folded, so neither the pattern nor the stored name needs a given case.
        // The row with a NULL name never matches, because foldcase(NULL) is NULL.
        auto rs = db->query("SELECT NAME FROM N WHERE foldcase(NAME) LIKE foldcase(?1)",
                            {QString::fromUtf8(pattern)});
        ASSERT_TRUE(rs.next()) << pattern;
        EXPECT_EQ(rs.field(0), QString::fromUtf8(name));
        EXPECT_FALSE(rs.next());
    }
}

TEST(Database, AHeldStatementRunsAgainWithNewValuesAndCopiesFieldsAsStored) {
    TempFolder dir;
    auto db = partsDb(dir);
    platform::Statement insert(*db, "INSERT INTO PARTS (PARTNO, NAME, QTY, PRICE) VALUES (?1, ?2, ?3, ?4)");
    platform::Statement find(*db, "SELECT NAME, QTY, PRICE FROM PARTS WHERE PARTNO = ?1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(insert.execute({QString("N%1").arg(i), "name", i, 1.5}), 1);
    {
        // the fields of one row go into another as the database holds them: text, whole number, real
        platform::Recordset rs = find.query({"AB123"});
        ASSERT_TRUE(rs.next());
        // Each SqlField points at the open recordset and names a column by index, so rs must stay
        // alive and on its row until execute() returns.
        insert.execute({"COPY", QVariant::fromValue(platform::SqlField{&rs, 0}),
                        QVariant::fromValue(platform::SqlField{&rs, 1}),
                        QVariant::fromValue(platform::SqlField{&rs, 2})});
        // A held statement has one cursor, and rs is still using it. Running it again would pull
        // the row away from rs, so the second query is refused until rs is gone.
        EXPECT_THROW(find.query({"N1"}), DbError) << "one reader at a time";
    }
    auto copy = db->query("SELECT NAME, typeof(QTY), PRICE FROM PARTS WHERE PARTNO = 'COPY'");
    ASSERT_TRUE(copy.next());
    EXPECT_EQ(copy.field(0), "Filter");
    EXPECT_EQ(copy.field(1), "integer");
    EXPECT_DOUBLE_EQ(copy.fieldDouble("PRICE"), 12.5);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PARTS WHERE PARTNO LIKE 'N%'").toInt(), 3);
    EXPECT_THROW(insert.execute({"too few"}), DbError);
    EXPECT_EQ(insert.execute({"AFTER", "name", 1, 1.0}), 1) << "a refused run leaves it usable";
}

TEST(Database, AHeldStatementOutlivingItsDatabaseFailsCleanly) {
    TempFolder dir;
    auto db = partsDb(dir);
    // Held by pointer so that the test can destroy it at a chosen moment, after the database.
    auto statement = std::make_unique<platform::Statement>(*db, "SELECT NAME FROM PARTS");
    db.reset();
    EXPECT_THROW(statement->query(), DbError);
    statement.reset(); // no double free (the sanitizers watch)
}
