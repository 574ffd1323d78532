// Reading the lines of a text file with a bound: every line end of the old systems (LF, CR LF, a
// lone CR), lines longer than the bound passed over without being kept, and a reader that asks
// the file for chunks only, whatever the file holds.

#include "GeneratedDevice.h"
#include "platform/LineReader.h"

#include <QBuffer>

#include <gtest/gtest.h>

using platform::LineReader;
using testsupport::GeneratedDevice;

namespace {

// What a reader gives for the bytes: each line, "<too long>" for a line passed over.
QStringList readAll(QIODevice& device, int maxLine, qint64* consumed = nullptr) {
    LineReader reader(device, maxLine);
    QStringList out;
    for (;;) {
        const LineReader::Result r = reader.next();
        if (r == LineReader::Result::End) break;
        if (r == LineReader::Result::Failed) {
            out << "<failed>";
            break;
        }
        out << (r == LineReader::Result::Line ? QString::fromLatin1(reader.line()) : QString("<too long>"));
    }
    if (consumed) *consumed = reader.consumed();
    return out;
}

QStringList readAll(const QByteArray& bytes, int maxLine = 16, qint64* consumed = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer, maxLine, consumed);
}

} // namespace

TEST(LineReader, ALoneCrEndsALineAsLfAndCrLfDo) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"LF", "a\nb\nc\n", {"a", "b", "c"}},
        {"CR LF", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"CR", "a\rb\rc\r", {"a", "b", "c"}},
        {"mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"no end after the last line", "a\rb", {"a", "b"}},
        {"empty lines of each kind", "\n\r\n\r\r\n", {"", "", "", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        qint64 consumed = 0;
        EXPECT_EQ(readAll(c.bytes, 16, &consumed), c.lines) << c.name;
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
    }
}

TEST(LineReader, ACrLfSplitBetweenTwoChunksIsOneLineEnd) {
    // the CR is the last byte of the first chunk the reader takes, its LF the first of the next
    QByteArray bytes;
    while (bytes.size() + 11 <= LineReader::kChunkBytes - 3)
        bytes += "0123456789\n";
    bytes += QByteArray(LineReader::kChunkBytes - 1 - bytes.size(), 'x') + "\r\ny\r";
    ASSERT_EQ(bytes.at(LineReader::kChunkBytes - 1), '\r');
    const QStringList lines = readAll(bytes, 64);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), "y");
    EXPECT_TRUE(lines.at(lines.size() - 2).startsWith("xx"));
    EXPECT_FALSE(lines.contains("")) << "no empty line between the CR and its LF";
}

TEST(LineReader, ALineLongerThanTheBoundIsPassedOverAndTheNextOneRead) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"one byte over", "12345\n123456\nok\n", {"12345", "<too long>", "ok"}},
        {"over and ended by CR", "1234567890\rok", {"<too long>", "ok"}},
        {"the last line, without an end", "ok\n1234567890", {"ok", "<too long>"}},
        {"exactly the bound", "12345\r\n", {"12345"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.bytes, 5), c.lines) << c.name;
}

TEST(LineReader, AFileWithoutLineEndsIsReadInChunksAndNeverHeldWhole) {
    // 64 MiB of one line, then a short line: the reader keeps nothing of the first
    const qint64 longLine = 64LL << 20;
    const QByteArray tail = "\r\nlast";
    GeneratedDevice device(longLine + tail.size(),
                           [&](qint64 i) { return i < longLine ? 'A' : tail.at(int(i - longLine)); });
    qint64 consumed = 0;
    EXPECT_EQ(readAll(device, 256, &consumed), (QStringList{"<too long>", "last"}));
    EXPECT_EQ(consumed, device.size());
    EXPECT_EQ(device.bytesRead(), device.size());
    EXPECT_LE(device.largestRead(), LineReader::kChunkBytes);
}

TEST(LineReader, CrOnlyLinesOfAWholeFileAreEachALine) {
    // 3,000 records of 41 characters, each ended by a lone CR
    const QByteArray record = QByteArray(41, 'R') + "\r";
    GeneratedDevice device(record.size() * 3000, [&](qint64 i) { return record.at(int(i % record.size())); });
    const QStringList lines = readAll(device, 256);
    EXPECT_EQ(lines.size(), 3000);
    EXPECT_EQ(lines.count(QString(41, 'R')), 3000);
    EXPECT_LE(device.largestRead(), LineReader::kChunkBytes);
}
