#pragma once

// A read-only device whose bytes are made as they are read (a file of any size without the disk),
// and which tells its reader's appetite: the largest single read asked of it and the bytes read.

#include <QIODevice>

#include <algorithm>
#include <functional>

namespace testsupport {

class GeneratedDevice : public QIODevice {
public:
    // `byteAt` gives the byte at each position of a file of `size` bytes.
    GeneratedDevice(qint64 size, std::function<char(qint64)> byteAt)
        : m_size(size), m_byteAt(std::move(byteAt)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_size; }
    bool isSequential() const override { return false; }
    qint64 largestRead() const { return m_largestRead; }
    qint64 bytesRead() const { return m_bytesRead; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        m_largestRead = std::max(m_largestRead, maxSize);
        const qint64 n = std::min(maxSize, m_size - m_pos);
        for (qint64 i = 0; i < n; ++i)
            data[i] = m_byteAt(m_pos + i);
        m_pos += n;
        m_bytesRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
    std::function<char(qint64)> m_byteAt;
    qint64 m_pos = 0;
    qint64 m_largestRead = 0;
    qint64 m_bytesRead = 0;
};

} // namespace testsupport
