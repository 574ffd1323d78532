#include "shopping/PriceFile.h"

#include "core/PriceNumbers.h"

namespace shopping {

namespace {

// Characters `from`..`from + length - 1` (from 1) of a line; what lies beyond its end is empty.
QStringView field(QStringView line, int from, int length) {
    const qsizetype start = from - 1;
    if (start >= line.size()) return {};
    return line.mid(start, std::min<qsizetype>(length, line.size() - start));
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

double LeadingNumber(QStringView text) {
    // the digits as one whole number and the count of those after the point: one division by a
    // power of ten then gives the correctly rounded value, as a text-to-number conversion would
    double digits = 0;
    int decimals = 0;
    int significant = 0;
    bool point = false;
    for (const QChar c : text) {
        if (isBlank(c)) continue;
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        const int digit = c.unicode() - u'0';
        // up to 15 digits the whole number is exact; digits after the point beyond them add
        // nothing a price can show, whole digits beyond them only scale
        if (point) {
            if (significant >= 15 || decimals >= 15) continue;
            ++decimals;
        } else if (significant >= 15) {
            digits *= 10;
            continue;
        }
        digits = digits * 10 + digit;
        if (digits > 0) ++significant;
    }
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return digits / kPowers[decimals];
}

bool IsPrintablePartNumber(QStringView partNo) {
    for (const QChar c : partNo)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
    return true;
}

PriceRecord ReadPriceRecord(QStringView line) {
    PriceRecord r;
    QString partNo = field(line, 11, 15).toString();
    partNo.remove(QLatin1Char(' '));
    partNo.remove(QLatin1Char('\t'));
    r.partNo = partNo;
    r.price = core::ToSingle(LeadingNumber(field(line, 26, 11)) + LeadingNumber(field(line, 38, 2)) * 0.01);
    r.rate = core::ToSingle(LeadingNumber(field(line, 40, 2)) * 0.01);
    r.dcPrice = core::RoundToCents((1.0 - r.rate) * r.price);
    return r;
}

} // namespace shopping
