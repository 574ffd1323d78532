#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Raised by every database operation that fails; the text names the file and the engine's reason.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

using SqlParams = std::vector<QVariant>;

class Database;
class Recordset;

// A field of the current row of a recordset as a statement's value: bound as the database holds
// it, without a conversion to a text of ours and back (statements fed by a query, as an import's
// inserts). The recordset must stay on that row until the statement has run.
struct SqlField {
    const Recordset* rs = nullptr;
    int index = 0;
};

// A forward cursor over the rows of one query. Fields are read by name (case-insensitive) or by
// position; NULL reads as the empty text. The cursor starts before the first row: call next().
class Recordset {
public:
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    bool next();
    bool atEnd() const { return m_done; }

    int columnCount() const;
    QString columnName(int index) const;
    int columnIndex(const QString& name) const; // -1 when the query has no such column

    QString field(const QString& name) const;
    QString field(int index) const;
    // The field's text as the database holds it (UTF-8; a number as SQLite writes it; NULL and an
    // empty text both empty), without a copy: valid until next() or another read of this field.
    // For loops over many rows that only compare.
    QByteArrayView fieldView(int index) const;
    // The field's storage class as the database holds it. Read it before fieldView() or field()
    // of the same field, which may convert the value.
    enum class FieldType { Null, Integer, Float, Text, Blob };
    FieldType fieldType(int index) const;
    // A number field; a text is read as a number (blanks around it ignored, 0 when it is none).
    qint64 fieldInt(const QString& name) const;
    qint64 fieldInt(int index) const;
    double fieldDouble(const QString& name) const;
    double fieldDouble(int index) const;
    bool isNull(const QString& name) const;
    QVariant value(int index) const;

    struct Cached;

private:
    friend class Database;
    friend class Statement;
    void* rawValue(int index) const; // the engine's value of a field of the current row
    Recordset(Database* db, Cached* stmt);
    int requireColumn(const QString& name) const;
    void release();

    Database* m_db = nullptr;
    Cached* m_stmt = nullptr;
    bool m_done = false;
    bool m_started = false;
};

// The LIKE pattern (with "\" as escape) of a text the user typed, for "foldcase(NAME) LIKE ?1
// ESCAPE '\'": case-folded, "%", "_" and "\" escaped, the user's "*" turned into "%" (any run of
// characters); every other character matches itself.
QString LikePattern(const QString& typed);

// One SQLite database file. Values always travel as bound parameters; identifiers that are
// pasted into SQL text must first pass checkIdentifier().
//
// Every connection has the SQL function foldcase(text): the text case-folded for every script,
// for matches without regard to case beyond ASCII: "foldcase(NAME) LIKE ?1 ESCAPE '\\'" with a
// pattern that was folded the same way.
class Database {
public:
    // Opens an existing database. Fails with a clear DbError for a missing file or a file that is
    // not an SQLite database.
    static std::unique_ptr<Database> open(const QString& path, bool readOnly = false);
    // Opens a database that nobody changes while it is open (the shipped label texts): read-only
    // and without file locks, so a look-up costs no system calls.
    static std::unique_ptr<Database> openUnchanging(const QString& path);
    // Creates a new, empty database (the file must not exist yet).
    static std::unique_ptr<Database> create(const QString& path);
    // Opens a file that comes from outside (one the user chose) to read it as untrusted data:
    // read-only; its schema may call no function that is not harmless and its views and triggers
    // do not run (trusted_schema off, views and triggers disabled); no text or blob of more than
    // `maxValueBytes` is read (such a read fails).
    static std::unique_ptr<Database> openUntrusted(const QString& path, int maxValueBytes);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }

    Recordset query(const QString& sql, const SqlParams& params = {});
    // Runs a statement and returns the number of rows it changed.
    int execute(const QString& sql, const SqlParams& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const SqlParams& params = {});

    // Schema questions; names compare without regard to case.
    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    // The collation the column declares ("BINARY" when it names none, e.g. "NOCASE"), as its
    // comparisons and ORDER BY use it; empty when the table has no such column.
    QString columnCollation(const QString& table, const QString& column);
    // Index names belong to their table, as in the catalogue's original databases; SQLite's are
    // global to the file, so an index `name` of `table` is stored as "<table>_<name>".
    // indexes() lists the indexes created by statements (never SQLite's automatic ones) by name.
    QStringList indexes(const QString& table);
    void createIndex(const QString& table, const QString& name, const QStringList& columns,
                     bool unique = false);
    void dropIndex(const QString& table, const QString& name);
    // columnDefinition is the type and constraints, e.g. "TEXT NOT NULL DEFAULT ''".
    void addColumn(const QString& table, const QString& column, const QString& columnDefinition);

    bool inTransaction() const;

    // What a name of the schema is: "table" (a table of its own), "view", "virtual" (a table of a
    // module), "shadow" (a module's own table); empty when there is none. Names compare without
    // regard to case.
    QString tableKind(const QString& name);
    // True when a column of the table is computed (a generated column) rather than stored.
    bool hasGeneratedColumns(const QString& table);

    // Stops what runs on this connection while `stop` returns true: the engine asks it every few
    // thousand steps of a statement, and a statement it stops fails with a DbError. For reads
    // that must end in time (a deadline) or on the user's cancel. An empty function removes it.
    void setInterrupt(std::function<bool()> stop);

    // Throws unless the text is a plain SQL identifier (letters, digits, underscore; not starting
    // with a digit). Returns it unchanged for use in SQL text.
    static const QString& checkIdentifier(const QString& name);
    // Throws unless the value is one of the allowed ones (compared exactly).
    static const QString& checkOneOf(const QString& value, const QStringList& allowed, const char* what);

    QString errorText() const;

private:
    friend class Recordset;
    friend class Transaction;
    friend class Statement;
    Database(sqlite3* handle, const QString& path);
    static std::unique_ptr<Database> openWith(const QString& path, const QByteArray& name, int flags,
                                              int untrustedValueBytes = 0);
    static int progressHandler(void* self);
    Recordset::Cached* prepare(const QString& sql, const SqlParams& params);
    Recordset::Cached* compile(const QString& sql);
    void bindAll(Recordset::Cached* stmt, const SqlParams& params);
    void giveBack(Recordset::Cached* stmt);
    int step(Recordset::Cached* stmt);
    [[noreturn]] void fail(const QString& what) const;

    sqlite3* m_db = nullptr;
    QString m_path;
    QHash<QString, Recordset::Cached*> m_cache; // idle prepared statements by SQL text
    QSet<Recordset::Cached*> m_outstanding;     // one-off statements held by live recordsets
    QSet<Recordset::Cached*> m_held;            // the statements of Statement objects
    std::function<bool()> m_stop;
};

// One statement prepared once and run many times, for loops over many rows (an import): a run
// binds its values and steps, without looking its text up among the database's statements. The
// Statement must outlive the recordsets it returns, and only one of them may be read at a time.
class Statement {
public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Recordset query(const SqlParams& params = {});
    // Runs it and returns the number of rows it changed.
    int execute(const SqlParams& params = {});

private:
    void arm(const SqlParams& params);

    Database& m_db;
    Recordset::Cached* m_stmt = nullptr;
};

// Runs a group of changes as one unit: committed by commit(), rolled back when it goes out of
// scope without one. Nested use becomes a savepoint.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    QString m_savepoint;
    bool m_open = true;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::SqlField)
