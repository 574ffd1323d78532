#include "platform/LineReader.h"

#include <QIODevice>
#include <QString>

#include <cstring>

namespace platform {

LineReader::LineReader(QIODevice& device, int maxLineBytes)
    : m_device(device), m_maxLine(std::max(1, maxLineBytes)) {
    // a line of the bound and its line end always fit beside a whole chunk
    m_buffer.resize(qsizetype(kChunkBytes) + m_maxLine + 2);
}

QString LineReader::error() const {
    return m_failed ? m_device.errorString() : QString();
}

bool LineReader::fill() {
    if (m_eof || m_failed) return false;
    // keep what is not yet returned at the front
    if (m_start > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_start, size_t(m_end - m_start));
        m_end -= m_start;
        m_start = 0;
    }
    const qint64 room = std::min<qint64>(kChunkBytes, m_buffer.size() - m_end);
    if (room <= 0) return false;
    const qint64 n = m_device.read(m_buffer.data() + m_end, room);
    if (n < 0) {
        m_failed = true;
        return false;
    }
    if (n == 0) {
        m_eof = true;
        return false;
    }
    m_end += n;
    return true;
}

LineReader::Result LineReader::next() {
    m_line = {};
    if (m_failed) return Result::Failed;
    qsizetype scanned = 0; // bytes after m_start known to hold no line end
    bool tooLong = false;  // bytes of this line were passed over already
    for (;;) {
        const char* data = m_buffer.constData();
        qsizetype i = m_start + scanned;
        while (i < m_end && data[i] != '\n' && data[i] != '\r')
            ++i;
        scanned = i - m_start;
        // a CR as the last byte read may be the first half of a CR LF: read on first
        const bool needMore = i == m_end || (data[i] == '\r' && i + 1 == m_end && !m_eof);
        if (needMore) {
            if (scanned > m_maxLine) {
                // too long to keep: pass over what there is and look on for the line end
                tooLong = true;
                m_consumed += scanned;
                m_start += scanned;
                scanned = 0;
            }
            if (fill()) continue; // offsets from m_start stay valid
            if (m_failed) return Result::Failed;
            data = m_buffer.constData();
            i = m_start + scanned;
            if (i == m_end) {
                // the end of the file ends the last line
                if (scanned == 0 && !tooLong) return Result::End;
                m_consumed += scanned;
                m_start = m_end;
                if (tooLong || scanned > m_maxLine) return Result::TooLong;
                m_line = QByteArrayView(data + i - scanned, scanned);
                return Result::Line;
            }
        }
        const qsizetype endLength = data[i] == '\r' && i + 1 < m_end && data[i + 1] == '\n' ? 2 : 1;
        const qsizetype from = m_start;
        m_consumed += scanned + endLength;
        m_start = i + endLength;
        if (tooLong || scanned > m_maxLine) return Result::TooLong;
        m_line = QByteArrayView(data + from, scanned);
        return Result::Line;
    }
}

} // namespace platform
