/*
 * Runs a client's SELECT on a read-only SQLite connection and collects its rows as text. The
 * constructor opens the file, attaches it a second time under kLibrary, checks the published
 * tables and only then installs the two callbacks. run() resets m_denied and m_deadline, then
 * compiles and steps the statement. SQLite calls authorize() and progress() from inside those
 * calls: the first leaves its reason for a refusal in m_denied, the second reads m_deadline. This
 * shared state allows one run() at a time on an object.
 */
#include "SearchRunner.h"

#include <QUrl>

#include <sqlite3.h>
#include <stdexcept>

namespace {

// The tables of the library that searches may read.
const char* const kPublished[] = {"WOGPILPF", "WOGCDM03"};

// Functions a search may not call even though SQLite offers them.
const char* const kForbiddenFunctions[] = {"load_extension", "fts3_tokenizer", "readfile", "writefile",
                                           "edit"};

// SPACE(n): n blanks, as in the service's SQL dialect.
void spaceFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A NULL argument reads as 0 and a negative one is raised to 0, so both give an empty string.
    // SPACE(3) gives three blanks; SPACE(1001) fails the search before the string is built.
    const sqlite3_int64 n = sqlite3_value_int64(argv[0]);
    if (n > 1000) {
        sqlite3_result_error(ctx, "SPACE: the length is too large", -1);
        return;
    }
    const std::string blanks(size_t(n > 0 ? n : 0), ' ');
    sqlite3_result_text(ctx, blanks.data(), int(blanks.size()), SQLITE_TRANSIENT);
}

QString actionName(int action) {
    switch (action) {
    case SQLITE_INSERT:
        return QStringLiteral("INSERT");
    case SQLITE_UPDATE:
        return QStringLiteral("UPDATE");
    case SQLITE_DELETE:
        return QStringLiteral("DELETE");
    case SQLITE_ATTACH:
        return QStringLiteral("ATTACH");
    case SQLITE_DETACH:
        return QStringLiteral("DETACH");
    case SQLITE_PRAGMA:
        return QStringLiteral("PRAGMA");
    case SQLITE_TRANSACTION:
        return QStringLiteral("a transaction");
    case SQLITE_SAVEPOINT:
        return QStringLiteral("a savepoint");
    case SQLITE_RECURSIVE:
        return QStringLiteral("a recursive query");
    case SQLITE_ANALYZE:
        return QStringLiteral("ANALYZE");
    case SQLITE_REINDEX:
        return QStringLiteral("REINDEX");
    case SQLITE_ALTER_TABLE:
        return QStringLiteral("ALTER TABLE");
    default:
        return QStringLiteral("this statement");
    }
}

// The length of a value once escaped for the answer ("<" becomes "&lt;" and so on): the size cap
// counts what goes on the wire, not what the database holds.
qint64 escapedLength(const char* v, int len) {
    // Starts from the raw length and adds what each escape puts on top: an ampersand grows from
    // one byte to five, so 4 is added. The four bytes a<b& count as 4 + 3 + 4 = 11. For a null v
    // the loop is skipped.
    qint64 n = len;
    for (int i = 0; v && i < len; ++i) {
        switch (v[i]) {
        case '&':
            n += 4;
            break;
        case '<':
        case '>':
            n += 3;
            break;
        case '"':
            n += 5;
            break;
        case '\r':
            n += 4;
            break;
        default:
            break;
        }
    }
    return n;
}

} // namespace

