#pragma once

#include "platform/Database.h"

#include <QFile>
#include <QString>

#include <optional>

namespace shopping {

// Reads the maker's price file into the price list, a line at a time, so that its window can show
// the progress and take a cancel between lines. Lines end in LF or CR LF. For each line the part's
// row is replaced: the old PARTPRICE row is deleted and a new one added with the part's eight
// names from the catalogue master and the line's list price, rate and discount price; the delete
// and the insert of a line succeed or fail together. A line without a part number is skipped and
// counted.
//
// Lines are stored in batches: commit() stores every line done so far (the window calls it each
// time it shows the progress) and finish() stores the rest and closes the file. A failing line
// ends the import; the lines before it stay stored and the failing part keeps its old row.
class PriceImport {
public:
    PriceImport(platform::Database& user, platform::Database& catalog);
    ~PriceImport(); // lines not yet committed are rolled back
    PriceImport(const PriceImport&) = delete;
    PriceImport& operator=(const PriceImport&) = delete;

    // Opens the file; false when it cannot be read (error() says why).
    bool open(const QString& path);
    // Imports the next line: false at the end of the file and after a failure (failed()).
    bool importNext();
    void commit();
    void finish();

    // The share of the file read so far, 0 to 1 (1 for an empty file).
    double progress() const;
    int linesDone() const { return m_linesDone; }
    int imported() const { return m_imported; }
    int skipped() const { return m_skipped; }
    bool failed() const { return !m_error.isEmpty(); }
    // What went wrong: the reason of a failing line (the line is linesDone()) or of the file.
    QString error() const { return m_error; }

private:
    void storeLine(const QString& line);
    void endCatalogRead();

    platform::Database& m_user;
    platform::Database& m_catalog;
    QFile m_file;
    qint64 m_size = 0;
    qint64 m_read = 0; // bytes of the lines done
    std::optional<platform::Transaction> m_batch;
    bool m_catalogRead = false; // a read of the catalogue runs for the batch
    int m_linesDone = 0;
    int m_imported = 0;
    int m_skipped = 0;
    QString m_error;
};

} // namespace shopping
