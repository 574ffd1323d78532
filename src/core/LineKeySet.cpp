#include "LineKeySet.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace core {

namespace {

constexpr std::size_t kFirstSlots = 64;
constexpr std::size_t kBatch = 16; // keys added before they are indexed

constexpr std::uint64_t kIndexMask = 0xFFFFFFFFu;
constexpr std::uint64_t kTagMask = ~kIndexMask;

std::size_t hashOf(QByteArrayView key) {
    return qHash(key, 0);
}

// The upper half of a slot: bits of the hash that the slot's place does not already tell.
std::uint64_t tagOf(std::size_t hash) {
    return (std::uint64_t(hash) >> 32 ^ std::uint64_t(hash)) << 32;
}

} // namespace

void LineKeySet::clear() {
    m_bytes.clear();
    m_entries.clear();
    m_unindexed = 0;
    std::fill(m_slots.begin(), m_slots.end(), std::uint64_t(0));
}

void LineKeySet::reserve(qsizetype count, qsizetype keyBytes) {
    if (count <= 0) return;
    m_entries.reserve(size_t(count));
    m_bytes.reserve(size_t(count) * size_t(std::max<qsizetype>(keyBytes, 1)));
    std::size_t slotCount = kFirstSlots;
    while (slotCount < size_t(count) * 2)
        slotCount *= 2;
    if (slotCount > m_slots.size()) {
        index();
        rehash(slotCount);
    }
}

std::size_t LineKeySet::slotOf(QByteArrayView key, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t at = m_slots[slot];
        if (at == 0) return slot;
        if ((at & kTagMask) == tag && keyOf(m_entries[(at & kIndexMask) - 1]) == key) return slot;
    }
}

void LineKeySet::rehash(std::size_t slotCount) {
    m_slots.assign(slotCount, std::uint64_t(0));
    const std::size_t mask = slotCount - 1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::size_t slot = m_entries[i].hash & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = tagOf(m_entries[i].hash) | std::uint64_t(i + 1);
    }
}

void LineKeySet::insertUtf8(QByteArrayView key) {
    // at most half the slots in use, so that a search ends soon
    if ((m_entries.size() + 1) * 2 > m_slots.size()) {
        index();
        rehash(std::max(kFirstSlots, m_slots.size() * 2));
    }
    const std::size_t hash = hashOf(key);
    __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
    m_entries.push_back({std::uint32_t(m_bytes.size()), std::uint32_t(key.size()), hash});
    m_bytes.append(key.data(), size_t(key.size()));
    if (++m_unindexed == kBatch) index();
}

void LineKeySet::index() const {
    if (m_unindexed == 0) return;
    const std::size_t first = m_entries.size() - m_unindexed;
    std::size_t kept = first;
    std::size_t byteEnd = m_entries[first].offset;
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        Entry e = m_entries[i];
        const std::size_t slot = slotOf(keyOf(e), e.hash);
        if (m_slots[slot] != 0) continue; // already there
        if (e.offset != byteEnd) {        // a key dropped before it: close the gap
            std::memmove(m_bytes.data() + byteEnd, m_bytes.data() + e.offset, e.length);
            e.offset = std::uint32_t(byteEnd);
        }
        byteEnd += e.length;
        m_entries[kept] = e;
        m_slots[slot] = tagOf(e.hash) | std::uint64_t(kept + 1);
        ++kept;
    }
    m_entries.resize(kept);
    m_bytes.resize(byteEnd);
    m_unindexed = 0;
}

void LineKeySet::insert(const QString& key, const QString& value) {
    if (value == QLatin1String("O")) insertUtf8(QByteArrayView(key.toUtf8()));
}

bool LineKeySet::containsUtf8(QByteArrayView key) const {
    if (m_entries.empty()) return false;
    index();
    return m_slots[slotOf(key, hashOf(key))] != 0;
}

QString LineKeySet::value(const QString& key) const {
    return contains(key) ? QStringLiteral("O") : QString();
}

QStringList LineKeySet::keys() const {
    index();
    QStringList out;
    out.reserve(size());
    for (const Entry& e : m_entries)
        out << QString::fromUtf8(keyOf(e));
    return out;
}

bool LineKeySet::operator==(const LineKeySet& other) const {
    if (size() != other.size()) return false; // size() indexes both
    for (const Entry& e : m_entries)
        if (!other.containsUtf8(keyOf(e))) return false;
    return true;
}

} // namespace core
