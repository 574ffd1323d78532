/*
 * Wraps SQLite connections, prepared statements and result rows, and reports failed statements as
 * DbError. A query takes an idle compiled statement from the connection's cache or compiles one,
 * binds the values and passes it to a Recordset, which steps through the rows and gives the
 * statement back when released. The connection tracks what it compiled in m_cache, m_outstanding
 * (one-offs in use) and m_held (owned by a Statement). If it closes first, it finalizes them and
 * clears owner, which tells surviving Recordsets and Statements that the connection is gone.
 * Transaction builds on execute and nests through savepoints.
 */
#include "Database.h"

#include "platform/GridFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <sqlite3.h>

namespace platform {

// A compiled statement with the marks that decide who frees it: the Database frees cached ones, a
// Statement those it holds, and giveBack the rest. A null owner means that the database has closed
// and stmt is already finalized.
struct Recordset::Cached {
    sqlite3_stmt* stmt = nullptr;
    QString sql;
    Database* owner = nullptr;
    // lower-case column name -> position, built on first use and kept with the statement
    QHash<QString, int> columns;
    bool columnsBuilt = false;
    bool cached = false; // kept in the statement cache (else finalized when given back)
    bool busy = false;   // held by a live recordset
    bool held = false;   // owned by a Statement, which finalizes it
};

namespace {

// Once the cache is full, new SQL texts are compiled for each use; no entry is evicted to make
// room.
constexpr int kMaxCachedStatements = 512;

// SQLite's allocation statistics take a global lock on every allocation; the program reads none.
// Set once, before the library's first use.
void configureSqlite() {
    // The static initializer runs once even if several threads open databases together. The order
    // matters, as sqlite3_config is refused after the library has been initialized.
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)done;
}

QString quotedPath(const QString& path) {
    return QStringLiteral("\"%1\"").arg(path);
}

// Binds one value at a 1-based position, choosing the SQLite type from the QVariant's type. In Qt
// 6 a QVariant holding a null QString is not null itself, so it is bound as empty text; NULL needs
// an empty QVariant.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which it must, as b ends
        // with this block.
        sqlite3_bind_blob64(stmt, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        // bound as UTF-16 straight from the string: no copy of our own
        const QString& t = *static_cast<const QString*>(v.constData());
        // The length is in bytes, two for each UTF-16 unit: "abc" passes 6.
        sqlite3_bind_text16(stmt, index, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    // Other types, such as dates, are stored as the text that QVariant converts them to.
    default: {
        const QString t = v.toString();
        sqlite3_bind_text16(stmt, index, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    }
}

// foldcase(text): the text case-folded for every script (QString::toCaseFolded), so that
// "foldcase(column) LIKE foldcase(?)" compares without regard to case beyond ASCII. NULL stays
// NULL.
void foldCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text is fetched before its length because this call does the conversion to UTF-16, and
    // the byte count has to describe the converted text. Six bytes make three units.
    const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString folded = QString::fromUtf16(text, bytes / 2).toCaseFolded();
    sqlite3_result_text16(ctx, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

// Turns typed text into a LIKE pattern in which only * is a wildcard. "50%_A*" becomes "50\%\_a%".
// The query has to declare ESCAPE '\' and compare with a case-folded column, since the pattern
// itself is folded.
QString LikePattern(const QString& typed) {
    const QString folded = typed.toCaseFolded();
    QString out;
    out.reserve(folded.size() + 4);
    for (const QChar c : folded) {
        if (c == QChar('*')) {
            out += QChar('%');
        } else if (c == QChar('%') || c == QChar('_') || c == QChar('\\')) {
            out += QChar('\\');
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset(Database* db, Cached* stmt) : m_db(db), m_stmt(stmt) {}

// The source is emptied so that only one Recordset gives the statement back.
Recordset::Recordset(Recordset&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_done(other.m_done), m_started(other.m_started) {
    other.m_stmt = nullptr;
    other.m_db = nullptr;
}

Recordset& Recordset::operator=(Recordset&& other) noexcept {
    // release() clears m_stmt, so without this test assigning a Recordset to itself would lose its
    // statement.
    if (this != &other) {
        release();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_done = other.m_done;
        m_started = other.m_started;
        other.m_stmt = nullptr;
        other.m_db = nullptr;
    }
    return *this;
}

Recordset::~Recordset() {
    release();
}

// Ends the use of the statement; a moved-from or released Recordset has nothing to do. With the
// database closed, a record held by a Statement is left for that Statement to delete.
void Recordset::release() {
    if (!m_stmt) return;
    if (m_stmt->owner) {
        m_stmt->owner->giveBack(m_stmt);
    } else if (!m_stmt->held) {
        // the database was closed first and already finalized this statement
        delete m_stmt;
    }
    m_stmt = nullptr;
}

bool Recordset::next() {
    if (!m_stmt || m_done) return false;
    if (!m_stmt->owner) throw DbError(QStringLiteral("The database of this query is closed."));
    m_started = true;
    const int rc = sqlite3_step(m_stmt->stmt);
    if (rc == SQLITE_ROW) return true;
    // Set before the result is examined, so neither the end nor an error is stepped past: SQLite
    // would run a finished statement again from its first row. fail() throws, so false is returned
    // only at the regular end.
    m_done = true;
    if (rc != SQLITE_DONE) m_stmt->owner->fail(QStringLiteral("Reading rows failed"));
    return false;
}

int Recordset::columnCount() const {
    return m_stmt ? sqlite3_column_count(m_stmt->stmt) : 0;
}

QString Recordset::columnName(int index) const {
    return m_stmt ? QString::fromUtf8(sqlite3_column_name(m_stmt->stmt, index)) : QString();
}

int Recordset::columnIndex(const QString& name) const {
    if (!m_stmt) return -1;
    if (!m_stmt->columnsBuilt) {
        const int n = sqlite3_column_count(m_stmt->stmt);
        for (int i = 0; i < n; ++i) {
            const QString key = QString::fromUtf8(sqlite3_column_name(m_stmt->stmt, i)).toLower();
            // The first of several equal names wins: in "SELECT a.ID, b.ID" the name ID leads to
            // column 0, and the second is reachable by index only.
            if (!m_stmt->columns.contains(key)) m_stmt->columns.insert(key, i);
        }
        m_stmt->columnsBuilt = true;
    }
    // most callers already spell names in capitals as the tables do; lower-casing is cheap
    return m_stmt->columns.value(name.toLower(), -1);
}

// Turns a misspelt or missing column into an error that shows the SQL, where columnIndex merely
// returns -1.
int Recordset::requireColumn(const QString& name) const {
    const int i = columnIndex(name);
    if (i < 0) {
        throw DbError(QStringLiteral("The query has no column named %1: %2")
                          .arg(name, m_stmt ? m_stmt->sql : QString()));
    }
    return i;
}

// Gives the column as text. It needs a current row, that is, a next() that returned true. NULL
// comes back as a null QString, which isNull() tells apart from empty text.
QString Recordset::field(int index) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    sqlite3_stmt* s = m_stmt->stmt;
    // The type is asked before the value is read, since SQLite leaves the type undefined after a
    // read that converts the value.
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(s, index));
    case SQLITE_FLOAT:
        // Fifteen digits hide binary rounding: 0.1 + 0.2 reads as "0.3", not
        // "0.30000000000000004".
        return QString::number(sqlite3_column_double(s, index), 'g', 15);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(s, index));
    }
    }
}

// Passes the column on unconverted for bindAll. SQLite calls such a value unprotected and permits
// little more than binding it or returning it from a function, so don't read it with the
// sqlite3_value functions.
void* Recordset::rawValue(int index) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    return sqlite3_column_value(m_stmt->stmt, index);
}

// The view points into SQLite's own buffer and copies nothing. It ends with the next step, with
// the release of the statement or with a read that converts the same column, so copy what has to
// last.
QByteArrayView Recordset::fieldView(int index) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    sqlite3_stmt* s = m_stmt->stmt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
    if (!text) return {};
    return QByteArrayView(text, sqlite3_column_bytes(s, index));
}

Recordset::FieldType Recordset::fieldType(int index) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    switch (sqlite3_column_type(m_stmt->stmt, index)) {
    case SQLITE_INTEGER:
        return FieldType::Integer;
    case SQLITE_FLOAT:
        return FieldType::Float;
    case SQLITE_TEXT:
        return FieldType::Text;
    case SQLITE_BLOB:
        return FieldType::Blob;
    default:
        return FieldType::Null;
    }
}

