#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace platform {

// Reads the lines of a text file with a bound on what it holds: a line ends at LF, at CR LF or at a
// lone CR (files of old systems end lines either way), and a line longer than the bound is not
// kept but passed over to its end and reported as too long. The reader asks the device for
// chunks of its own buffer's size, never for a whole line or the whole file, so a file without
// line ends costs no more memory than any other.
class LineReader {
public:
    // The device must be open for reading; it stays the caller's.
    LineReader(QIODevice& device, int maxLineBytes);

    enum class Result {
        Line,    // line() holds the next line, without its line end
        TooLong, // the next line was longer than the bound and has been passed over
        End,     // no more lines
        Failed,  // the device could not be read; error() says why
    };
    Result next();
    // The line of the last next() that returned Line: valid until the next call.
    QByteArrayView line() const { return m_line; }
    // The bytes taken from the file so far: the lines read and their line ends.
    qint64 consumed() const { return m_consumed; }
    QString error() const;

    static constexpr int kChunkBytes = 64 * 1024;

private:
    bool fill(); // reads more; false at the end of the device or on a failure

    QIODevice& m_device;
    int m_maxLine;
    QByteArray m_buffer;
    qsizetype m_start = 0; // first byte not yet returned
    qsizetype m_end = 0;   // end of the bytes read into the buffer
    bool m_eof = false;
    bool m_failed = false;
    qint64 m_consumed = 0;
    QByteArrayView m_line;
};

} // namespace platform
