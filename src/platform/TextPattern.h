#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace platform {

// A search pattern as the user types it: "*" stands for any run of characters, every other
// character (also "%", "_" and "?") for itself; letters compare without regard to case in every
// script (Unicode case folding). A pattern without "*" matches only the whole text.
class TextPattern {
public:
    explicit TextPattern(const QString& pattern);
    bool matches(const QString& text) const;
    // The same for UTF-8 text as the database holds it.
    bool matchesUtf8(const char* text, int size) const;

    // The pattern that finds a text anywhere in a column: "*" + text + "*".
    static QString anywhere(const QString& text) { return QLatin1Char('*') + text + QLatin1Char('*'); }

    // The SQL function "TEXT_MATCH(value, pattern)" (1 when the value matches, else 0; NULL reads as
    // the empty text), which every connection of Database has: a bound pattern never becomes SQL.
    static void registerSqlFunction(sqlite3* db);

private:
    QStringList m_pieces; // folded pieces between the stars
    bool m_anchorStart = true, m_anchorEnd = true;
};

} // namespace platform
