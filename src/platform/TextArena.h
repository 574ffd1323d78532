#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace platform {

// The texts of many rows (a long list read from the database) kept in a few large blocks instead
// of one allocation each. A text taken from here is a QString that reads its block in place
// (QString::fromRawData): copying it costs nothing, changing a copy gives the copy storage of its
// own. Such a text is valid only while its arena lives, so whoever keeps the texts keeps the
// arena too (Grid::keepTexts does it for a grid's rows).
class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A UTF-8 text: ASCII is widened into the arena, any other text is decoded into a QString of
    // its own.
    QString fromUtf8(QByteArrayView utf8);
    // Latin-1 characters (digits, signs, separators) into the arena.
    QString fromLatin1(QByteArrayView latin1);
    // A copy of the characters in the arena.
    QString copy(QStringView text);
    // A whole number as QString::number writes it.
    QString number(qint64 value);

    // The characters the arena holds (for tests).
    qsizetype size() const { return m_total; }

private:
    char16_t* room(qsizetype length); // nullptr when the text is too long for a block
    // The characters kept in a block; empty when there are none or they are too many.
    template <class Char> QString keep(const Char* chars, qsizetype length);

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    qsizetype m_used = 0;     // in the last block
    qsizetype m_capacity = 0; // of the last block
    qsizetype m_total = 0;
};

} // namespace platform
