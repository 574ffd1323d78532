#pragma once

#include <QByteArrayView>
#include <QString>

class QFileDevice;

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

// The system's own words for an error number: "No space left on device" for a full disk.
QString SystemReason(int errorNumber);

// Writes all the bytes to an open file in as many writes as the system takes (nothing written
// through the file before may be pending in its buffer). False with the system's reason when it
// refuses a write: a full disk is reported as full, never as "Unknown error" (a short write of a
// QFile sets no error of its own).
bool WriteAllBytes(QFileDevice& file, QByteArrayView bytes, QString* why);

// Writes a whole output file: under a temporary name, renamed over the target when complete
// (GridPendingFile). On a failure `error` says which file and why, and an old file of that name
// is kept as it was.
bool WriteOutputBytes(const QString& path, QByteArrayView bytes, QString* error);

// One field of a CSV line as RFC 4180 writes it: a text holding a comma, a double quote or a line
// break (or any text when alwaysQuote is set) is enclosed in double quotes, with each double quote
// inside doubled; any other text stays as it is.
QString CsvField(const QString& text, bool alwaysQuote = false);

} // namespace platform
