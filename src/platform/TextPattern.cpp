/*
 * Matches text by cutting the pattern at its stars and finding the folded pieces in order, left to
 * right without overlap. textMatch() gives SQLite the same matching and caches the compiled
 * pattern as auxiliary data of its second argument.
 */
#include "platform/TextPattern.h"

#include <QStringList>

#include <sqlite3.h>

namespace platform {

TextPattern::TextPattern(const QString& pattern) {
    const QString folded = pattern.toCaseFolded();
    // "ab*c" gives "ab" and "c"; "*ab*" gives "", "ab" and "", and matches() skips the empty ends.
    m_pieces = folded.split(QLatin1Char('*'));
    m_anchorStart = !folded.startsWith(QLatin1Char('*'));
    m_anchorEnd = !folded.endsWith(QLatin1Char('*'));
}

bool TextPattern::matches(const QString& text) const {
    const QString t = text.toCaseFolded();
    if (m_pieces.size() == 1) return t == m_pieces.front();
    qsizetype pos = 0;
    const qsizetype last = m_pieces.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString& piece = m_pieces[i];
        if (piece.isEmpty()) continue;
        if (i == 0 && m_anchorStart) {
            if (!t.startsWith(piece)) return false;
            pos = piece.size();
            continue;
        }
        if (i == last && m_anchorEnd) {
            // The size test keeps the last piece from sharing characters with the one before:
            // "ab*bc" on "abc" has pos 2, and 3 - 2 = 1 is less than 2, so it fails.
            return t.size() - piece.size() >= pos && t.endsWith(piece);
        }
        // The earliest hit leaves the most text for the later pieces, so no backtracking is
        // needed.
        const qsizetype at = t.indexOf(piece, pos);
        if (at < 0) return false;
        pos = at + piece.size();
    }
    return true;
}

bool TextPattern::matchesUtf8(const char* text, int size) const {
    return matches(QString::fromUtf8(text, size));
}

namespace {

void textMatch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // the compiled pattern stays with the statement while the bound pattern does not change
    auto* pattern = static_cast<TextPattern*>(sqlite3_get_auxdata(ctx, 1));
    if (!pattern) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        pattern = new TextPattern(QString::fromUtf8(p ? p : "", sqlite3_value_bytes(argv[1])));
        sqlite3_set_auxdata(ctx, 1, pattern, [](void* data) { delete static_cast<TextPattern*>(data); });
        // SQLite may drop the data at once and run the deleter, so the pointer is read back before
        // use.
        pattern = static_cast<TextPattern*>(sqlite3_get_auxdata(ctx, 1));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    // The text is fetched before its size: the fetch may convert the value to UTF-8, and the size
    // must be that of the converted form.
    const auto* v = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_int(ctx, pattern->matchesUtf8(v ? v : "", sqlite3_value_bytes(argv[0])) ? 1 : 0);
}

} // namespace

void TextPattern::registerSqlFunction(sqlite3* db) {
    sqlite3_create_function_v2(db, "TEXT_MATCH", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &textMatch,
                               nullptr, nullptr, nullptr);
}

} // namespace platform
