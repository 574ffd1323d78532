#include "shopping/PriceImport.h"

#include "shopping/PriceFile.h"
#include "shopping/PriceList.h"

#include "core/PriceNumbers.h"

namespace shopping {

using platform::DbError;

PriceImport::PriceImport(platform::Database& user, platform::Database& catalog)
    : m_user(user), m_catalog(catalog) {}

PriceImport::~PriceImport() {
    if (!m_catalogRead) return;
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
    m_size = m_file.size();
    return true;
}

double PriceImport::progress() const {
    if (m_size <= 0) return 1.0;
    return std::min(1.0, double(m_read) / double(m_size));
}

bool PriceImport::importNext() {
    if (failed() || !m_file.isOpen() || m_file.atEnd()) return false;
    QByteArray bytes = m_file.readLine();
    if (bytes.isEmpty() && m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        return false;
    }
    ++m_linesDone;
    m_read += bytes.size();
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    try {
        storeLine(QString::fromUtf8(bytes));
    } catch (const DbError& e) {
        m_error = e.text();
        return false;
    }
    return true;
}

void PriceImport::storeLine(const QString& line) {
    const PriceRecord r = ReadPriceRecord(line);
    if (r.partNo.isEmpty()) {
        ++m_skipped;
        return;
    }
    if (!m_batch) {
        m_batch.emplace(m_user);
        // one read of the catalogue for the batch, not a lock and unlock of its file for every line
        if (!m_catalog.inTransaction()) {
            m_catalog.execute(QStringLiteral("BEGIN"));
            m_catalogRead = true;
        }
    }
    // the line's own unit inside the batch: a refused insert brings the deleted row back
    m_user.execute(QStringLiteral("SAVEPOINT priceLine"));
    try {
        const PartNames names = CatalogPartNames(m_catalog, r.partNo);
        m_user.execute(QStringLiteral("DELETE FROM PARTPRICE WHERE PARTNO = ?1"), {r.partNo});
        m_user.execute(
            QStringLiteral("INSERT INTO PARTPRICE (PARTNO, PNAMEEG, PNAMEKR, PNAMEGE, PNAMEFR, PNAMESP, "
                           "PNAMEJP, PNAMECH, PNAMERU, PRICE, DCRATE, DCPRICE) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"),
            {r.partNo, names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7],
             r.price, r.rate, core::ToSingle(r.dcPrice)});
    } catch (const DbError&) {
        m_user.execute(QStringLiteral("ROLLBACK TO priceLine"));
        m_user.execute(QStringLiteral("RELEASE priceLine"));
        throw;
    }
    m_user.execute(QStringLiteral("RELEASE priceLine"));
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
    m_catalogRead = false;
    m_catalog.execute(QStringLiteral("COMMIT"));
}

void PriceImport::finish() {
    commit();
    m_file.close();
}

} // namespace shopping
