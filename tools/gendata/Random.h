#pragma once

// A small deterministic generator (xoshiro256**, seeded through SplitMix64): the same seed gives
// the same sequence on every machine and every run, whatever thread draws from it.

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gendata {

class Random {
public:
    explicit Random(std::uint64_t seed) {
        std::uint64_t x = seed;
        for (auto& s : m_s)
            s = splitMix(x);
    }

    // A seed for an independent stream, derived from a base seed and a name (a catalogue number,
    // a database name), so that each job draws the same numbers whatever runs beside it.
    static std::uint64_t derive(std::uint64_t seed, const QString& name) {
        std::uint64_t h = 1469598103934665603ull ^ seed; // FNV-1a over the UTF-16 units
        for (QChar c : name) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        std::uint64_t x = h;
        return splitMix(x);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    // 0 .. n-1 (n > 0)
    int below(int n) { return int((next() >> 33) % std::uint64_t(n)); }
    // lo .. hi inclusive
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    // true with the given chance in percent
    bool percent(int chance) { return below(100) < chance; }

    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[size_t(below(int(items.size())))];
    }

    // k distinct indexes of 0..n-1 in ascending order (k <= n)
    std::vector<int> sample(int n, int k) {
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[size_t(i)] = i;
        for (int i = 0; i < k; ++i)
            std::swap(all[size_t(i)], all[size_t(i + below(n - i))]);
        all.resize(size_t(k));
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t splitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_s[4];
};

} // namespace gendata
