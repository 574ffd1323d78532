#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// The part-line applicability map: the keys group|key1|key2|key3|part of the lines that fit,
// each reading "O"; any other key reads as the empty text (and is not added, which no reader can
// tell: they compare the value with "O"). Keys compare exactly, as the other shared maps do.
//
// The keys are kept as their UTF-8 bytes in one buffer, found through an index of open addressing,
// so that filling it with the lines of a large catalogue costs no allocation per line and
// emptying it costs no release per line.
class LineKeySet {
public:
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const {
        index();
        return qsizetype(m_entries.size());
    }
    void clear();
    // Room for `count` keys of about `keyBytes` bytes each.
    void reserve(qsizetype count, qsizetype keyBytes = 32);

    // Adds a key given as UTF-8 bytes; a key already there stays once.
    void insertUtf8(QByteArrayView key);
    // The map form: only the value "O" is held, so another value leaves the key out.
    void insert(const QString& key, const QString& value);

    bool containsUtf8(QByteArrayView key) const;
    bool contains(const QString& key) const { return containsUtf8(QByteArrayView(key.toUtf8())); }
    QString value(const QString& key) const;
    // Every key, in no particular order.
    QStringList keys() const;

    // The same keys, whatever the order they were added in.
    bool operator==(const LineKeySet& other) const;

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        std::size_t hash;
    };
    QByteArrayView keyOf(const Entry& e) const { return QByteArrayView(m_bytes.data() + e.offset, e.length); }
    // The slot of the key, or of the free place where it would go.
    std::size_t slotOf(QByteArrayView key, std::size_t hash) const;
    void rehash(std::size_t slotCount);
    // Puts the keys added last into the index, dropping those already there. Keys are indexed a few
    // at a time, their slots fetched into the cache while the next ones are added.
    void index() const;

    // mutable: a read first indexes the keys added last
    mutable std::string m_bytes;          // the keys, run together
    mutable std::vector<Entry> m_entries; // in the order added
    mutable std::size_t m_unindexed = 0;  // the last entries, not yet in the index
    // entry index + 1 in the low half, 0 = free, and the upper half of the key's hash, so that a
    // search compares keys only when the hashes agree; a power of two long
    mutable std::vector<std::uint64_t> m_slots;
};

} // namespace core
