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

QString TextArena::fromUtf8(QByteArrayView utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    if (n == 0) return QString();
    if (std::any_of(bytes, bytes + n, [](unsigned char b) { return b >= 0x80; }))
        return QString::fromUtf8(utf8);
    char16_t* at = room(n);
    if (!at) return QString::fromLatin1(utf8);
    std::copy(bytes, bytes + n, at);
    return QString::fromRawData(reinterpret_cast<const QChar*>(at), n);
}

QString TextArena::fromLatin1(QByteArrayView latin1) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(latin1.data());
    const qsizetype n = latin1.size();
    if (n == 0) return QString();
    char16_t* at = room(n);
    if (!at) return QString::fromLatin1(latin1);
    std::copy(bytes, bytes + n, at);
    return QString::fromRawData(reinterpret_cast<const QChar*>(at), n);
}

QString TextArena::copy(QStringView text) {
    const qsizetype n = text.size();
    if (n == 0) return QString();
    char16_t* at = room(n);
    if (!at) return text.toString();
    std::copy(text.utf16(), text.utf16() + n, at);
    return QString::fromRawData(reinterpret_cast<const QChar*>(at), n);
}

QString TextArena::number(qint64 value) {
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return fromLatin1(QByteArrayView(digits.data(), end - digits.data()));
}

} // namespace platform
