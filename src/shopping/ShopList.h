#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {
struct AppState;
}
namespace platform {
class TextArena;
}

namespace shopping {

using core::AppState;

// ---- the bag as its window lists it ----

// One bag line with its live prices: the unit prices come from the price list (empty when the
// part has none), the amounts are unit price x quantity rounded to cents.
struct BagLine {
    QString carName;
    QString partNo; // as stored, without blanks
    QString pnc;
    QString partName;
    qint64 quantity = 0;
    QString listPrice;
    QString discountPrice;
    double listAmount = 0.0;
    double discountAmount = 0.0;
};

// The sort orders of the bag: by part number, by order of entry (month, then sequence).
inline const QString kSortByPartNo = QStringLiteral("0");
inline const QString kSortByEntry = QStringLiteral("1");

// Every bag line, in the sort order; another order value reads the lines unsorted. With `texts`,
// the lines' texts as stored are kept there (valid while it lives).
std::vector<BagLine> ReadShopList(AppState& s, const QString& sortType, platform::TextArena* texts = nullptr);
// The total of the amounts that the order price setting picks (list amounts for g_OdrPrice "0",
// else discount amounts), added as doubles.
double ShopListTotal(const AppState& s, const std::vector<BagLine>& lines);

// The stored sort order ([SHOPJOB] SORTTYPE): "1" stays "1", anything else is "0".
QString ReadSortType(const AppState& s);
void SaveSortType(const AppState& s, const QString& sortType);

// Deletes the bag lines of the part numbers, all in one change. Returns the lines deleted.
int DeleteShopParts(AppState& s, const QStringList& partNos);

// Sets the quantity of every bag line of the part. Returns the lines changed.
int SetShopQuantity(AppState& s, const QString& partNo, int quantity);

// A quantity typed into a bag dialog: nothing or 0 is 1; a whole number up to kMaxShopQuantity
// is itself; anything else (a sign, a decimal point, letters, a larger number) is no quantity.
std::optional<int> ReadShopQuantity(const QString& text);

// ---- the add dialog's look-ups ----

struct CatalogCar {
    QString catalogNo;
    QString carName;
};
// Every catalogue of the master with its car name, by car name.
std::vector<CatalogCar> CatalogueCars(AppState& s);

struct CataloguePart {
    QString pnc;
    QString partName; // in the current language; empty when the code has no name
};
// The first line of any catalogue that lists the part, nullopt when none does.
std::optional<CataloguePart> FindCataloguePart(AppState& s, const QString& partNo);

} // namespace shopping
