#pragma once

#include <QString>
#include <QStringView>

namespace shopping {

// One record of the maker's price file: a fixed-width text line of 41 characters (a longer line
// has the rest passed over, a shorter one reads its missing positions as empty). Positions count
// characters from 1:
//   1..10  not read
//  11..25  part number; every blank in it is removed
//  26..36  list price, whole currency units
//  37      not read
//  38..39  list price, hundredths
//  40..41  discount rate in percent
struct PriceRecord {
    QString partNo;
    double price = 0.0;   // list price, a single-precision value
    double rate = 0.0;    // discount rate as a fraction ("10" gives 0.1), a single-precision value
    double dcPrice = 0.0; // (1 - rate) x price rounded to cents, half-way to the even digit
};

constexpr int kPriceRecordLength = 41;
// A record and its CR LF. The file's length over this is its record count: a file without one
// whole record imports nothing; otherwise the count scales nothing but a progress display.
constexpr int kPriceRecordBytes = 43;
// The longest line the import reads (a record with room for what some systems append to it): a
// longer line is no record of the file and is refused without being kept.
constexpr int kMaxPriceLineBytes = 256;

// The leading decimal number of a numeric field: blanks anywhere in it are skipped, a point is
// the decimal separator, reading stops at the first character that cannot continue the number,
// and a field without digits reads 0. The file's numbers carry no sign.
double LeadingNumber(QStringView field);

// The record of one line, given without its line end.
PriceRecord ReadPriceRecord(QStringView line);

// A part number the price list takes: printable ASCII only (letters, digits and signs; blanks are
// removed before). Random bytes, text of another encoding, UTF-16 and NULs are none.
bool IsPrintablePartNumber(QStringView partNo);

} // namespace shopping
