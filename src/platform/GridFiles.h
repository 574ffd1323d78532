#pragma once

#include <QString>

namespace platform {

// An output file written under a temporary name in the target's folder and renamed over the
// target only when complete and flushed to disk, so a failed export or print leaves no
// half-written file behind. The temporary name carries the machine and process that write it;
// open() removes what exports of ended processes of this machine left in the folder.
class GridPendingFile {
public:
    GridPendingFile() = default;
    GridPendingFile(const GridPendingFile&) = delete;
    GridPendingFile& operator=(const GridPendingFile&) = delete;
    ~GridPendingFile(); // removes the temporary file unless committed

    // Checks that the target can be written and creates the temporary file.
    bool open(const QString& target, QString* error);
    QString tempPath() const { return m_temp; }
    // Renames the temporary file to the target.
    bool commit(QString* error);

private:
    QString m_target;
    QString m_temp;
    bool m_existed = false;
};

// One field of a CSV line as RFC 4180 writes it: a text holding a comma, a double quote or a line
// break (or any text when alwaysQuote is set) is enclosed in double quotes, with each double quote
// inside doubled; any other text stays as it is.
QString CsvField(const QString& text, bool alwaysQuote = false);

} // namespace platform
