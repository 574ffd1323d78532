// The records of the price file as the import reads them: positions, blanks, short lines, the
// leading-number rule and the discount price's rounding.

#include "PriceTestSupport.h"

#include "shopping/PriceFile.h"

#include <gtest/gtest.h>

using pricetest::record;
using shopping::LeadingNumber;
using shopping::ReadPriceRecord;

// Blanks and tabs are dropped even between digits, so "1 2 3" reads as 123. Reading stops at the
// first character that cannot continue the number: "1.5.3" gives 1.5 and "12a45" gives 12. A minus
// sign is no part of a number, so "-5" gives 0, as does a field without digits.
TEST(PriceFile, NumericFieldsReadTheirLeadingDecimalNumber) {
    const struct {
        const char* field;
        double value;
    } cases[] = {
        {"", 0},          {"   ", 0},  {"00012", 12}, {"  123", 123}, {"1 2 3", 123},
        {"123.4", 123.4}, {".5", 0.5}, {"5.", 5},     {"1.5.3", 1.5}, {"12a45", 12},
        {"abc", 0},       {"-5", 0},   {"0 0", 0},    {"\t7", 7},     {"99999999999", 99999999999.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.field)), c.value) << c.field;
}

TEST(PriceFile, RecordsGivePartNumberPriceRateAndRoundedDiscountPrice) {
    const struct {
        const char* name;
        // The part number stands at positions 11 to 25, the price at 26 to 36, its hundredths at
        // 38 and 39 and the rate in percent at 40 and 41. Fields beyond the end of a short line
        // read as 0 or empty.
        QString line;
        QString partNo;
        // Held as float because the record's values carry float precision: 0.1f widened to double
        // is not 0.1, and the exact comparisons below would fail against a double literal.
        float price, rate;
        double dcPrice;
    } cases[] = {
        {"a full record", record("281132B000", "12345", "50", "10"), "281132B000", 12345.5f, 0.1f, 11110.95},
        {"a blank inside the part number", record("12345 67890", "100", "00", "00"), "1234567890", 100, 0,
         100},
        {"blanks around the part number", record("   P-1   ", "7", "5", "5"), "P-1", 7.05f, 0.05f, 6.70},
        {"rate of two blanks", record("A1", "80", "25", "  "), "A1", 80.25f, 0, 80.25},
        {"blanks inside the price", record("A2", "1 234", " 5", "20"), "A2", 1234.05f, 0.2f, 987.24},
        {"a point inside the price", record("A3", "123.4", "00", "00"), "A3", 123.4f, 0, 123.4},
        {"a point and hundredths", record("A4", "123.4", "05", "00"), "A4", 123.45f, 0, 123.45},
        // (1 - 0.5) x 0.25 = 0.125: half-way goes to the even cent
        {"half-way to even", record("A5", "0", "25", "50"), "A5", 0.25f, 0.5f, 0.12},
        {"an empty part number", record("", "10", "00", "00"), "", 10, 0, 10},
        {"a line cut inside the price", QString("DLR0000001") + QString("A6").leftJustified(15) + "12", "A6",
         12, 0, 12},
        {"a line cut inside the part number", QString("DLR0000001A7"), "A7", 0, 0, 0},
        {"an empty line", QString(), "", 0, 0, 0},
        {"characters beyond the record", record("A8", "10", "00", "10") + "99999", "A8", 10, 0.1f, 9},
        // positions 1..10 and 37 are not read, whatever they hold
        {"text in the unread positions",
         QString("9999999999") + QString("A9").leftJustified(15) + "        100" + "X0050", "A9", 100.0f,
         0.5f, 50},
    };
    for (const auto& c : cases) {
        const shopping::PriceRecord r = ReadPriceRecord(c.line);
        EXPECT_EQ(r.partNo, c.partNo) << c.name;
        EXPECT_EQ(r.price, double(c.price)) << c.name;
        EXPECT_EQ(r.rate, double(c.rate)) << c.name;
        // The discount price is rounded to cents, so a tiny tolerance is enough: 12345.50 less 10
        // percent is 11110.95.
        EXPECT_NEAR(r.dcPrice, c.dcPrice, 1e-9) << c.name;
    }
}