// The destructor does not run for a constructor that throws, so both failure paths close m_db
// themselves.
SearchRunner::SearchRunner(const QString& databasePath) {
    // Going through QUrl escapes characters such as ? or # in the path, which would otherwise
    // start the URI's query or fragment.
    QUrl uri = QUrl::fromLocalFile(databasePath);
    uri.setQuery(QStringLiteral("mode=ro"));
    const QByteArray name = uri.toString(QUrl::FullyEncoded).toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open " + databasePath.toStdString() + ": " + why);
    }
    // Results now carry detail above the low byte, which is why run() masks a step's result before
    // comparing it.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 1000);
    sqlite3_stmt* attach = nullptr;
    const std::string attachSql = std::string("ATTACH DATABASE ?1 AS ") + kLibrary;
    int rc = sqlite3_prepare_v2(m_db, attachSql.c_str(), -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        // The same URI is bound, so mode=ro holds for the attached schema as well.
        sqlite3_bind_text(attach, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(attach);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(attach);
    // The published tables must be there, or the file is no service database.
    if (rc == SQLITE_OK) {
        for (const char* t : kPublished) {
            const std::string check = std::string("SELECT 1 FROM ") + kLibrary + '.' + t + " LIMIT 0";
            if (sqlite3_exec(m_db, check.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) rc = SQLITE_ERROR;
        }
    }
    if (rc != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot use " + databasePath.toStdString() +
                                 " as the service database: " + why);
    }
    sqlite3_create_function(m_db, "SPACE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            spaceFunction, nullptr, nullptr);
    // Bounds on what one search may build.
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, 1000000);
    sqlite3_limit(m_db, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, 1);
    // The authorizer refuses ATTACH, so the constructor's own ATTACH would fail if this came
    // earlier.
    sqlite3_set_authorizer(m_db, &SearchRunner::authorize, this);
    sqlite3_progress_handler(m_db, 1000, &SearchRunner::progress, this);
}

SearchRunner::~SearchRunner() {
    sqlite3_close(m_db);
}

// SQLite calls this while it compiles a statement, for each kind of access the statement needs.
// SQLITE_DENY makes the compilation fail, and the reason in m_denied lets run() tell a refusal
// from a syntax error. The first reason is kept.
int SearchRunner::authorize(void* self, int action, const char* a, const char* b, const char* db,
                            const char*) {
    auto* me = static_cast<SearchRunner*>(self);
    switch (action) {
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_READ: {
        // Both the schema and the table must match, in any letter case. WOGAM0LIB.WOGCDM03 passes,
        // while a bare WOGCDM03 resolves to the main schema first and is refused, although it is
        // the same file.
        if (db && sqlite3_stricmp(db, kLibrary) == 0 && a) {
            for (const char* t : kPublished)
                if (sqlite3_stricmp(a, t) == 0) return SQLITE_OK;
        }
        if (me->m_denied.isEmpty())
            me->m_denied =
                QStringLiteral("the table %1%2 may not be read (only %3.WOGPILPF and %3.WOGCDM03)")
                    .arg(db && sqlite3_stricmp(db, "main") != 0 ? QString::fromUtf8(db) + QLatin1Char('.')
                                                                : QString(),
                         QString::fromUtf8(a ? a : ""), QString::fromLatin1(kLibrary));
        return SQLITE_DENY;
    }
    case SQLITE_FUNCTION: {
        for (const char* f : kForbiddenFunctions)
            if (b && sqlite3_stricmp(b, f) == 0) {
                if (me->m_denied.isEmpty())
                    me->m_denied = QStringLiteral("the function %1 may not be used").arg(b);
                return SQLITE_DENY;
            }
        return SQLITE_OK;
    }
    default:
        if (me->m_denied.isEmpty())
            me->m_denied = QStringLiteral("%1 is not allowed").arg(actionName(action));
        return SQLITE_DENY;
    }
}

int SearchRunner::progress(void* self) {
    return std::chrono::steady_clock::now() > static_cast<SearchRunner*>(self)->m_deadline ? 1 : 0;
}

// Walks the text once and changes characters one for one, so the length and the positions stay
// valid. In c LIKE 'x@' the literal becomes 'x%', while "a@b" and a comment holding @ are skipped
// whole.
QString SearchRunner::translateWildcards(const QString& sql) {
    QString out = sql;
    const qsizetype n = out.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = out.at(i);
        if (c == QLatin1Char('\'')) {
            for (++i; i < n; ++i) {
                if (out.at(i) == QLatin1Char('\'')) {
                    // A doubled quote is a quote inside the literal, not its end: 'it''s@' becomes
                    // 'it''s%'.
                    if (i + 1 < n && out.at(i + 1) == QLatin1Char('\'')) {
                        ++i;
                        continue;
                    }
                    break;
                }
                if (out.at(i) == QLatin1Char('@')) out[i] = QLatin1Char('%');
            }
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype end = out.indexOf(close, i + 1);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && out.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = out.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && out.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = out.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            ++i;
        }
    }
    return out;
}

