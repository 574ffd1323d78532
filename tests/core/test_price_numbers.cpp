// Reading, rounding and showing prices: the one rule every price window and the price import use.

#include "CoreFixture.h"
#include "core/Lookups.h"
#include "core/PriceNumbers.h"
#include "core/TextRoutines.h"
#include "platform/TextArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <random>
#include <vector>

using namespace core;

// Blanks at the ends are ignored and a text with nothing else reads as 0, while an unreadable text
// gives no value at all. A comma may stand in for the point, but a second separator, a sign, an
// exponent or a blank between digits makes the text unreadable.
TEST(PriceNumbers, TypedTextReadsAsANumberOrNone) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"", 0.0},      {"  ", 0.0},  {".5", 0.5},   {"12", 12.0},  {"1,5", 1.5} /* regional comma */,
        {"0.15", 0.15}, {" 7 ", 7.0}, {"1.2.3", {}}, {"1,2.3", {}}, {"12a", {}},
        {"-1", {}},     {"1e3", {}},  {"1 000", {}}, {"+1", {}},
    };
    // Optionals are compared here, so 0.0 and no value differ: an empty text must not pass as
    // unreadable, nor "12a" as 0.
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumberText(c.text), c.value) << c.text;
}

TEST(PriceNumbers, CentsRoundHalfToEvenOnTheExactValue) {
    struct Case {
        double value;
        double rounded;
    };
    // The tie is decided on the binary value, not on the decimal that was typed. 0.125 is exactly
    // 12.5 cents and goes to 12, 0.375 is 37.5 and goes to 38. The single 10.05 is about
    // 10.0500001907, so its half is 5.0250000954, past the tie, and gives 5.03.
    const Case cases[] = {
        {0.125, 0.12},                 // an exact half goes to the even digit
        {3 * 0.125, 0.38},             // 0.375: to the even digit upwards
        {ToSingle(10.05) * 0.5, 5.03}, // the single 10.05 lies just above 10.05
        {(1 - ToSingle(0.1)) * 12345.5, 11110.95},
        {2.5, 2.5},
        {1.005, 1.0},  // the double lies below 1.005
        {0.135, 0.14}, // the double lies above 0.135
        {85.0, 85.0},
        {-0.125, -0.12},
        {0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToCents(c.value), c.rounded) << c.value;
}

TEST(PriceNumbers, HugeAmountsKeepTheirValueInsteadOfRoundingForever) {
    // from about 9e13 on a double holds no cents any more; rounding them used to step forever
    const double values[] = {0x1p53 / 100, 91000000000000.5,  1e14,        1e14 + 0.25,
                             5e14 + 0.125, 999999999999999.9, -2e14 - 0.5, double(ToSingle(3e9)) * 32766};
    // The comparison is exact on purpose: from 2^53 cents on, which is 90071992547409.92, the
    // value must come back bit for bit, with fractions such as .25 or .125 left as they are.
    for (const double v : values)
        EXPECT_EQ(RoundToCents(v), v) << std::setprecision(17) << v;
    EXPECT_EQ(RoundToCents(90071992547409.91), 90071992547409.91) << "just below the limit it still rounds";
    // 3000000000 fits a single exactly, and times 32766 it is 98298000000000, above the limit of
    // 2^53 cents. The line amount therefore takes the unrounded path and must still show without
    // an exponent.
    EXPECT_EQ(DoubleText(StoredLineAmount(QVariant(double(ToSingle(3e9))), 32766)), "98298000000000");
}

TEST(PriceNumbers, NumbersShowInTheirShortPlainForm) {
    struct Case {
        QString shown, expected;
    };
    // Significant digits limit only the decimals. 12345.678 has five digits before the point, so
    // seven digits leave two decimals, but 12345678 keeps all eight of its whole digits. Doubles
    // use fifteen digits, which hides the tail of 0.1 + 0.2.
    const Case cases[] = {
        {SingleText(ToSingle(10.05)), "10.05"}, // not 10.0500001907
        {SingleText(85), "85"},
        {SingleText(0.1), "0.1"},
        {SingleText(12345.678), "12345.68"}, // seven significant digits
        {SingleText(12345678), "12345678"},  // no exponent
        {SingleText(0), "0"},
        {SingleText(ToSingle(10.05), QLatin1Char(',')), "10,05"},
        {DoubleText(0.1 + 0.2), "0.3"},
        {DoubleText(RoundToCents(10.489)), "10.49"},
        {DoubleText(11110.95), "11110.95"},
        {DoubleText(1234567.891), "1234567.891"}, // amounts keep up to 15 digits
        {DoubleText(5.03, QLatin1Char(',')), "5,03"},
        {DoubleText(-0.0), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

namespace {

// The plain text as Qt's fixed-point text with the trailing zeros cut, the long way round.
QString qtPlainText(double value, int digits) {
    if (!std::isfinite(value)) return QString::number(value);
    // Zero has to leave before the logarithm below, which would be minus infinity and has no int
    // value.
    if (value == 0.0) return "0";
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    // The decimals are what the digits before the point leave over. For 10.05 with 7 digits the
    // exponent is 1, so 5 decimals give "10.05000", later cut to "10.05". The lower bound 0 serves
    // numbers with more whole digits than asked for; the upper bound 60 makes 1e-70 come out as
    // zeros only.
    QString text = QString::number(value, 'f', std::clamp(digits - 1 - exponent, 0, 60));
    // Zeros are cut only behind a point; without this test "100" would shrink to "1".
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    // A tiny negative such as -1e-70 becomes "-0.000..." and, once cut, "-0"; the sign is dropped
    // so that it shows like zero.
    return text == "-0" ? "0" : text;
}

} // namespace

TEST(PriceNumbers, PlainTextsAreQtsFixedPointTextsCutShort) {
    // half-way values (Qt rounds them away from zero), the ends of the range, tiny and negative ones
    const double edges[] = {1e15 + 0.5,
                            1234567.5,
                            -1234567.5,
                            0.5,
                            2.5,
                            -2.5,
                            0.125,
                            1e300,
                            -1e300,
                            1e-70,
                            -1e-70,
                            5e-324,
                            1e-7,
                            99.995,
                            9.9999999999999995,
                            1e15,
                            123456789012345678.0,
                            0.1 + 0.2,
                            -0.001,
                            65504.0};
    for (const double v : edges) {
        EXPECT_EQ(DoubleText(v), qtPlainText(v, 15)) << v;
        // SingleText gets the double as it is, yet must show what the value narrowed to single
        // shows, so callers need not narrow first.
        EXPECT_EQ(SingleText(v), qtPlainText(ToSingle(v), 7)) << v;
    }
    // next to the powers of ten, where the number of decimals changes
    for (int e = -3; e <= 14; ++e) {
        // From each power the inner loop walks 20 neighbouring doubles, the power itself first,
        // towards zero and then upwards. Just below 10 the exponent is 0 and a single gets 6
        // decimals; at 10 it is 1 and gets 5. An exponent that is off by one shows up here.
        for (const double toward : {0.0, 1e300}) {
            double v = std::pow(10.0, e);
            for (int step = 0; step < 20; ++step, v = std::nextafter(v, toward)) {
                for (const double w : {v, RoundToCents(v), -v}) {
                    ASSERT_EQ(DoubleText(w), qtPlainText(w, 15)) << std::setprecision(17) << w;
                    ASSERT_EQ(SingleText(w), qtPlainText(ToSingle(w), 7)) << std::setprecision(17) << w;
                }
            }
        }
    }
    // The seed is fixed and the raw output is used with %, not through a distribution, because the
    // standard fixes the generator's numbers but not those of the distributions. A failing value
    // therefore comes back on every run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        double v = 0;
        switch (i % 4) {
        case 0: // prices: cents and single-precision numbers
            v = double(random() % 100000000) / 100.0;
            break;
        case 1: // amounts: a price times a quantity, and large sums of cents
            // In this branch i % 8 is either 1 or 5, so large sums and price times quantity take
            // turns.
            v = i % 8 == 1 ? double(random() % 2000000000000000ULL) / 100.0
                           : RoundToCents(double(ToSingle(double(random() % 1000000) / 100.0)) *
                                          double(random() % 32767));
            break;
        case 2: // short binary fractions, many of them half-way at some place
            v = std::ldexp(double(random() % 1000000), -int(random() % 24));
            break;
        default: // any finite double
            // Any 64 bits form a double, including infinities and NaN, so the draw repeats until
            // the value is finite.
            do
                v = std::bit_cast<double>(std::uint64_t(random()));
            while (!std::isfinite(v));
        }
        // 7 shares no factor with 4, so the negative values spread over all four kinds above.
        if (i % 7 == 0) v = -v;
        ASSERT_EQ(DoubleText(v), qtPlainText(v, 15)) << std::setprecision(17) << v;
        ASSERT_EQ(SingleText(v), qtPlainText(ToSingle(v), 7)) << std::setprecision(17) << v;
    }
}

TEST(PriceNumbers, WholeCentsShowAsQtWritesThem) {
    // prices of whole cents held as singles, up to 10^5 where seven digits still hold the cents:
    // every cent next to the powers of ten (where the decimals change and a single's error is
    // largest), and a sweep in between
    std::vector<long long> cents;
    // The tops are prices from 0.10 to 100000.00. For the small tops the window would start below
    // zero, so it begins at one cent; the overlapping windows merely repeat some values.
    for (long long top = 10; top <= 10000000; top *= 10)
        for (long long c = std::max(1LL, top - 3000); c <= top + 3000; ++c)
            cents.push_back(c);
    for (long long c = 1; c < 10000000; c += 61)
        cents.push_back(c);
    for (const long long c : cents) {
        const double single = ToSingle(double(c) / 100.0);
        const QString text = qtPlainText(single, 7);
        ASSERT_EQ(SingleText(single), text) << c;
        // ShownSingle must return exactly the number its text reads as, since the amounts below
        // are built on it and not on the raw single.
        ASSERT_EQ(ShownSingle(single), text.toDouble()) << c;
        // the amounts of such prices
        for (const qint64 quantity : {1, 3, 7, 999, 32767}) {
            // The shown price is multiplied, so the amount agrees with what the user sees. 10.05 x
            // 32767 is 329308.35, but the raw single 10.0500001907 would give about 329308.3562
            // and round to 329308.36.
            const double amount = RoundToCents(ShownSingle(single) * double(quantity));
            ASSERT_EQ(DoubleText(amount), qtPlainText(amount, 15)) << c << " x " << quantity;
        }
    }
    // large amounts of whole cents, up to where the shown form keeps two decimals and past it
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const double amount = double(random() % 200000000000000ULL) / 100.0 * (i % 5 == 0 ? -1 : 1);
        ASSERT_EQ(DoubleText(amount), qtPlainText(amount, 15)) << std::setprecision(17) << amount;
    }
}

// An empty field shows as an empty text, not as 0, and a text that is no number passes through
// unchanged.
TEST(PriceNumbers, StoredFieldsShowAsTheyAreStored) {
    EXPECT_EQ(PriceFieldText(QVariant()), "");
    EXPECT_EQ(PriceFieldText(QVariant(ToSingle(10.05))), "10.05");
    EXPECT_EQ(PriceFieldText(QVariant::fromValue<qint64>(100)), "100");
    EXPECT_EQ(PriceFieldText(QVariant(QStringLiteral("n/a"))), "n/a");
}

TEST(PriceNumbers, LineAmountsAndDiscountPrices) {
    // The product is rounded, not the price: 3 x 0.125 is 0.375 and gives 0.38, whereas a price
    // rounded first to 0.12 would give 0.36.
    EXPECT_DOUBLE_EQ(LineAmount("0.125", 3), 0.38);
    EXPECT_DOUBLE_EQ(LineAmount("2.5", 1), 2.5);
    EXPECT_DOUBLE_EQ(LineAmount("", 4), 0.0) << "no price counts 0";

    struct Case {
        const char* price;
        const char* rate;
        std::optional<double> discount;
        bool inRange;
    };
    // The rate is a fraction taken off the price: 100 x (1 - 0.15) is 85. A rate of 15 still
    // yields a number, 100 x (1 - 15) = -1400, with rateInRange false, so the caller can tell it
    // from an unreadable text, which yields no result. A rate of 1 is still in range.
    const Case cases[] = {
        {"100", "0.15", 85.0, true},   {"0.25", "0.5", 0.12, true},
        {"10.05", "0.5", 5.03, true},  {"12345.5", "0.1", 11110.95, true},
        {"10,05", "0,5", 5.03, true},  {"", "", 0.0, true},
        {"100", "15", -1400.0, false}, {"100", "1", 0.0, true},
        {"1.2.3", "0", {}, false},     {"100", "x", {}, false},
    };
    for (const Case& c : cases) {
        const auto d = ComputeDiscountPrice(c.price, c.rate);
        // This has to be an ASSERT: past it both optionals are filled or both empty, so the check
        // on d alone also covers reading c.discount.
        ASSERT_EQ(d.has_value(), c.discount.has_value()) << c.price << " " << c.rate;
        if (!d) continue;
        EXPECT_DOUBLE_EQ(d->value, *c.discount) << c.price << " " << c.rate;
        EXPECT_EQ(d->rateInRange, c.inRange) << c.price << " " << c.rate;
    }
}

TEST(PriceNumbers, ShownNumbersAreTheNumbersTheTextsReadAs) {
    // values whose 7-digit form is near or at a half (123456.25 and 1234566.5 are exact halves),
    // small and large ones, and a sweep over many magnitudes
    std::vector<double> values{10.05,     10.005,    0.125,  0.145,   2.675,     123456.25, 123456.75,
                               1234566.5, 1234567.5, 99.995, 0.01,    1e-5,      16777217,  5.025000095,
                               0.0,       -10.05,    -0.125, 1e7 + 3, 333.33333, 0.3333333};
    // The factor runs from 1 to just under 2 and the power from 2^-20 to 2^29, so the values reach
    // from about 1e-6 to about 1e9.
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::ldexp(1.0 + (i * 7919 % 10007) / 10007.0, i % 50 - 20));
    for (const double v : values) {
        // Below 1e-6 the number may differ slightly from the text read back, so a tolerance of
        // 1e-12 replaces the exact comparison. The zero in the list and the smallest sweep values
        // take this branch.
        if (std::fabs(v) >= 1e-6)
            EXPECT_EQ(ShownSingle(v), SingleText(v).toDouble()) << v;
        else
            EXPECT_NEAR(ShownSingle(v), SingleText(v).toDouble(), 1e-12) << v;
    }
}

TEST(PriceNumbers, StoredLineAmountsAreTheAmountsOfTheShownPrices) {
    const QVariant stored[] = {
        QVariant(ToSingle(10.05)),           QVariant(ToSingle(10.005)),      QVariant(ToSingle(0.125)),
        QVariant(ToSingle(2.675)),           QVariant(ToSingle(12345.5)),     QVariant::fromValue<qint64>(85),
        QVariant(QStringLiteral(" 4.125 ")), QVariant(QStringLiteral("n/a")), QVariant()};
    // Two routes must meet: the amount straight from the stored field, and the amount from the
    // text shown for that field. Text fields, a text that is no number and an empty field are held
    // to the same rule.
    for (const QVariant& v : stored)
        for (const qint64 quantity : {1, 2, 3, 7, 999})
            EXPECT_DOUBLE_EQ(StoredLineAmount(v, quantity), LineAmount(PriceFieldText(v), quantity))
                << v.toString().toStdString() << " x " << quantity;
    EXPECT_FALSE(PriceFieldValue(QVariant()).has_value());
    EXPECT_FALSE(PriceFieldValue(QVariant(QStringLiteral("n/a"))).has_value());
    // The expected value is the double 10.05, not the widened single 10.0500001907, so the field's
    // value is the shown one.
    EXPECT_EQ(PriceFieldValue(QVariant(ToSingle(10.05))), 10.05);
}

TEST(PriceNumbers, PriceListShowsSinglePrecisionPricesShort) {
    // The folder is declared before the state and so is destroyed after it. startUp has to run
    // before g_DbUser is used.
    testsupport::AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    s.g_DbUser->execute("INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('P1', ?1, ?2, ?3)",
                        {ToSingle(10.05), ToSingle(0.15), ToSingle(8.54)});
    const PartPrices p = GetPartPrices(s, "P1");
    EXPECT_EQ(p.price, "10.05");
    EXPECT_EQ(p.dcRate, "0.15");
    EXPECT_EQ(p.dcPrice, "8.54");
    EXPECT_EQ(GetPartPrice(s, "P1", false), "10.05");
    EXPECT_EQ(GetPartPrice(s, "P1", true), "8.54");
}

TEST(PriceNumbers, PricesOfManyPartsInOneQueryAreEachPartsOwn) {
    testsupport::AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    const char* insert = "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES (?1, ?2, ?3, ?4)";
    s.g_DbUser->execute(insert, {"P1", ToSingle(10.05), ToSingle(0.15), ToSingle(8.54)});
    s.g_DbUser->execute(insert, {"P1", ToSingle(99), ToSingle(0), ToSingle(99)}); // a second row: not read
    s.g_DbUser->execute(insert, {"ab\"c'd", ToSingle(1.5), QVariant(), ToSingle(1.5)});
    s.g_DbUser->execute(insert, {"LOWER", ToSingle(2), ToSingle(0.5), ToSingle(1)});
    // The list mixes a part without a price, one with quotes in its number, one in another case
    // than stored and one asked twice. The query for many parts must treat each as the query for
    // one part does.
    const QStringList asked{"P1", "NONE", "ab\"c'd", "lower", "P1"};
    const QHash<QString, PartPrices> prices = GetPartPricesOf(s, asked);
    for (const QString& part : asked) {
        const PartPrices one = GetPartPrices(s, part);
        const bool priced = !one.price.isEmpty();
        // A part without a price must be missing from the result, not present with empty texts.
        ASSERT_EQ(prices.contains(part), priced) << part.toStdString();
        if (!priced) continue;
        EXPECT_EQ(prices[part].price, one.price) << part.toStdString();
        EXPECT_EQ(prices[part].dcRate, one.dcRate) << part.toStdString();
        EXPECT_EQ(prices[part].dcPrice, one.dcPrice) << part.toStdString();
    }
    EXPECT_EQ(prices.value("P1").price, "10.05") << "the first row of the part";
    // The row is stored as LOWER, but the result is filed under the spelling that was asked for,
    // so callers can look up with their own text.
    EXPECT_EQ(prices.value("lower").price, "2") << "part numbers compare without regard to case";
    EXPECT_TRUE(GetPartPricesOf(s, {}).isEmpty());
}

TEST(TextRoutines, PartNumbersShowWithABlankAfterTheFifthCharacter) {
    const QString longest = QString(70, u'7');
    // The blank goes in after five stored characters, leading blanks included, and the ends are
    // trimmed afterwards: "  ABCDE  " splits into "  ABC" and "DE  " and shows as "ABC DE". A
    // number of five characters or fewer gets no blank at its end.
    const std::pair<QString, QString> cases[] = {
        {"2811325000", "28113 25000"},
        {"28113", "28113"},
        {"AB", "AB"},
        {"", ""},
        {"123456", "12345 6"},
        {"  ABCDE  ", "ABC DE"},
        {longest, longest.left(5) + ' ' + longest.mid(5)},
    };
    platform::TextArena texts;
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(PartNoDisplay(stored), shown) << stored.toStdString();
        EXPECT_EQ(PartNoDisplay(stored, texts), shown) << "kept in an arena: " << stored.toStdString();
    }
}
