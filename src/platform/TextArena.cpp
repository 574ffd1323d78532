/*
 * Hands out strings that point into shared blocks: room() reserves characters, keep() fills them,
 * and the public methods fall back to an ordinary QString when keep() returns nothing. Blocks are
 * added but not moved or freed while the arena lives, which keeps earlier strings readable.
 */
#include "platform/TextArena.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {

namespace {

// 128 KB blocks: a few for a list of thousands of rows, little left over for a short one.
constexpr qsizetype kBlockChars = 64 * 1024;
// Longer texts are not worth keeping here.
constexpr qsizetype kLongestText = 1024;

} // namespace

char16_t* TextArena::room(qsizetype length) {
    if (length > kLongestText) return nullptr;
    // A text is not split over two blocks: with 65000 of 65536 characters used, a text of 600
    // opens a new block and the last 536 stay unused.
    if (m_blocks.empty() || m_capacity - m_used < length) {
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(kBlockChars)));
        m_used = 0;
        m_capacity = kBlockChars;
    }
    char16_t* at = m_blocks.back().get() + m_used;
    m_used += length;
    m_total += length;
    return at;
}

template <class Char> QString TextArena::keep(const Char* chars, qsizetype length) {
    if (length == 0) return QString();
    char16_t* at = room(length);
    if (!at) return QString();
    std::copy(chars, chars + length, at);
    return QString::fromRawData(reinterpret_cast<const QChar*>(at), length);
}

QString TextArena::fromUtf8(QByteArrayView utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    // Widening byte by byte is right only below 0x80; "é" is two bytes in UTF-8 and has to be
    // decoded.
    const bool ascii = std::none_of(bytes, bytes + utf8.size(), [](unsigned char b) { return b >= 0x80; });
    QString kept = ascii ? keep(bytes, utf8.size()) : QString();
    return kept.isEmpty() ? QString::fromUtf8(utf8) : kept;
}

QString TextArena::fromLatin1(QByteArrayView latin1) {
    QString kept = keep(reinterpret_cast<const unsigned char*>(latin1.data()), latin1.size());
    return kept.isEmpty() ? QString::fromLatin1(latin1) : kept;
}

QString TextArena::copy(QStringView text) {
    QString kept = keep(text.utf16(), text.size());
    return kept.isEmpty() ? text.toString() : kept;
}

QString TextArena::number(qint64 value) {
    // The longest qint64, the minimum, takes 20 characters with its sign, so to_chars() has room
    // enough.
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return fromLatin1(QByteArrayView(digits.data(), end - digits.data()));
}

} // namespace platform