QString Recordset::field(const QString& name) const {
    return field(requireColumn(name));
}

qint64 Recordset::fieldInt(const QString& name) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    return fieldInt(requireColumn(name));
}

qint64 Recordset::fieldInt(int i) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    // Text is parsed by Qt and not by SQLite: " 42 " gives 42, but "12abc" gives 0 where SQLite
    // would give 12. NULL takes the path below and gives 0 as well.
    if (sqlite3_column_type(m_stmt->stmt, i) == SQLITE_TEXT) return field(i).trimmed().toLongLong();
    return sqlite3_column_int64(m_stmt->stmt, i);
}

double Recordset::fieldDouble(const QString& name) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    return fieldDouble(requireColumn(name));
}

double Recordset::fieldDouble(int i) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    // Text goes through Qt here too, which expects a decimal point whatever the locale; text that
    // is no number gives 0.
    if (sqlite3_column_type(m_stmt->stmt, i) == SQLITE_TEXT) return field(i).trimmed().toDouble();
    return sqlite3_column_double(m_stmt->stmt, i);
}

bool Recordset::isNull(const QString& name) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    return sqlite3_column_type(m_stmt->stmt, requireColumn(name)) == SQLITE_NULL;
}

// Keeps SQLite's storage type, so that a value passed to bindValue again is stored as the same
// type. NULL becomes an invalid QVariant.
QVariant Recordset::value(int index) const {
    if (!m_stmt || !m_started || m_done) throw DbError(QStringLiteral("No current row."));
    sqlite3_stmt* s = m_stmt->stmt;
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(s, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, index);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s, index));
        return QByteArray(data, sqlite3_column_bytes(s, index));
    }
    default:
        return field(index);
    }
}

