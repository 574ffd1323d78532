#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

struct sqlite3;

// Runs the SQL text of a search on its own read-only connection to the service's database, which
// is attached under the library name, so the clients' table names (WOGAM0LIB.WOGCDM03) work as
// they are. Only one SELECT that reads the library's published tables gets through: an
// authorizer denies every other action (writes, ATTACH, PRAGMA, other tables, recursion), a
// progress handler ends a query that runs past its time, and the size of an answer (its values as
// escaped for XML) is capped. One runner serves one request at a time.
class SearchRunner {
public:
    static constexpr const char* kLibrary = "WOGAM0LIB";

    // Throws std::runtime_error when the database cannot be opened.
    explicit SearchRunner(const QString& databasePath);
    ~SearchRunner();
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    struct Outcome {
        bool ok = false;
        QString error; // why the search was refused or failed
        QStringList columns;
        QList<QStringList> rows;
    };
    Outcome run(const QString& sql, std::chrono::milliseconds timeLimit = std::chrono::milliseconds(1000),
                qint64 maxAnswerBytes = 32LL * 1024 * 1024);

    // The service's wildcard "@" inside string literals becomes SQLite's "%"; identifiers,
    // comments and the rest of the text stay as they are.
    static QString translateWildcards(const QString& sql);

private:
    static int authorize(void* self, int action, const char* a, const char* b, const char* db,
                         const char* trigger);
    static int progress(void* self);

    sqlite3* m_db = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    QString m_denied; // what the authorizer refused during the last prepare
};
