#include "PriceNumbers.h"

#include "platform/TextArena.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace core {

namespace {

// Whether a finite value lies exactly half-way between two numbers of `decimals` decimals: its
// binary fraction (an odd number times 2^-k) ends exactly one decimal place further (2^-k has k
// decimal places, the last a 5).
bool halfWay(double value, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) return false;
    exponent += std::countr_zero(mantissa);
    return exponent < 0 && -exponent == decimals + 1;
}

// Writes a whole number of hundredths as plainText writes a value that is one ("12.3", "12.34",
// "12", "-0.05", with "." as the decimal point) into at least 24 characters; returns the end.
char* writeCents(long long cents, char* out) {
    const unsigned long long whole = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : cents;
    if (cents < 0) *out++ = '-';
    out = std::to_chars(out, out + 20, whole / 100).ptr;
    const unsigned hundredths = unsigned(whole % 100);
    if (hundredths != 0) {
        *out++ = '.';
        *out++ = char('0' + hundredths / 10);
        if (hundredths % 10 != 0) *out++ = char('0' + hundredths % 10);
    }
    return out;
}

// The text of a value that rounds, at `decimals` decimals, to a whole number of hundredths
// (amounts rounded to cents, prices of cents held as singles): the hundredths nearest the value
// are on the grid of those decimals, and the value lies within half a step of the grid of them
// (with room for the error of that test), so the rounding gives them. Empty otherwise.
std::string_view centsText(double value, int decimals, std::array<char, 400>& buffer) {
    if (!(std::fabs(value) < 1e13)) return {};
    const long long cents = std::llround(value * 100.0);
    if (cents == 0) return {};
    if (decimals < 2 && cents % (decimals == 1 ? 10 : 100) != 0) return {};
    const double near = double(cents) / 100.0;
    static constexpr std::array<double, 21> halfSteps{5e-1,  5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,
                                                      5e-8,  5e-9,  5e-10, 5e-11, 5e-12, 5e-13, 5e-14,
                                                      5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20, 5e-21};
    if (decimals >= int(halfSteps.size())) return {};
    const double halfStep = halfSteps[size_t(decimals)];
    if (!(std::fabs(value - near) + 4e-16 * std::fabs(near) < halfStep)) return {};
    return {buffer.data(), size_t(writeCents(cents, buffer.data()) - buffer.data())};
}

// Plain decimal text of a value with at most `digits` significant digits, trailing zeros cut.
// The digits are QString::number(value, 'f', decimals)'s: a value that rounds to whole cents is
// written from them, any other by std::to_chars (both round the exact binary value correctly), and where the
// value lies exactly half-way (where std::to_chars rounds to even and Qt away from zero) Qt's own
// text is taken.
QString plainText(double value, int digits, QChar decimalPoint) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0.0) return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(digits - 1 - exponent, 0, 60);
    // at most 309 integer digits, a sign, a point and 60 decimals
    std::array<char, 400> buffer;
    char* end = buffer.data();
    if (const std::string_view cents = centsText(value, decimals, buffer); !cents.empty()) {
        end = buffer.data() + cents.size();
    } else if (halfWay(value, decimals)) {
        const QByteArray text = QString::number(value, 'f', decimals).toLatin1();
        end = std::copy(text.begin(), text.end(), buffer.data());
    } else {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                            decimals)
                  .ptr;
    }
    const char* begin = buffer.data();
    if (std::find(begin, static_cast<const char*>(end), '.') != end) {
        while (end > begin && end[-1] == '0')
            --end;
        if (end > begin && end[-1] == '.') --end;
    }
    const auto length = qsizetype(end - begin);
    if (length == 2 && begin[0] == '-' && begin[1] == '0') return QStringLiteral("0");
    QString text = QString::fromLatin1(begin, length);
    if (decimalPoint != QLatin1Char('.')) text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

using CentsChars = std::array<char, 32>;
std::string_view centsChars(long long cents, CentsChars& buffer) {
    return {buffer.data(), size_t(writeCents(cents, buffer.data()) - buffer.data())};
}

QString centsString(long long cents, QChar decimalPoint) {
    CentsChars buffer;
    const std::string_view chars = centsChars(cents, buffer);
    QString text(qsizetype(chars.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : chars)
        *out++ = c == '.' ? decimalPoint : QLatin1Char(c);
    return text;
}

QString centsString(long long cents, platform::TextArena& texts) {
    CentsChars buffer;
    const std::string_view chars = centsChars(cents, buffer);
    return texts.fromLatin1(QByteArrayView(chars.data(), qsizetype(chars.size())));
}

// The hundredths of a single-precision value (positive, below 10^5) that is the nearest single to
// a whole number of them, as prices are: its seven significant digits are those hundredths. The
// float's rounding error stays below half a unit of its seventh digit across that range (at most
// 2^-24 of the value, and each decade's top lies low enough in its binary range), so plainText and
// ShownSingle round it back to exactly those hundredths.
std::optional<long long> singleCents(double single) {
    if (!(single >= 0.01 && single < 1e5)) return std::nullopt;
    const long long cents = std::llround(single * 100.0);
    if (ToSingle(double(cents) / 100.0) != single) return std::nullopt;
    return cents;
}

// The hundredths of a double that is exactly the double nearest to a whole number of them
// (amounts rounded to cents), from a cent up to 10^12: plainText keeps at least two decimals
// there and writes those hundredths.
std::optional<long long> doubleCents(double value) {
    if (!(std::fabs(value) >= 0.01 && std::fabs(value) < 1e12)) return std::nullopt;
    const long long cents = std::llround(value * 100.0);
    if (double(cents) / 100.0 != value) return std::nullopt;
    return cents;
}

} // namespace