// ---------------------------------------------------------------------------------------------
// Database

Database::Database(sqlite3* handle, const QString& path) : m_db(handle), m_path(path) {
    // SQLite knows added functions per connection, so each Database registers its own. As foldcase
    // is declared deterministic, SQLite may compute foldcase(?) once instead of for each row.
    sqlite3_create_function_v2(m_db, "foldcase", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, foldCase, nullptr, nullptr, nullptr);
}

Database::~Database() {
    // statements still held by live recordsets are finalized here and deleted by their recordset
    for (Recordset::Cached* c : std::as_const(m_outstanding)) {
        sqlite3_finalize(c->stmt);
        c->stmt = nullptr;
        c->owner = nullptr;
    }
    for (Recordset::Cached* c : std::as_const(m_cache)) {
        sqlite3_finalize(c->stmt);
        // A Recordset still points at a busy record, so the record stays and is deleted there once
        // the null owner is seen. Idle ones have no other user and go now.
        if (c->busy) {
            c->stmt = nullptr;
            c->owner = nullptr;
        } else {
            delete c;
        }
    }
    m_cache.clear();
    // the Statement objects delete theirs
    for (Recordset::Cached* c : std::as_const(m_held)) {
        sqlite3_finalize(c->stmt);
        c->stmt = nullptr;
        c->owner = nullptr;
    }
    sqlite3_close_v2(m_db);
}

std::unique_ptr<Database> Database::open(const QString& path, bool readOnly) {
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own locking, so two threads must not use one
    // Database at the same time.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    return openWith(path, path.toUtf8(), flags);
}

std::unique_ptr<Database> Database::openUnchanging(const QString& path) {
    // immutable=1 makes SQLite skip locking and change checks, so the file must not change while
    // it is open. The path is percent-encoded because a ? or # in it would otherwise end the file
    // name in the URI.
    const QByteArray uri =
        "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") + "?immutable=1";
    return openWith(path, uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI);
}

std::unique_ptr<Database> Database::openUntrusted(const QString& path, int maxValueBytes) {
    return openWith(path, path.toUtf8(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    std::max(1, maxValueBytes));
}

std::unique_ptr<Database> Database::openWith(const QString& path, const QByteArray& name, int flags,
                                             int untrustedValueBytes) {
    configureSqlite();
    const QFileInfo info(path);
    if (!info.exists())
        throw DbError(QStringLiteral("The database %1 does not exist.").arg(quotedPath(path)));
    if (!info.isFile()) throw DbError(QStringLiteral("The database %1 is not a file.").arg(quotedPath(path)));

    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually hands out a handle even when opening fails, and it must be closed;
        // closing a null one does nothing.
        sqlite3_close_v2(handle);
        throw DbError(QStringLiteral("The database %1 cannot be opened: %2.").arg(quotedPath(path), reason));
    }
    // A locked database is retried for up to three seconds before a statement fails as busy.
    sqlite3_busy_timeout(handle, 3000);
    // Limits what the file's own schema can set off: its views and triggers are disabled, its
    // expressions may call only functions marked innocuous, no other database can be attached, and
    // a string, blob or row may not exceed the given number of bytes.
    if (untrustedValueBytes > 0) {
        // before the first read of its schema
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, untrustedValueBytes);
        sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    }
    // A foreign or damaged file is noticed here, on the first read of the schema.
    char* err = nullptr;
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(err ? err : sqlite3_errmsg(handle));
        sqlite3_free(err);
        sqlite3_close_v2(handle);
        throw DbError(
            QStringLiteral("The file %1 is not a usable database: %2.").arg(quotedPath(path), reason));
    }
    // From here the Database owns the handle; until this point each failing branch closes it
    // itself.
    return std::unique_ptr<Database>(new Database(handle, path));
}

