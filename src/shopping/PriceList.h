#pragma once

#include "platform/Database.h"

#include <QString>

#include <array>
#include <vector>

namespace shopping {

// The dealer's price list (table PARTPRICE of the user database): finding rows by pieces of the
// part number and name, storing changed prices, and a part's names from the catalogue master.

// The LIKE pattern (with ESCAPE '\') for "contains the typed text": the user's "*" stands for
// any run of characters and "?" for one character, as in the program's searches; "%", "_" and
// "\" typed by the user are matched as themselves.
QString ContainsPattern(const QString& typed);

// The PARTPRICE name column of a language code ("PNAMEEG" ...); raises DbError for a code that is
// not one of the eight languages.
QString PriceNameColumn(const QString& lang);

// One price row as the price list shows it: the stored values in their text form.
struct PriceRow {
    qint64 rowId = 0; // the row's place in the table: finds go on after it
    QString partNo;
    QString name; // the name in the UI language
    QString price;
    QString dcRate;
    QString dcPrice;
};

// The rows whose part number contains `partNoPiece` and whose name in `lang` contains
// `namePiece` (an empty piece is no condition; at least one must be given), in the table's own
// order: at most `limit` of them (all when negative), from the row after `afterRowId` on.
std::vector<PriceRow> FindPrices(platform::Database& user, const QString& lang, const QString& partNoPiece,
                                 const QString& namePiece, qint64 afterRowId = 0, int limit = -1);

// The values a save writes for one part: single-precision list price and rate, and the discount
// price rounded to cents.
struct PriceChange {
    QString partNo;
    double price = 0.0;
    double dcRate = 0.0;
    double dcPrice = 0.0;
};

// Writes the changes in one transaction (all or none). Raises DbError when the database refuses.
void StorePrices(platform::Database& user, const std::vector<PriceChange>& changes);

// The part's names in the order of the PARTPRICE columns: EG, KR, GE, FR, SP, JP, CH, RU.
using PartNames = std::array<QString, 8>;
// The names of a part from the catalogue master (its MDBITMPF row joined with MDBPNCPF by PNC);
// eight empty texts for a part the catalogue does not know.
PartNames CatalogPartNames(platform::Database& catalog, const QString& partNo);
// The query of those names: the part number is its one value, the eight names its columns.
QString CatalogNamesSql();

} // namespace shopping
