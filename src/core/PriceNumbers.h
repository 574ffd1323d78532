#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform {
class TextArena;
}

namespace core {

// Prices, discount rates and amounts: how the windows read them from a text box, round them and
// show them. Every price window and the price import go through these, so a price shows the same
// everywhere.
//
// Prices and rates are kept as single-precision numbers (as the price list stores them); amounts
// (price times quantity, discount prices) are formed in double precision and rounded to two
// decimals, an exact half going to the even digit.

// A number typed into a value box: "0" is put in front (so "" reads 0 and ".5" reads 0.5), then the
// digits with at most one decimal separator, "." or "," (the regional comma). Blanks around the
// text are ignored. Anything else (two separators, letters, a sign, an exponent) is no number.
std::optional<double> ReadNumberText(const QString& text);

// The value as the single-precision number it is stored as.
inline double ToSingle(double value) {
    return double(float(value));
}

// Rounds to two decimals; a value exactly half-way (judged on the double's exact value) goes to the
// even last digit: 0.125 -> 0.12, 0.375 -> 0.38, 5.025000095 -> 5.03.
double RoundToCents(double value);

// A single-precision number in its shortest plain decimal form of at most 7 significant digits:
// 10.05f -> "10.05" (not 10.0500001907), 85 -> "85". No thousands separators, no exponent, no
// trailing zeros; `decimalPoint` separates the decimals.
QString SingleText(double value, QChar decimalPoint = QLatin1Char('.'));
// A double in its plain decimal form of at most 15 significant digits (amounts and totals).
QString DoubleText(double value, QChar decimalPoint = QLatin1Char('.'));
// The same texts (with ".") kept in an arena, for lists of many rows.
QString SingleText(double value, platform::TextArena& texts);
QString DoubleText(double value, platform::TextArena& texts);

// A stored price or rate as the lists show it: empty for a NULL, a number as SingleText, a text
// as it stands.
QString PriceFieldText(const QVariant& stored);

// The amount of a unit price text times a quantity, rounded to cents: an empty text or one that
// is no number counts as 0.
double LineAmount(const QString& unitPriceText, qint64 quantity);

// The number a single-precision value shows as (SingleText), computed without the text: 10.05f
// -> 10.05. Values below 1e-6, whose shown form differs from them by less than 1e-12, stay as
// they are.
double ShownSingle(double value);
// The number a stored price or rate shows as (PriceFieldText): nullopt for a NULL or a text that
// is no number.
std::optional<double> PriceFieldValue(const QVariant& stored);
// The amount of a stored unit price times a quantity, rounded to cents, as LineAmount of its
// shown text gives it (no price counts as 0), but from the number.
double StoredLineAmount(const QVariant& storedPrice, qint64 quantity);

// The discount price of a list price and a discount rate as typed: the value (1 - rate) x price,
// both read as single-precision numbers, rounded to cents. nullopt when either text is no number.
// `rateInRange` says whether the rate lies in 0..1 (only then is the result a valid discount
// price).
struct DiscountPrice {
    double value = 0.0;
    bool rateInRange = false;
};
std::optional<DiscountPrice> ComputeDiscountPrice(const QString& priceText, const QString& rateText);

} // namespace core
