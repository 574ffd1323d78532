#pragma once

// What the bag and the jobs write for the world outside: the fixed-width text file, the CSV file,
// the dealer-system file, the e-mail and the printout. Every output takes the rows as the window's
// grid shows them, as plain texts; nothing is read again from the database.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;

namespace core {
struct AppState;
}

namespace shopping {

// One row of a list as its grid shows it.
struct OutputRow {
    QString carName;
    QString partNo; // as shown: the first five characters, a blank and the rest
    QString pnc;
    QString partName;
    QString quantity;
    QString price; // the bag's list price (the printout's last column)
    bool ticked = false;
};

// `text` filled with blanks, or cut, to exactly `n` bytes of a double-byte code page: a character
// outside ASCII counts two. A double-byte character that the cut would split becomes a blank.
QString FitTextToBytes(const QString& text, int n);
// `text` filled with blanks, or cut, to exactly `n` characters (a character outside the basic
// plane is one character and is never split).
QString FitText(const QString& text, int n);

// ---- files ----

// The fixed-width text file: per row the row number (5 digits), the part number without blanks
// (21 characters, cut) and the quantity (5 digits), CR LF after each record.
QByteArray ShopListTxt(const std::vector<OutputRow>& rows);
// The CSV file: per row the car name in double quotes, the part number without blanks, then the
// PNC, the part name and the quantity (filled to 5), each after ", "; CR LF after each line. A
// field holding a comma, a double quote or a line break is quoted as RFC 4180 says (the blank
// after the comma inside the quotes), so a reader finds the fields that were written.
QByteArray ShopListCsv(const std::vector<OutputRow>& rows);

// The dealer-system file: a record "1", part number (18 characters), quantity (at least three
// digits) and CR LF for every ticked row.
constexpr int kDealerPartNoWidth = 18;
struct DealerFile {
    QByteArray bytes;
    int records = 0;
    QString tooLong; // the first ticked part number longer than 18 characters: nothing is written
};
DealerFile DealerRecords(const std::vector<OutputRow>& rows);
// Where the dealer-system file goes: the setting [TKDIR] OMVEXFILE (a relative path is taken in
// the data folder), else "omvex.txt" in the data folder.
QString DealerFilePath(const core::AppState& s);
// Whether the dealer-system file is offered: for the domestic catalogues only (catalogue type
// "2" or "4").
bool DealerFileShown(const core::AppState& s);

// What a save writes, by the ending of the chosen name (any case).
enum class SaveKind { Text, Csv, Spreadsheet, Unknown };
SaveKind SaveKindOf(const QString& path);
// The name a spreadsheet is written under: a name ending in ".xls" gets ".xlsx", the format that
// is written; any other name stays.
QString SpreadsheetTarget(const QString& path);
// Writes the bytes under a temporary name beside the target and renames it over the target.
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString* error);

// ---- e-mail ----

inline const QString kMailSubject = QStringLiteral("Parts buy specification");
struct OrderBoxes {
    QString orderNo;
    QString refNo;
    QString remark;
};
// The body: the three boxes, a rule, one line per row (car name 30, part number as shown 18, PNC
// 11, quantity filled to 5, the part name in full), a rule; CR LF after every line.
QString MailBody(const OrderBoxes& boxes, const std::vector<OutputRow>& rows);
// Hands a new mail with the subject and the body to the desktop's mail program (xdg-email); when
// that cannot be started, opens a mailto: address with both instead. False, with the reason, when
// neither could be started, or when the mail is too long to be handed over (MailTooLong).
bool SendMail(const QString& subject, const QString& body, QString* error);
// True when the mail is longer than the system lets a command line be: the mail program is
// handed the whole mail as one mailto: address, so a long bag list cannot be mailed that way.
bool MailTooLong(const QString& subject, const QString& body);
// The mailto: address of a new mail with the subject and the body (every value percent-encoded).
QString MailtoAddress(const QString& subject, const QString& body);

// ---- printout ----

// One piece of a printed line, starting at a horizontal position in twips from the left edge of
// the printable area.
struct PrintPiece {
    int xTwips = 0;
    QString text;
};
struct PrintLine {
    std::vector<PrintPiece> pieces; // none: an empty line
    int points = 8;
    bool bold = false;
};
struct PrintSheet {
    QStringList boxCaptions; // the captions of the order, reference and remark boxes
    QStringList boxTexts;    // their texts
    QStringList headings;    // the grid's column headings 1 to 6
    std::vector<OutputRow> rows;
};
inline const QString kPrintTitle = QStringLiteral("TAV Shopping Bag");
// The lines of the bag's printout: the title, the three boxes, the heading line, a rule of 180
// "-" and one line per row.
std::vector<PrintLine> ShopPrintLines(const PrintSheet& sheet);
// Prints the lines in "Courier New", landscape, a new page when one is full. A PDF is written
// under a temporary name and renamed when complete. False, with the reason, when printing failed.
bool PrintLines(QPrinter& printer, const std::vector<PrintLine>& lines, QString* error);

} // namespace shopping
