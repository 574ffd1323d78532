/*
 * Replaces PARTPRICE rows from a price file: open() prepares the reader and the statements,
 * importNext() takes one line and passes it to storeLine(), and commit() makes the lines since the
 * last commit permanent. The first accepted line after a commit opens a transaction on the user
 * database and, unless one already runs there, a read on the catalogue; both last until the next
 * commit. A filled m_error is the failed state, in which importNext() does nothing more. Errors of
 * commit() and finish() are not kept there but reach the caller as DbError.
 */
#include "shopping/PriceImport.h"

#include "shopping/PriceFile.h"
#include "shopping/PriceList.h"

#include "core/PriceNumbers.h"

namespace shopping {

using platform::DbError;
using platform::LineReader;

PriceImport::PriceImport(platform::Database& user, platform::Database& catalog)
    : m_user(user), m_catalog(catalog) {}

PriceImport::~PriceImport() {
    if (!m_catalogRead) return;
    // An exception that left a destructor would end the program.
    try {
        endCatalogRead();
    } catch (const DbError&) {
        // ending a read changes nothing; the connection ends it when it closes
    }
}

bool PriceImport::open(const QString& path) {
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return open(m_file);
}

bool PriceImport::open(QIODevice& device) {
    m_size = device.size();
    m_reader.emplace(device, kMaxPriceLineBytes);
    try {
        m_names = std::make_unique<platform::Statement>(m_catalog, CatalogNamesSql());
        m_insert = std::make_unique<platform::Statement>(
            m_user,
            QStringLiteral("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, "
                           "PNAMEJP, PNAMECH, PNAMERU, PRICE, DCRATE, DCPRICE) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"));
        // the part's other rows go once its new row is in: a refused row leaves the old one
        m_deleteOld = std::make_unique<platform::Statement>(
            m_user,
            QStringLiteral("DELETE FROM PARTPRICE WHERE PARTNO = ?1 AND rowid <> last_insert_rowid()"));
        m_deleteNew = std::make_unique<platform::Statement>(
            m_user, QStringLiteral("DELETE FROM PARTPRICE WHERE rowid = last_insert_rowid()"));
    } catch (const DbError& e) {
        m_error = e.text();
        return false;
    }
    return true;
}

double PriceImport::progress() const {
    if (m_size <= 0 || !m_reader) return 1.0;
    return std::min(1.0, double(m_reader->consumed()) / double(m_size));
}

bool PriceImport::importNext() {
    // A file of 42 bytes holds 42 / 43 = 0 records, so it ends here without being a failure.
    if (failed() || !m_reader || recordCount() < 1) return false;
    switch (m_reader->next()) {
    case LineReader::Result::End:
        return false;
    case LineReader::Result::Failed:
        m_error = m_reader->error();
        return false;
    case LineReader::Result::TooLong:
        ++m_linesDone;
        ++m_tooLong;
        return true;
    case LineReader::Result::Line:
        break;
    }
    // Counted before the line is stored, so that after a failure linesDone() is the number of the
    // failing line.
    ++m_linesDone;
    try {
        storeLine(m_reader->line());
    } catch (const DbError& e) {
        // The batch stays open: the lines before this one are kept only if commit() or finish()
        // follows.
        m_error = e.text();
        return false;
    }
    return true;
}

void PriceImport::storeLine(QByteArrayView bytes) {
    const PriceRecord r = ReadPriceRecord(QString::fromUtf8(bytes));
    if (r.partNo.isEmpty()) {
        ++m_skipped;
        return;
    }
    if (!IsPrintablePartNumber(r.partNo)) {
        ++m_notPrintable;
        return;
    }
    // Begun only after the checks above, so refused lines alone open no transaction.
    if (!m_batch) {
        m_batch.emplace(m_user);
        // one read of the catalogue for the batch, not a lock and unlock of its file for every line
        if (!m_catalog.inTransaction()) {
            m_catalog.execute(QStringLiteral("BEGIN"));
            // Set only once BEGIN has succeeded, so that endCatalogRead() commits no transaction
            // that was begun elsewhere.
            m_catalogRead = true;
        }
    }
    // the names go from the catalogue's row to the new row as they are stored
    platform::Recordset names = m_names->query({r.partNo});
    // Value 0 is the part number, 1 to 8 the names, 9 to 11 the prices and rate. Names start as
    // empty text and stay so for a part the catalogue lacks. The name values point into `names`,
    // which must live until the insert has run.
    platform::SqlParams values(12, QString(QLatin1String("")));
    values[0] = r.partNo;
    if (names.next())
        for (int i = 0; i < 8; ++i)
            values[size_t(i) + 1] = QVariant::fromValue(platform::SqlField{&names, i});
    values[9] = r.price;
    values[10] = r.rate;
    values[11] = core::ToSingle(r.dcPrice);
    m_insert->execute(values);
    try {
        // When a part comes twice in the file, the row of its later line remains.
        m_deleteOld->execute({r.partNo});
    } catch (const DbError&) {
        m_deleteNew->execute(); // the part keeps its old rows alone
        throw;
    }
    ++m_imported;
}

void PriceImport::commit() {
    endCatalogRead();
    if (!m_batch) return;
    m_batch->commit();
    m_batch.reset();
}

void PriceImport::endCatalogRead() {
    if (!m_catalogRead) return;
    // Cleared before the COMMIT, so that the destructor does not try again if it throws.
    m_catalogRead = false;
    m_catalog.execute(QStringLiteral("COMMIT"));
}

void PriceImport::finish() {
    commit();
    // Without a reader, progress() gives 1 and importNext() returns false from here on.
    m_reader.reset();
    if (m_file.isOpen()) m_file.close();
}

} // namespace shopping
