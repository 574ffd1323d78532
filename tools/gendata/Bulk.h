#pragma once

// Writing a database in bulk: the schema of its kind (compiled into the program from schema/*.sql),
// the pragmas that make one long transaction fast, and an insert helper that binds every value.

#include "platform/Database.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace gendata {

// The schema script of a kind ("catalog_master", "detail", "vin_domestic", "vin_export", "vin_old",
// "image_pack"): its CREATE TABLE part and its CREATE INDEX part.
QString schemaTables(const QString& kind);
QString schemaIndexes(const QString& kind);

// Creates the file with the tables of its kind, set for bulk writing (no journal, no sync).
std::unique_ptr<platform::Database> createBulk(const QString& path, const QString& kind);
// Creates the indexes of the kind (after the rows are in).
void finishBulk(platform::Database& db, const QString& kind);

// INSERT INTO table (columns) VALUES (?1, ...): the same SQL text every time, so the database
// layer reuses its prepared statement.
class Inserter {
public:
    Inserter(platform::Database& db, const QString& table, const QStringList& columns);
    void insert(const platform::SqlParams& values);
    qint64 count() const { return m_count; }

private:
    platform::Database& m_db;
    QString m_sql;
    int m_columns = 0;
    qint64 m_count = 0;
};

} // namespace gendata