std::unique_ptr<Database> Database::create(const QString& path) {
    configureSqlite();
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("The file %1 already exists.").arg(quotedPath(path)));
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw DbError(QStringLiteral("The database %1 cannot be created: %2.").arg(quotedPath(path), reason));
    }
    sqlite3_busy_timeout(handle, 3000);
    // The Database takes over the handle before the first statement, so it is closed if that
    // statement throws.
    auto db = std::unique_ptr<Database>(new Database(handle, path));
    db->execute(QStringLiteral("PRAGMA user_version = 1")); // writes the header now
    return db;
}

QString Database::errorText() const {
    QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    // a file operation that failed says what the system met: the disk full, the file too large
    const int code = sqlite3_errcode(m_db) & 0xFF;
    const int system = sqlite3_system_errno(m_db);
    if (system != 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN))
        text += QStringLiteral(" (%1)").arg(SystemReason(system));
    return text;
}

// Never returns. It reads the connection's last error, so call it before any other SQLite call on
// the connection replaces that.
void Database::fail(const QString& what) const {
    throw DbError(QStringLiteral("%1 in %2: %3.").arg(what, quotedPath(m_path), errorText()));
}

Recordset::Cached* Database::compile(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement of the text is compiled and the remainder is ignored; executeScript
    // is there for several. Text holding just blanks or comments succeeds with a null statement,
    // which is tested below.
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        throw DbError(QStringLiteral("The statement cannot be prepared in %1: %2\n%3")
                          .arg(quotedPath(m_path), errorText(), sql));
    }
    if (!stmt) throw DbError(QStringLiteral("The statement is empty: %1").arg(sql));
    return new Recordset::Cached{stmt, sql, this, {}, false, false, false, false};
}

// Finds a statement for the text and readies it for its first step. A text that runs again while
// its own rows are being read gets a second compiled statement, so nested use doesn't disturb the
// outer loop.
Recordset::Cached* Database::prepare(const QString& sql, const SqlParams& params) {
    Recordset::Cached* c = nullptr;
    const auto it = m_cache.constFind(sql);
    if (it != m_cache.constEnd() && !it.value()->busy) {
        c = it.value();
    } else {
        c = compile(sql);
        // a statement used while its cached twin is busy stays a one-off
        if (it == m_cache.constEnd() && m_cache.size() < kMaxCachedStatements) {
            c->cached = true;
            m_cache.insert(sql, c);
        }
    }
    c->busy = true;
    // One-offs are in no cache, so the destructor could not find and finalize them without this
    // set.
    if (!c->cached) m_outstanding.insert(c);
    bindAll(c, params);
    return c;
}

void Database::bindAll(Recordset::Cached* c, const SqlParams& params) {
    const int expected = sqlite3_bind_parameter_count(c->stmt);
    if (expected != int(params.size())) {
        giveBack(c);
        throw DbError(QStringLiteral("The statement expects %1 values, %2 given: %3")
                          .arg(expected)
                          .arg(params.size())
                          .arg(c->sql));
    }
    for (int i = 0; i < int(params.size()); ++i) {
        const QVariant& v = params[size_t(i)];
        if (v.metaType() == QMetaType::fromType<SqlField>()) {
            const SqlField f = v.value<SqlField>();
            // An SqlField stands for a column of another Recordset's current row. It is copied
            // with its type and without a detour through QVariant, so that Recordset must be on a
            // row now. Positions count from 1: params[0] fills ?1.
            sqlite3_bind_value(c->stmt, i + 1, static_cast<sqlite3_value*>(f.rs->rawValue(f.index)));
        } else {
            bindValue(c->stmt, i + 1, v);
        }
    }
}

