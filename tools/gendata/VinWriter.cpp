/*
 * Fills one bulk database with generated vehicle records for the requested VIN table and returns
 * how many rows went in. The designed VINs of the plan come first, then a counted run of random
 * ones, drawn from option rows or, for old VINs, from the models of older catalogues. Both pass
 * through one lambda that picks the matching inserter, inside a single transaction that is
 * committed before the database is finished. The random draws are made in sequence, so an added or
 * moved draw changes the rows after it.
 */
#include "Bulk.h"
#include "Random.h"
#include "Vocabulary.h"
#include "Writers.h"

namespace gendata {

using platform::SqlParams;
using platform::Transaction;

namespace {

// Plant letters of the bulk VINs, one per million serials; the designed VINs use 'T'.
const char kPlants[] = "UAJKMNRSVW";

// The name also goes into the label of the random stream, so renaming a table gives its bulk rows
// different data.
const char* tableName(VinTable t) {
    switch (t) {
    case VinTable::Domestic:
        return "D_VIN";
    case VinTable::First:
        return "5_VIN";
    case VinTable::Export:
        return "E_VIN";
    case VinTable::Old:
        return "OLD_VIN";
    }
    return "";
}

// A second date a few days after production, still inside the catalogue (5 in 100 domestic VINs).
QString secondDate(Random& rng, const CataloguePlan& c, const QString& pdat) {
    if (!rng.percent(5)) return QString();
    const QDate d = dateOf(pdat).addDays(rng.range(1, 20));
    // The end date is exclusive: with validTo 20180110, a second date of 20180109 is kept and
    // 20180110 is dropped. Dates are compared as text, so both must be written year, month, day.
    if (!c.validTo.isEmpty() && dateText(d) >= c.validTo) return QString();
    return dateText(d);
}

} // namespace

qint64 writeVins(const Plan& plan, VinTable table, const QString& path) {
    const bool domestic = table == VinTable::Domestic || table == VinTable::First;
    const QString kind = domestic                    ? QStringLiteral("vin_domestic")
                         : table == VinTable::Export ? QStringLiteral("vin_export")
                                                     : QStringLiteral("vin_old");
    auto db = createBulk(path, kind);
    Transaction tx(*db);
    Inserter dom(*db, QStringLiteral("MDBVNDPF"),
                 {"VDVIN", "VDVINS", "VDMICD", "VDNAIF", "VDAREA", "VDOOCN", "VDVER", "VDPDAT", "VDSDAT",
                  "VDPJYY", "VDECRD", "VDICRD", "VXTAG", "VDORDR", "VDTRGB"});
    Inserter exp(*db, QStringLiteral("MDBVNEPF"),
                 {"VEVIN", "VEVINS", "VEMICD", "VENAIF", "VEAREA", "VEOOCN", "VEVER", "VEPDAT", "VEYEAR",
                  "VEECRD", "VEICRD", "VXTAG"});
    Inserter old(*db, QStringLiteral("MDBOVMPF"),
                 {"OVVIN", "OVVINS", "OVMICD", "OVPDAT", "OVECRD", "OVICRD", "OVEGNO", "OVNANM"});
    SqlParams v;
    v.reserve(16);
    auto write = [&](const VinRow& r) {
        // A 17-character VIN splits into 11 characters and the 6 of the serial.
        const QString head = r.vin.left(11), serial = r.vin.mid(11);
        if (domestic) {
            // Values are matched to columns by position: these 15 follow the column list of dom,
            // so both must change together.
            v = {head,   serial, r.model,    r.naif,     r.area, r.oocn,  r.ver, r.pdat,
                 r.sdat, r.year, r.exterior, r.interior, r.tag,  r.order, r.trgb};
            dom.insert(v);
        } else if (table == VinTable::Export) {
            v = {head,  serial, r.model, r.naif,     r.area,     r.oocn,
                 r.ver, r.pdat, r.year,  r.exterior, r.interior, r.tag};
            exp.insert(v);
        } else {
            v = {head, serial, r.model, r.pdat, r.exterior, r.interior, r.engineNo, r.nationName};
            old.insert(v);
        }
    };

    for (const VinRow& r : plan.designedVins)
        if (r.table == table) write(r);

    // the bulk: vehicles of the option rows (old VINs: of the older catalogues' models)
    Random rng(Random::derive(plan.settings.seed, QStringLiteral("vins ") + QLatin1String(tableName(table))));
    std::vector<const OptionRow*> sources, local;
    for (const OptionRow& r : domestic ? plan.domesticOptions : plan.exportOptions) {
        // Only 5_VIN draws from local; for D_VIN these rows are just kept out of sources.
        if (domestic && plan.catalogues[size_t(r.catalogue)].localPlant)
            local.push_back(&r);
        else
            sources.push_back(&r);
    }
    std::vector<std::pair<int, int>> oldModels;
    // One entry per model, so a catalogue with four models has four times the chance of one with a
    // single model.
    for (int ci = 0; ci < int(plan.catalogues.size()); ++ci)
        if (plan.catalogues[size_t(ci)].validFrom < QLatin1String("20160101"))
            for (int mi = 0; mi < int(plan.catalogues[size_t(ci)].models.size()); ++mi)
                oldModels.push_back({ci, mi});

    const qint64 count = table == VinTable::Domestic ? plan.bulkDomestic
                         : table == VinTable::First  ? plan.bulkFirst
                         : table == VinTable::Export ? plan.bulkExport
                                                     : plan.bulkOld;
    for (qint64 i = 0; i < count; ++i) {
        // Serials run from 1 to 999999: i = 999998 gives plant U and serial 999999, i = 999999
        // gives plant A and serial 1.
        const QChar plant(kPlants[(i / 999999) % 10]);
        const int serial = int(i % 999999) + 1;
        if (table == VinTable::Old) {
            const auto [ci, mi] = oldModels[size_t(rng.below(int(oldModels.size())))];
            const CataloguePlan& c = plan.catalogues[size_t(ci)];
            const ModelPlan& m = c.models[size_t(mi)];
            VinRow r;
            r.pdat = productionDate(rng, c);
            r.vin = vinOf(c, m, r.pdat, plant, serial);
            r.model = m.code;
            r.exterior = c.exterior[rng.below(int(c.exterior.size()))];
            r.interior = c.interior[rng.below(int(c.interior.size()))];
            r.engineNo =
                m.uc[0] + QChar(char('A' + rng.below(6))) + QString::number(rng.range(100000, 999999));
            // An empty nation list falls back to KOR; a code unknown to the vocabulary leaves the
            // name empty.
            const NationDef* n = findNation(m.nations.value(0, QStringLiteral("KOR")));
            r.nationName = n ? n->text.english().toUpper() : QString();
            write(r);
            continue;
        }
        // 5_VIN: half of its vehicles come from the overseas plant
        const bool overseas = table == VinTable::First && !local.empty() && rng.percent(50);
        const OptionRow& row = overseas ? *local[size_t(rng.below(int(local.size())))]
                                        : *sources[size_t(rng.below(int(sources.size())))];
        VinRow r = vinFromOption(plan, row, rng, table, plant, serial, QString());
        if (overseas) r.tag = QStringLiteral("5");
        // Counts from the production date, so it has to follow vinFromOption.
        if (domestic) r.sdat = secondDate(rng, plan.catalogues[size_t(row.catalogue)], r.pdat);
        write(r);
    }
    tx.commit();
    finishBulk(*db, kind);
    return dom.count() + exp.count() + old.count();
}

} // namespace gendata
