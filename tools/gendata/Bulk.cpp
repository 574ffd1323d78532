/*
 * Sets up a database for fast filling and builds its indexes afterwards. The schema script of a
 * kind is cut in two at its first index: createBulk runs the front part, Inserter objects add the
 * rows, and finishBulk runs the rest once the rows are in. Both halves come from the same text, so
 * the same kind must be passed to both calls.
 */
#include "Bulk.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace gendata {

namespace {

QString schemaText(const QString& kind) {
    QFile f(QStringLiteral(":/schema/%1.sql").arg(kind));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("no schema " + kind).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Everything from the first index statement on counts as indexes, so tables must come first in a
// script. Without an index the whole text is tables.
qsizetype indexStart(const QString& text) {
    static const QRegularExpression start(QStringLiteral("^CREATE (UNIQUE )?INDEX"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = start.match(text);
    return m.hasMatch() ? m.capturedStart() : text.size();
}

} // namespace

QString schemaTables(const QString& kind) {
    const QString text = schemaText(kind);
    return text.left(indexStart(text));
}

QString schemaIndexes(const QString& kind) {
    const QString text = schemaText(kind);
    return text.mid(indexStart(text));
}

std::unique_ptr<platform::Database> createBulk(const QString& path, const QString& kind) {
    auto db = platform::Database::create(path);
    // Without a journal SQLite cannot roll back, so a file abandoned halfway is unusable.
    db->execute(QStringLiteral("PRAGMA journal_mode = OFF"));
    db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
    db->execute(QStringLiteral("PRAGMA cache_size = -131072")); // 128 MB: index builds sort in memory
    db->execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    db->executeScript(schemaTables(kind));
    return db;
}

void finishBulk(platform::Database& db, const QString& kind) {
    const QString indexes = schemaIndexes(kind);
    if (!indexes.trimmed().isEmpty()) db.executeScript(indexes);
}

Inserter::Inserter(platform::Database& db, const QString& table, const QStringList& columns)
    : m_db(db), m_columns(int(columns.size())) {
    QStringList marks;
    // Numbered marks bind by position: value n goes to column n.
    for (int i = 1; i <= m_columns; ++i)
        marks << QStringLiteral("?%1").arg(i);
    m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(platform::Database::checkIdentifier(table), columns.join(QStringLiteral(", ")),
                     marks.join(QStringLiteral(", ")));
}

void Inserter::insert(const platform::SqlParams& values) {
    m_db.execute(m_sql, values);
    ++m_count;
}

} // namespace gendata