SearchRunner::Outcome SearchRunner::run(const QString& sql, std::chrono::milliseconds timeLimit,
                                        qint64 maxAnswerBytes) {
    Outcome out;
    const QByteArray text = translateWildcards(sql).toUtf8();
    // Both members must be set before the compilation: authorize() runs during it, and a reason
    // left by an earlier search would be reported for this one.
    m_denied.clear();
    m_deadline = std::chrono::steady_clock::now() + timeLimit;

    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail);
    struct Finalize {
        sqlite3_stmt*& s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    if (rc != SQLITE_OK) {
        out.error = !m_denied.isEmpty() ? QStringLiteral("The search was refused: %1.").arg(m_denied)
                                        : QStringLiteral("The search is not valid SQL: %1.")
                                              .arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return out;
    }
    if (!stmt) {
        out.error = QStringLiteral("The search holds no statement.");
        return out;
    }
    // Whatever follows the first statement must be blanks, semicolons or comments.
    const char* end = text.constData() + text.size();
    for (const char* p = tail; p && p < end;) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
            ++p;
        } else {
            // Compiling the rest tells comments from a statement: "-- end" succeeds with no
            // statement and is let through, while a second SELECT yields one, and text that fails
            // to compile counts as one too.
            sqlite3_stmt* next = nullptr;
            const char* nextTail = nullptr;
            m_denied.clear();
            const int rc2 = sqlite3_prepare_v2(m_db, p, int(end - p), &next, &nextTail);
            const bool another = rc2 != SQLITE_OK || next != nullptr;
            sqlite3_finalize(next);
            if (another) {
                out.error = QStringLiteral("The search was refused: only one statement is allowed.");
                return out;
            }
            break; // only comments remained
        }
    }
    // EXPLAIN is tested by itself because it is read-only and returns columns, so the other two
    // tests would let it pass.
    if (!sqlite3_stmt_readonly(stmt) || sqlite3_stmt_isexplain(stmt) || sqlite3_column_count(stmt) == 0) {
        out.error = QStringLiteral("The search was refused: only a SELECT is allowed.");
        return out;
    }

    const int columns = sqlite3_column_count(stmt);
    for (int i = 0; i < columns; ++i)
        out.columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
    qint64 bytes = 0;
    while (true) {
        const int step = sqlite3_step(stmt);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            out.rows.clear();
            out.error =
                (step & 0xFF) == SQLITE_INTERRUPT
                    ? QStringLiteral("The search ran longer than %1 ms and was stopped.")
                          .arg(timeLimit.count())
                    : QStringLiteral("The search failed: %1.").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
            return out;
        }
        QStringList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            // The text must be fetched before its length, since fetching may convert the value.
            // The pointer holds only until the next step, hence the copy into a QString.
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            const int len = sqlite3_column_bytes(stmt, i);
            // Adds the value and its two tags, which take twice the column name plus five
            // characters: 7 in a column ID counts 1 + 4 + 5 = 10.
            bytes += escapedLength(v, len) + 2 * out.columns[i].size() + 5;
            values << (v ? QString::fromUtf8(v, len) : QString());
        }
        // Checked before the row is kept, so the stored rows stay within the cap; an answer of
        // exactly maxAnswerBytes passes.
        if (bytes > maxAnswerBytes) {
            out.rows.clear();
            out.error =
                QStringLiteral("The answer of the search would be larger than %1 bytes.").arg(maxAnswerBytes);
            return out;
        }
        out.rows.append(std::move(values));
    }
    out.ok = true;
    return out;
}
