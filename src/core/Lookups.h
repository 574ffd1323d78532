#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;

namespace core {

struct AppState;

struct PartPrices {
    QString price;
    QString dcRate;
    QString dcPrice;
};

struct PartPncName {
    QString pnc;
    QString name;
};

// The car picture of a catalogue ("" when none).
QString GetCarImageName(AppState& s, const QString& catalogNo);
// The illustration page of a callout of the open catalogue ("1" when no callout row names it).
QString GetCalloutPage(AppState& s, const QString& groupNo, const QString& calloutKey);
// The dealer's price row of a part (three empty texts when the part has none); the numbers as
// their single-precision text (PriceNumbers.h: SingleText).
PartPrices GetPartPrices(AppState& s, const QString& partNo);
// GetPartPrices of many parts in one query: the prices by part number as asked (a part without
// a price row is not in the map).
QHash<QString, PartPrices> GetPartPricesOf(AppState& s, const QStringList& partNos);
// The list price, or the discount price when discount is true ("0" when the part has no row).
QString GetPartPrice(AppState& s, const QString& partNo, bool discount);
// The attribute headings of an option class for the six heading slots (01..05, DT); a slot that
// no row names stays empty (its label keeps its text).
std::array<std::optional<QString>, 6> UccHeadings(AppState& s, const QString& optionClass);
// The part-name code and the name of a part number, from every catalogue's lines.
PartPncName GetPartPncName(AppState& s, const QString& partNo);

} // namespace core
