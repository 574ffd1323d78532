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
    QString number;
    bool point = false;
    for (const QChar c : text) {
        if (isBlank(c)) continue;
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        number += c;
    }
    bool ok = false;
    const double value = (QLatin1Char('0') + number).toDouble(&ok); // "0" + "." reads 0
    return ok ? value : 0.0;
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