void Database::giveBack(Recordset::Cached* c) {
    if (!c->cached && !c->held) m_outstanding.remove(c);
    // An unfinished SELECT would keep its read lock until it is reset. Clearing the bindings drops
    // the copied values, so an idle cached statement does not hold on to large texts or blobs.
    sqlite3_reset(c->stmt);
    sqlite3_clear_bindings(c->stmt);
    c->busy = false;
    if (!c->cached && !c->held) {
        sqlite3_finalize(c->stmt);
        delete c;
    }
}

// Nothing has been executed on return; the first next() starts the query, and errors in running it
// appear there.
Recordset Database::query(const QString& sql, const SqlParams& params) {
    return Recordset(this, prepare(sql, params));
}

int Database::execute(const QString& sql, const SqlParams& params) {
    return step(prepare(sql, params));
}

int Database::step(Recordset::Cached* c) {
    Recordset rs(this, c); // gives the statement back however the step ends
    const int rc = sqlite3_step(c->stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail(QStringLiteral("The statement failed"));
    // SQLite counts the rows of the last INSERT, UPDATE or DELETE, so after statements such as
    // CREATE or BEGIN the number is still that of an earlier one.
    return sqlite3_changes(m_db);
}

// Runs statements separated by semicolons and discards their rows. When one fails, those before it
// stay in effect unless the caller has opened a transaction.
void Database::executeScript(const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(err ? err : sqlite3_errmsg(m_db));
        sqlite3_free(err);
        throw DbError(QStringLiteral("The script failed in %1: %2.").arg(quotedPath(m_path), reason));
    }
}

// The first column of the first row. No row and a NULL both give an invalid QVariant, so the
// existence checks below select the constant 1.
QVariant Database::scalar(const QString& sql, const SqlParams& params) {
    Recordset rs = query(sql, params);
    if (!rs.next() || rs.columnCount() == 0) return QVariant();
    return rs.value(0);
}

bool Database::hasTable(const QString& table) {
    return scalar(QStringLiteral(
                      "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"),
                  {table})
        .isValid();
}

bool Database::hasColumn(const QString& table, const QString& column) {
    return scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"),
                  {table, column})
        .isValid();
}

// A column declared without a collation reports BINARY; an empty result means that the column was
// not found.
QString Database::columnCollation(const QString& table, const QString& column) {
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(m_db, nullptr, table.toUtf8().constData(), column.toUtf8().constData(),
                                      nullptr, &collation, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !collation)
        return {};
    return QString::fromUtf8(collation).toUpper();
}

QStringList Database::indexes(const QString& table) {
    QStringList names;
    const QString prefix = table + QChar('_');
    Recordset rs = query(
        QStringLiteral("SELECT name FROM pragma_index_list(?1) WHERE origin = 'c' ORDER BY name"), {table});
    while (rs.next()) {
        const QString name = rs.field(0);
        // Undoes the naming of createIndex: PARTS_NO on table PARTS is listed as NO. Other names
        // are listed unchanged.
        names << (name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name);
    }
    return names;
}

void Database::createIndex(const QString& table, const QString& name, const QStringList& columns,
                           bool unique) {
    QStringList cols;
    for (const QString& c : columns)
        cols << checkIdentifier(c);
    // Index names are shared by the whole database, so the table name goes in front. Table PARTS,
    // name NO and column PARTNO give "CREATE INDEX PARTS_NO ON PARTS (PARTNO)".
    execute(QStringLiteral("CREATE %1INDEX %2_%3 ON %2 (%4)")
                .arg(unique ? QStringLiteral("UNIQUE ") : QString(), checkIdentifier(table),
                     checkIdentifier(name), cols.join(QStringLiteral(", "))));
}

void Database::dropIndex(const QString& table, const QString& name) {
    const QString stored = checkIdentifier(table) + QChar('_') + checkIdentifier(name);
    // An index may carry the prefixed name or a bare one, and indexes() lists both kinds alike, so
    // the prefixed name is looked up first and the bare one is the fallback.
    const bool prefixed =
        scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1 "
                              "COLLATE NOCASE"),
               {stored})
            .isValid();
    execute(QStringLiteral("DROP INDEX %1").arg(prefixed ? stored : name));
}

void Database::addColumn(const QString& table, const QString& column, const QString& columnDefinition) {
    // the definition is always a literal of the program, never data
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(checkIdentifier(table), checkIdentifier(column), columnDefinition));
}

