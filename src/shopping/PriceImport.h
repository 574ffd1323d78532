#pragma once

#include "platform/Database.h"
#include "platform/LineReader.h"
#include "shopping/PriceFile.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace shopping {

// Reads the maker's price file into the price list, a line at a time, so that its window can show
// the progress and take a cancel between lines. A line ends in LF, CR LF or a lone CR, and no line
// is held beyond the record's bound (kMaxPriceLineBytes). A file shorter than one record
// (kPriceRecordBytes) imports nothing. For each line the part's row is replaced: a new row with
// the part's eight names from the catalogue master and the line's list price, rate and discount
// price takes the place of the old rows of the part; the two succeed or fail together. Lines that
// are no record are refused and counted: a line without a part number, a part number that is not
// printable ASCII, a line longer than the bound.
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
    // Reads from a device that is open for reading and outlives the import (the file opened by
    // the path, or a test's device).
    bool open(QIODevice& device);
    // Imports the next line: false at the end of the file and after a failure (failed()).
    bool importNext();
    void commit();
    void finish();

    // The share of the file read so far, 0 to 1 (1 for an empty file).
    double progress() const;
    // The whole records the file's length holds (it only scales the progress).
    qint64 recordCount() const { return m_size / kPriceRecordBytes; }
    int linesDone() const { return m_linesDone; }
    int imported() const { return m_imported; }
    // Lines without a part number.
    int skipped() const { return m_skipped; }
    // Lines refused: a part number that is not printable ASCII, a line longer than a record's bound.
    int notPrintable() const { return m_notPrintable; }
    int tooLong() const { return m_tooLong; }
    bool failed() const { return !m_error.isEmpty(); }
    // What went wrong: the reason of a failing line (the line is linesDone()) or of the file.
    QString error() const { return m_error; }

private:
    void storeLine(QByteArrayView line);
    void endCatalogRead();

    platform::Database& m_user;
    platform::Database& m_catalog;
    QFile m_file;
    std::optional<platform::LineReader> m_reader;
    // prepared once for the whole import
    std::unique_ptr<platform::Statement> m_names, m_insert, m_deleteOld, m_deleteNew;
    qint64 m_size = 0;
    std::optional<platform::Transaction> m_batch;
    bool m_catalogRead = false; // a read of the catalogue runs for the batch
    int m_linesDone = 0;
    int m_imported = 0;
    int m_skipped = 0;
    int m_notPrintable = 0;
    int m_tooLong = 0;
    QString m_error;
};

} // namespace shopping