std::optional<double> ReadNumberText(const QString& text) {
    QString digits = QStringLiteral("0") + text.trimmed();
    int separators = 0;
    for (QChar& c : digits) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (++separators > 1) return std::nullopt;
            c = QLatin1Char('.');
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

double RoundToCents(double value) {
    if (!std::isfinite(value)) return value;
    const double a = std::fabs(value);
    // from 2^53 / 100 on, a x 100 has no whole numbers next to each other any more (the steps
    // below would not end) and the value itself is held to about a cent or coarser: it stays
    if (a * 100.0 >= 0x1p53) return value;
    double cents = std::floor(a * 100.0);
    // the exact remainder of a x 100 above `cents` (one rounding only), so that a true half is told
    // from a value just above or below it
    double rest = std::fma(a, 100.0, -cents);
    while (rest < 0.0) {
        cents -= 1.0;
        rest = std::fma(a, 100.0, -cents);
    }
    while (rest >= 1.0) {
        cents += 1.0;
        rest = std::fma(a, 100.0, -cents);
    }
    if (rest > 0.5 || (rest == 0.5 && std::fmod(cents, 2.0) != 0.0)) cents += 1.0;
    const double rounded = cents / 100.0;
    return value < 0 ? -rounded : rounded;
}

QString SingleText(double value, QChar decimalPoint) {
    const double single = ToSingle(value);
    if (const std::optional<long long> cents = singleCents(single)) return centsString(*cents, decimalPoint);
    return plainText(single, 7, decimalPoint);
}

QString DoubleText(double value, QChar decimalPoint) {
    if (const std::optional<long long> cents = doubleCents(value)) return centsString(*cents, decimalPoint);
    return plainText(value, 15, decimalPoint);
}

QString SingleText(double value, platform::TextArena& texts) {
    if (const std::optional<long long> cents = singleCents(ToSingle(value)))
        return centsString(*cents, texts);
    return SingleText(value);
}

QString DoubleText(double value, platform::TextArena& texts) {
    if (const std::optional<long long> cents = doubleCents(value)) return centsString(*cents, texts);
    return DoubleText(value);
}

QString PriceFieldText(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return QString();
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return SingleText(stored.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QString::number(stored.toLongLong());
    default:
        return stored.toString();
    }
}

double LineAmount(const QString& unitPriceText, qint64 quantity) {
    bool ok = false;
    const double price = unitPriceText.trimmed().toDouble(&ok);
    if (!ok) return 0.0;
    return RoundToCents(price * double(quantity));
}

double ShownSingle(double value) {
    const double v = ToSingle(value);
    if (const std::optional<long long> cents = singleCents(v)) return double(*cents) / 100.0;
    if (!std::isfinite(v) || v == 0.0) return v;
    const int exponent = int(std::floor(std::log10(std::fabs(v))));
    // the decimals SingleText keeps: 7 significant digits, none below the units
    const int decimals = std::max(6 - exponent, 0);
    if (decimals > 12) return v;
    // a float's 24 bits times 10^12 fit in a double's 53: the scaled value is exact, so its
    // rounding (half away from zero, as the text's) is the text's, and one division gives the
    // double that the text reads as
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

std::optional<double> PriceFieldValue(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return ShownSingle(stored.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return double(stored.toLongLong());
    default: {
        bool ok = false;
        const double v = stored.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
        return v;
    }
    }
}

double StoredLineAmount(const QVariant& storedPrice, qint64 quantity) {
    const std::optional<double> price = PriceFieldValue(storedPrice);
    return price ? RoundToCents(*price * double(quantity)) : 0.0;
}

std::optional<DiscountPrice> ComputeDiscountPrice(const QString& priceText, const QString& rateText) {
    const std::optional<double> price = ReadNumberText(priceText);
    const std::optional<double> rate = ReadNumberText(rateText);
    if (!price || !rate) return std::nullopt;
    const double p = ToSingle(*price);
    const double r = ToSingle(*rate);
    return DiscountPrice{RoundToCents((1.0 - r) * p), r >= 0.0 && r <= 1.0};
}

} // namespace core