// Gives SQLite's own word, such as "table", "view" or "virtual", and an empty string for an
// unknown name.
QString Database::tableKind(const QString& name) {
    return scalar(QStringLiteral("SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = ?1 "
                                 "COLLATE NOCASE"),
                  {name})
        .toString();
}

bool Database::hasGeneratedColumns(const QString& table) {
    // hidden is 2 or 3 for generated columns. It is 1 for the hidden columns of virtual tables,
    // which therefore count here as well.
    return scalar(QStringLiteral("SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden <> 0"), {table})
        .isValid();
}

// A nonzero result makes SQLite abort the running statement, which then surfaces as a DbError from
// next() or step().
int Database::progressHandler(void* self) {
    const auto* db = static_cast<const Database*>(self);
    return db->m_stop && db->m_stop() ? 1 : 0;
}

void Database::setInterrupt(std::function<bool()> stop) {
    m_stop = std::move(stop);
    // SQLite asks about once per 4000 virtual machine instructions, in the thread running the
    // statement, and the callback must not use this connection. An empty function removes the
    // handler.
    sqlite3_progress_handler(m_db, m_stop ? 4000 : 0, m_stop ? &Database::progressHandler : nullptr, this);
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(m_db) == 0;
}

// SQLite cannot bind identifiers as values, so they are joined into the SQL text and pass through
// here first. The result refers to the argument itself and lasts no longer than it does.
const QString& Database::checkIdentifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (name.size() > 64 || !plain.match(name).hasMatch())
        throw DbError(QStringLiteral("\"%1\" is not a valid name for a table, column or index.").arg(name));
    return name;
}

const QString& Database::checkOneOf(const QString& value, const QStringList& allowed, const char* what) {
    if (!allowed.contains(value))
        throw DbError(QStringLiteral("\"%1\" is not a known %2.").arg(value, QString::fromUtf8(what)));
    return value;
}

// ---------------------------------------------------------------------------------------------
// Statement

Statement::Statement(Database& db, const QString& sql) : m_db(db), m_stmt(db.compile(sql)) {
    // held stops giveBack from finalizing the statement, so it can run again. The entry in m_held
    // lets the database finalize it when closing first.
    m_stmt->held = true;
    db.m_held.insert(m_stmt);
}

Statement::~Statement() {
    // m_db refers to a destroyed object once the database is gone, so owner is tested before it is
    // touched.
    if (m_stmt->owner) {
        m_db.m_held.remove(m_stmt);
        sqlite3_finalize(m_stmt->stmt);
    }
    delete m_stmt;
}

void Statement::arm(const SqlParams& params) {
    if (!m_stmt->owner) throw DbError(QStringLiteral("The database of this statement is closed."));
    // All runs share one sqlite3_stmt, so the Recordset of the previous run has to be released
    // first. Database::query would compile a second statement instead.
    if (m_stmt->busy) throw DbError(QStringLiteral("The statement is still being read: %1").arg(m_stmt->sql));
    m_stmt->busy = true;
    m_db.bindAll(m_stmt, params);
}

// The Recordset uses this object's record, which the destructor deletes, so the Statement has to
// outlive it.
Recordset Statement::query(const SqlParams& params) {
    arm(params);
    return Recordset(&m_db, m_stmt);
}

int Statement::execute(const SqlParams& params) {
    arm(params);
    return m_db.step(m_stmt);
}

// ---------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database& db) : m_db(db) {
    // SQLite does not nest BEGIN, so a Transaction inside another one becomes a savepoint with a
    // name of its own: sp1, sp2 and so on.
    if (db.inTransaction()) {
        static int counter = 0;
        m_savepoint = QStringLiteral("sp%1").arg(++counter);
        db.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        // IMMEDIATE takes the write lock now, so a competing writer is met here, after the busy
        // timeout, and not halfway through the work.
        db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

Transaction::~Transaction() {
    if (!m_open) return;
    try {
        if (m_savepoint.isEmpty()) {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } else {
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes
            // it.
            m_db.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
            m_db.execute(QStringLiteral("RELEASE ") + m_savepoint);
        }
    } catch (const DbError&) {
        // a failed rollback leaves SQLite's own recovery to undo the changes
    }
}

void Transaction::commit() {
    if (!m_open) return;
    // Releasing a savepoint only merges its changes into the surrounding transaction, whose
    // rollback still undoes them.
    m_db.execute(m_savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_savepoint);
    // Reached only if the statement succeeded; after a failed commit the destructor still rolls
    // back.
    m_open = false;
}

} // namespace platform
