/*
 * Builds the whole content plan for the generated data in memory, from a seed and a size.
 * buildPlan turns the template table into catalogues, samples models for each one, expands the
 * models into option rows, and last picks option rows to make the designed VINs. That order
 * matters, because option rows refer to catalogues and models by index and the designed VINs
 * search the finished rows. Catalogue models, option rows and designed VINs draw from separately
 * derived random streams, so a changed number of draws in one leaves the others as they were. The
 * VIN and date helpers also serve callers outside buildPlan.
 */
#include "Plan.h"

#include "Random.h"
#include "Vocabulary.h"

#include <QDate>
#include <QSet>

#include <cstdio>

#include <stdexcept>

namespace gendata {

const std::array<const char*, 9> kRegions = {"DOM", "AUS", "CAN", "EUR", "GEN", "MES", "USA", "CHN", "CIS"};

namespace {

// Nations driven on the right: their models have right-hand steering.
const QStringList kRightHandNations = {QStringLiteral("GBR"), QStringLiteral("AUS"), QStringLiteral("ZAF")};
// Nations whose model rows carry the nation code itself as area (instead of the nation's area).
const QStringList kNationAreaRows = {QStringLiteral("GBR"), QStringLiteral("ZAF")};

// An unknown nation gives an empty area instead of an error, and that empty text then goes into
// the model and option rows.
QString areaOf(const QString& nation) {
    const NationDef* n = findNation(nation);
    return n ? QString::fromLatin1(n->area) : QString();
}

// The position in the list decides the letter: 4D is A, 5D is B, TK is F. A body that is not
// listed falls back to A, the same as 4D, so a new body code has to be added here to be told apart
// in the VIN.
QChar bodyLetter(const QString& body) {
    static const QStringList bodies = {"4D", "5D", "WG", "SU", "VN", "TK"};
    const int i = int(bodies.indexOf(body));
    return QChar(char('A' + (i < 0 ? 0 : i)));
}

// One row of the static table below, in plain C strings. The rows are initialised by position, so
// the order of these members must match the order of the values in kTemplates. Fields that hold
// several codes are comma lists without spaces, since list() does not trim. An empty "to" means
// the catalogue is still open.
struct Template {
    const char* number;
    const char* carName;
    const char* carGroup;
    const char* optionClass;
    const char* keyKind;
    const char* host;
    const char* colourGroup;
    const char* region;
    const char* regions; // comma list
    const char* segment;
    const char* carType;
    const char* from;
    const char* to;
    const char* carCode;
    const char* family;
    const char* sharedFamily;
    const char* wmi;
    bool domestic;
    bool localPlant;
    const char* engines;
    const char* transmissions;
    const char* trims;
    const char* bodies;
    const char* driveTypes;
    const char* steerings;
    const char* emissions;
    const char* nations;
    const char* exterior;
    const char* interior;
    int imageStyle;
};

// clang-format off
const Template kTemplates[] = {
    {"AVD09", "AVERNA (2009-2014)", "AV", "A1", "K", "P", "HK1", "DOM", "DOM", "PA1", "Passenger", "20090101", "20150101",
     "AV", "1A", "", "TVK", true, false, "G4FG,G4NA,L4KA", "M5,A6", "ST,DX,PR", "4D", "2W", "LH", "", "",
     "WAW,NKA,S3S,R4R,B5B", "BLK,GRY,BGE", 0},
    {"AVD15", "AVERNA (2015-2019)", "AV", "A1", "K", "P", "HK1", "DOM", "DOM", "PA1", "Passenger", "20150101", "20190701",
     "AV", "2A", "1A", "TVK", true, false, "G4FG,G4NA,D4FB", "M6,A6", "ST,DX,PR,SP", "4D,5D", "2W", "LH", "", "",
     "WAW,NKA,S3S,T2G,R4R,B5B,WNK", "BLK,GRY,BGE", 0},
    {"AVD19", "AVERNA (2019-)", "AV", "A2", "P", "P", "HK2", "DOM", "DOM", "PA1", "Passenger", "20190401", "",
     "AV", "3A", "2A", "TVK", true, false, "G4FG,G4NA,D4FB", "A6,DC,A8", "DX,PR,SP", "4D,5D", "2W", "LH", "", "",
     "WAW,NKA,S3S,T2G,B5B,O6O,RNK", "BLK,BGE,RDB", 0},
    {"AVE16", "AVERNA (EUR)", "AV", "A3", "P", "T", "HK3", "EUR", "EUR", "PA1", "Passenger", "20160301", "20230101",
     "AV", "2E", "2A", "TVE", false, false, "G4FG,D4FB,D4HA", "M6,DC,A6", "ST,DX,PR", "5D,WG", "2W", "LH,RH", "E6",
     "DEU,FRA,GBR,ESP,ITA,POL,CZE", "WAW,NKA,S3S,T2G,R4R,B5B", "BLK,GRY", 0},
    {"KSU17", "KESTRA (USA)", "KS", "K1", "K", "T", "HK4", "USA", "USA", "RV1", "R/V", "20170101", "",
     "KS", "5K", "", "TVJ", false, false, "G4KJ,G6DB", "A6,A8", "DX,PR", "SU", "2W,4W", "LH", "", "USA,CAN",
     "WAW,NKA,S3S,T2G,R4R,G8G", "BLK,BGE,BRN", 1},
    {"PTG14", "PORTA VAN (GEN)", "PT", "P1", "P", "T", "HK5", "GEN", "GEN,MES,AUS", "CV1", "Commercial", "20140601", "20220101",
     "PT", "4P", "", "TVF", false, false, "D4CB,G4KJ", "M5,M6,A6", "ST,DX", "VN,TK", "2W,4W", "LH,RH", "E5",
     "SAU,ARE,CHL,AUS,ZAF", "WAW,S3S,T2G,B5B", "GRY,BLK", 2},
    {"LNC18", "LINEA (CHN)", "LN", "L1", "K", "P", "HK2", "CHN", "CHN", "PA2", "Passenger", "20180101", "",
     "LN", "6L", "", "LTV", false, true, "G4FG,G4NA", "M6,A6", "ST,DX,PR", "4D", "2W", "LH", "", "CHN",
     "WAW,NKA,S3S,R4R,O6O", "BLK,BGE", 0},
    {"KSR19", "KESTRA (CIS)", "KS", "K2", "P", "T", "HK4", "CIS", "CIS", "RV1", "R/V", "20190101", "",
     "KS", "5R", "5K", "TVJ", false, false, "G4KJ,D4HA", "M6,A6", "ST,DX,PR", "SU", "2W,4W", "LH", "", "RUS,KAZ",
     "WAW,NKA,S3S,T2G,G8G", "BLK,BRN", 1},
};
// clang-format on

QStringList list(const char* text) {
    const QString s = QString::fromLatin1(text);
    // Splitting an empty string would give a list with one empty entry. Returning an empty list
    // keeps checks such as emissions.isEmpty() in buildModels working.
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char(','));
}

// Copies the fixed part of a catalogue. The models, targetLines and carImage are filled in later
// by buildPlan. Two fields have no column of their own in the template: calloutKind repeats
// keyKind and groupType repeats segment.
CataloguePlan fromTemplate(const Template& t) {
    CataloguePlan c;
    c.number = QString::fromLatin1(t.number);
    c.carName = QString::fromLatin1(t.carName);
    c.carGroup = QString::fromLatin1(t.carGroup);
    c.optionClass = QString::fromLatin1(t.optionClass);
    c.keyKind = QString::fromLatin1(t.keyKind);
    c.calloutKind = c.keyKind;
    c.host = QString::fromLatin1(t.host);
    c.colourGroup = QString::fromLatin1(t.colourGroup);
    c.region = QString::fromLatin1(t.region);
    c.regions = list(t.regions);
    c.segment = QString::fromLatin1(t.segment);
    c.groupType = c.segment;
    c.carType = QString::fromLatin1(t.carType);
    c.validFrom = QString::fromLatin1(t.from);
    c.validTo = QString::fromLatin1(t.to);
    c.carCode = QString::fromLatin1(t.carCode);
    c.family = QString::fromLatin1(t.family);
    c.sharedFamily = QString::fromLatin1(t.sharedFamily);
    c.wmi = QString::fromLatin1(t.wmi);
    c.domesticMarket = t.domestic;
    c.localPlant = t.localPlant;
    c.engines = list(t.engines);
    c.transmissions = list(t.transmissions);
    c.trims = list(t.trims);
    c.bodies = list(t.bodies);
    c.driveTypes = list(t.driveTypes);
    c.steerings = list(t.steerings);
    c.emissions = list(t.emissions);
    c.nations = list(t.nations);
    c.exterior = list(t.exterior);
    c.interior = list(t.interior);
    c.imageStyle = t.imageStyle;
    return c;
}

// Models: a sample of the combinations of the catalogue's attribute codes, every engine, gearbox
// and trim appearing at least once where the sample allows it.
void buildModels(CataloguePlan& c, Random& rng, int wanted) {
    // Indexes into the catalogue's engines, transmissions, trims, bodies, driveTypes and
    // steerings, in that order.
    struct Combo {
        int e, t, r, b, d, s;
    };
    std::vector<Combo> all;
    // The nesting fixes the position of each combination, with steering changing fastest.
    // Reordering the loops would make the same seed choose other models. AVD09 gives 2 engines x 2
    // gearboxes x 3 trims x 1 x 1 x 1 = 12 combinations.
    for (int e = 0; e < c.engines.size(); ++e)
        for (int t = 0; t < c.transmissions.size(); ++t)
            for (int r = 0; r < c.trims.size(); ++r)
                for (int b = 0; b < c.bodies.size(); ++b)
                    for (int d = 0; d < c.driveTypes.size(); ++d)
                        for (int s = 0; s < c.steerings.size(); ++s)
                            all.push_back({e, t, r, b, d, s});
    // sample() needs k <= n, so a catalogue with few combinations simply yields all of them. AVD09
    // in the demo size takes 8 of its 12.
    const int n = std::min<int>(wanted, int(all.size()));
    const std::vector<int> chosen = rng.sample(int(all.size()), n);
    const QString serial = c.number.right(2);
    for (int index : chosen) {
        const Combo& k = all[size_t(index)];
        ModelPlan m;
        const QString body = c.bodies[k.b];
        const bool rightHand = c.steerings[k.s] == QLatin1String("RH");
        // Drive type and steering share one letter: 2W/LH is A, 4W/LH is B, 2W/RH is C, 4W/RH is
        // D. The factor 2 holds for at most two drive types; with a third, letters would overlap.
        const QChar variant = QChar(char('A' + k.d + 2 * k.s));
        // Each index of the combination shows in the code, so codes differ within a catalogue. The
        // first combination of AVD15 gives AV + 15 + 4D + 1 + 1 + 1 + A = AV154D111A.
        m.code = c.carCode + serial + body + QString::number(k.e + 1) + QString::number(k.t + 1) +
                 QString::number(k.r + 1) + variant;
        m.driveType = c.driveTypes[k.d];
        m.uc[0] = c.engines[k.e];
        m.uc[1] = c.transmissions[k.t];
        m.uc[2] = c.trims[k.r];
        m.uc[3] = body;
        m.uc[4] = c.steerings[k.s];
        // The draw happens only when the catalogue has emission codes. Draws come from one stream
        // per catalogue, so an added or removed draw here shifts the values of the models after
        // it.
        if (!c.emissions.isEmpty()) m.uc[5] = c.emissions[rng.below(int(c.emissions.size()))];
        if (c.carType == QLatin1String("R/V"))
            m.uc[6] = rng.percent(60) ? QStringLiteral("5S") : QStringLiteral("7S");
        if (body == QLatin1String("VN"))
            m.uc[7] = rng.percent(70) ? QStringLiteral("NR") : QStringLiteral("HR");
        // Five characters, for example AV + A + G + 2 = AVAG2 for a 4D with a G engine and the
        // second gearbox. Trim, drive type and steering are not in it, and G4FG and G4NA both give
        // G, so several models can share one value.
        m.vds = c.carCode + bodyLetter(body) + c.engines[k.e].at(0) + QString::number(k.t + 1);
        if (c.domesticMarket) {
            m.areas << QString();
        } else {
            for (const QString& nation : c.nations) {
                // Keeps the nations whose driving side fits this model. In AVE16 a right-hand
                // model is left with GBR alone, and a left-hand one gets the other six nations.
                if (kRightHandNations.contains(nation) != rightHand) continue;
                m.nations << nation;
                // GBR and ZAF stand as their own area here, while addOptionRows uses areaOf for
                // the same nations. The designed VIN "export, area by nation" relies on this
                // difference.
                const QString area = kNationAreaRows.contains(nation) ? nation : areaOf(nation);
                // Several nations can share an area, so areas are kept distinct while nations
                // keeps every one.
                if (!m.areas.contains(area)) m.areas << area;
            }
            // The model is dropped and no other is drawn in its place, so a catalogue can end up
            // with fewer models than wanted. buildPlan throws if none are left.
            if (m.nations.isEmpty()) continue; // a steering side nobody buys here
        }
        // The domestic option rows of a local plant use the area of the first nation, so each
        // model must list that area even if the loop above left it out. value(0) gives an empty
        // string for an empty list instead of failing.
        if (c.localPlant && !m.areas.contains(areaOf(c.nations.value(0))))
            m.areas << areaOf(c.nations.value(0));
        c.models.push_back(m);
    }
}

// The option codes of one option row: a base set for the trim, more for the richer combinations.
QStringList optionCodes(Random& rng, int combo, int trimRank) {
    const auto opts = options();
    const int total = int(opts.size());
    int count = 0;
    switch (combo) {
    case 0:
        count = rng.range(7, 12);
        break;
    case 1:
        count = rng.range(13, 18);
        break;
    default:
        count = rng.range(21, 28);
        break;
    }
    // Each step up in trim adds one code: combo 1 with the third trim gets 15 to 20. The cap keeps
    // sample() within its k <= n rule.
    count = std::min(total, count + trimRank);
    QStringList codes;
    // sample() returns ascending indexes, so the codes stay in vocabulary order.
    for (int i : rng.sample(total, count))
        codes << QString::fromLatin1(opts[size_t(i)].code);
    return codes;
}

// Makes three rows of rising option count per model, and for export per nation as well. Rows store
// ci and mi as indexes, so catalogues and models must keep their positions afterwards. The
// reference c stays valid because the pushes go to the option vectors and not to plan.catalogues.
void addOptionRows(Plan& plan, int ci, Random& rng) {
    const CataloguePlan& c = plan.catalogues[size_t(ci)];
    for (int mi = 0; mi < int(c.models.size()); ++mi) {
        const ModelPlan& m = c.models[size_t(mi)];
        const int trimRank = int(c.trims.indexOf(m.uc[2]));
        auto makeRow = [&](int combo, const QString& naif, const QString& area, bool exportRow) {
            OptionRow row;
            row.catalogue = ci;
            row.model = mi;
            row.naif = naif;
            // Numbers the three combinations 001, 002 and 003. buildPlan looks for 002 by this
            // text.
            row.oocn = QStringLiteral("%1").arg(combo + 1, 3, 10, QLatin1Char('0'));
            row.ver = QStringLiteral("01");
            row.tpgb = c.tpgb();
            row.driveType = m.driveType;
            row.area = area;
            row.exportRow = exportRow;
            row.codes = optionCodes(rng, combo, trimRank);
            // Integer division rounds down: 20 codes split into 13 standard and 7 optional.
            const int split = int(row.codes.size()) * 2 / 3; // standard options first, then the optional ones
            const int width = exportRow ? 6 : 4;
            // some rows carry a blank slot among the standard options
            const int blankAfter = rng.percent(20) ? rng.below(std::max(1, split)) : -1;
            // blankAfter is an index into the standard part and lies below split, so the blank
            // slot falls there. The max(1, split) above keeps below() from being called with zero.
            row.standard = optionSlots(row.codes.mid(0, split), width, blankAfter);
            row.optional = optionSlots(row.codes.mid(split), width);
            return row;
        };
        for (int combo = 0; combo < 3; ++combo) {
            if (c.domesticMarket) {
                // the oldest catalogue's VINs carry no nation field: its rows have an empty one too
                const QString naif = c.number == QLatin1String("AVD09") ? QString() : QStringLiteral("KOR01");
                plan.domesticOptions.push_back(makeRow(combo, naif, QString(), false));
            } else {
                for (const QString& nation : m.nations)
                    plan.exportOptions.push_back(
                        makeRow(combo, nation + QStringLiteral("01"), areaOf(nation), true));
                // A local plant adds domestic rows for the first nation beside the export rows.
                // Without them the designed LNC18 VIN would find no row and buildPlan would throw.
                if (c.localPlant) {
                    const QString nation = c.nations.value(0);
                    plan.domesticOptions.push_back(
                        makeRow(combo, nation + QStringLiteral("01"), areaOf(nation), false));
                }
            }
        }
    }
}

} // namespace

// Linear search for the exact number; -1 means not found, and a caller must check for it before
// indexing unless the number is known to exist.
int Plan::catalogueIndex(const QString& number) const {
    for (size_t i = 0; i < catalogues.size(); ++i)
        if (catalogues[i].number == number) return int(i);
    return -1;
}

QChar modelYearCode(int year) {
    static const char codes[] = "ABCDEFGHJKLMNPRSTVWXY123456789"; // 2010 .. 2039
    // The table leaves out I, O, Q, U and Z. 2010 is A, 2017 is H and 2018 is J. From 2031 the
    // digits return, so 2031 gives 1 just as 2001 does.
    if (year >= 2010 && year < 2040) return QChar(codes[year - 2010]);
    if (year >= 2001 && year <= 2009) return QChar(char('1' + (year - 2001)));
    // Years outside 2001 to 2039 have no code here and get 0.
    return QChar('0');
}

// Puts the computed check character in the ninth place. The text needs at least nine characters.
// For TVKAVAG10HT000101 the weighted sum is 225, and 225 % 11 = 5, so the result is
// TVKAVAG15HT000101.
QString withCheckDigit(const QString& vin) {
    // The ninth weight is 0, so whatever placeholder stands there does not change the sum.
    static const int weights[17] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
    auto value = [](QChar ch) {
        const char c = char(ch.toLatin1());
        if (c >= '0' && c <= '9') return c - '0';
        // Letter values from A to Z. I, O and Q hold 0 because they do not occur in VINs, but they
        // keep their places so that c - 'A' finds the right entry.
        static const int letters[26] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4,
                                        5, 0, 7, 0, 9, 2, 3, 4, 5, 6, 7, 8, 9};
        if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
        return 0;
    };
    int sum = 0;
    for (int i = 0; i < 17 && i < vin.size(); ++i)
        sum += value(vin.at(i)) * weights[i];
    const int check = sum % 11;
    QString result = vin;
    // A remainder of 10 does not fit one digit and is written as X.
    result[8] = check == 10 ? QChar('X') : QChar(char('0' + check));
    return result;
}

// Lays the codes out in slots of fixed width, padding short codes and cutting long ones. Codes AB
// and CD with width 4 and blankAfter 0 give 12 characters: AB padded to four, four spaces, CD
// padded to four. The default of -1 matches no index, so no blank slot is added.
QString optionSlots(const QStringList& codes, int width, int blankAfter) {
    QString text;
    for (int i = 0; i < codes.size(); ++i) {
        text += codes[i].leftJustified(width, QLatin1Char(' '), true);
        if (i == blankAfter) text += QString(width, QLatin1Char(' '));
    }
    return text;
}

// Plain digit work: QDate's own text conversions build a locale on every call.
QString dateText(const QDate& d) {
    char text[12];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year(), d.month(), d.day());
    // Exactly eight characters, yyyyMMdd, which is the form dateOf and the month and year reads in
    // vinOf expect.
    return QString::fromLatin1(text, 8);
}
// Any length other than eight gives a null date, and text that is not numeric ends up as an
// invalid one, so callers can test isValid().
QDate dateOf(const QString& s) {
    if (s.size() != 8) return QDate();
    return QDate(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
}

// A production date inside [from, to) of the catalogue (an open end stops at the end of 2024).
QString productionDate(Random& rng, const CataloguePlan& c) {
    const QDate from = dateOf(c.validFrom);
    const QDate to = c.validTo.isEmpty() ? QDate(2025, 1, 1) : dateOf(c.validTo);
    const qint64 span = from.daysTo(to) - 1;
    // The lower bound of 1 keeps below() from dividing by zero when the period is a single day;
    // the first day is then returned.
    return dateText(from.addDays(rng.below(int(std::max<qint64>(1, span)))));
}

// Joins 3 maker characters, 5 from the model, the check place, the model year, the plant and a
// six-digit serial: 17 in all, as long as the serial is at most 999999. The same plant, year and
// model need different serials to give different VINs.
QString vinOf(const CataloguePlan& c, const ModelPlan& m, const QString& pdat, QChar plant, int serial) {
    // The model year changes in September: 20190930 counts as 2020 and gets L, while 20190830
    // counts as 2019 and gets K.
    const int year = pdat.left(4).toInt() + (pdat.mid(4, 2).toInt() >= 9 ? 1 : 0);
    const QString raw = c.wmi + m.vds + QLatin1Char('0') + modelYearCode(year) + plant +
                        QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0'));
    return withCheckDigit(raw);
}

VinRow vinFromOption(const Plan& plan, const OptionRow& row, Random& rng, VinTable table, QChar plant,
                     int serial, const QString& pdat) {
    const CataloguePlan& c = plan.catalogues[size_t(row.catalogue)];
    const ModelPlan& m = c.models[size_t(row.model)];
    VinRow v;
    v.table = table;
    // A given date takes no draw from rng, so fixed and random dates leave the stream at different
    // points for the draws below.
    v.pdat = pdat.isEmpty() ? productionDate(rng, c) : pdat;
    v.vin = vinOf(c, m, v.pdat, plant, serial);
    v.model = m.code;
    v.naif = row.naif;
    v.area = row.area;
    v.oocn = row.oocn;
    v.ver = row.ver;
    // The same September rule as in vinOf. Both must change together, or the year column would
    // disagree with the year character of the VIN.
    v.year = QString::number(v.pdat.left(4).toInt() + (v.pdat.mid(4, 2).toInt() >= 9 ? 1 : 0));
    v.exterior = c.exterior[rng.below(int(c.exterior.size()))];
    v.interior = c.interior[rng.below(int(c.interior.size()))];
    v.order = QStringLiteral("O%1").arg(rng.range(100000, 999999));
    // The first letter of the gearbox code, so M6 gives M.
    v.trgb = m.uc[1].left(1);
    return v;
}

Plan buildPlan(const Settings& settings) {
    Plan plan;
    plan.settings = settings;
    const bool large = settings.size == Size::Large;
    Random rng(Random::derive(settings.seed, QStringLiteral("plan")));

    for (const Template& t : kTemplates)
        plan.catalogues.push_back(fromTemplate(t));
    if (large) {
        // more catalogues made on the pattern of the named ones, each with models of its own
        const int named = int(plan.catalogues.size());
        for (int k = 0; k < 43; ++k) {
            // A copy, because push_back below can move the catalogues. The index k % named goes
            // round the templates alone, not the catalogues added in this loop.
            CataloguePlan c = plan.catalogues[size_t(k % named)];
            const int serial = 50 + k;
            // The copy keeps the template's first three letters: AVD09 with k = 0 becomes AVD50.
            // Serials 50 to 92 stay clear of the endings of the named catalogues, and since
            // buildModels puts the ending into the model codes, those stay distinct too.
            c.number = c.carCode + c.number.at(2) + QString::number(serial);
            c.carName = QStringLiteral("%1 %2").arg(c.carName).arg(serial);
            c.family = QStringLiteral("%1%2").arg(QChar(char('X' + k / 10))).arg(k % 10);
            // Without this the copy would go on sharing parts with the family its template names.
            c.sharedFamily.clear();
            c.localPlant = false;
            plan.catalogues.push_back(c);
        }
    }
    for (CataloguePlan& c : plan.catalogues) {
        c.targetLines = large ? (c.number == QLatin1String("AVD19") ? 200000 : 20000) : 0;
        c.carImage = c.number + QStringLiteral(".png");
        // The stream depends on the seed and the catalogue number, so adding a catalogue or
        // changing its lists leaves the models of the others unchanged.
        Random modelRng(Random::derive(settings.seed, QStringLiteral("models ") + c.number));
        buildModels(c, modelRng, large ? 24 : 8);
        if (c.models.empty()) throw std::runtime_error("a catalogue without models");
        if (!plan.segments.contains(c.segment)) plan.segments << c.segment;
    }

    // One model carried over into the next catalogue: its VINs built while both were valid fit both.
    const int avd15 = plan.catalogueIndex(QStringLiteral("AVD15"));
    const int avd19 = plan.catalogueIndex(QStringLiteral("AVD19"));
    {
        // Done after the loop above so that the twin is the last model of AVD19, which the option
        // row step below relies on. Being the first model of AVD15, it always exists, since an
        // empty catalogue has thrown by now.
        ModelPlan twin = plan.catalogues[size_t(avd15)].models[0];
        plan.catalogues[size_t(avd19)].models.push_back(twin);
    }

    for (int ci = 0; ci < int(plan.catalogues.size()); ++ci) {
        // the twin model's option rows come from its first catalogue only
        Random optionRng(
            Random::derive(settings.seed, QStringLiteral("options ") + plan.catalogues[size_t(ci)].number));
        // The twin is taken off while the rows are made and then put back in the same last place,
        // so the model indexes stored in the rows stay right. Its trim may also be one that AVD19
        // does not list.
        if (ci == avd19) {
            CataloguePlan& c = plan.catalogues[size_t(ci)];
            ModelPlan twin = c.models.back();
            c.models.pop_back();
            addOptionRows(plan, ci, optionRng);
            c.models.push_back(twin);
        } else {
            addOptionRows(plan, ci, optionRng);
        }
    }

    plan.bulkDomestic = large ? 2600000 : 150;
    plan.bulkFirst = large ? 100000 : 6;
    plan.bulkExport = large ? 2000000 : 150;
    plan.bulkOld = large ? 300000 : 40;

    // The designed VINs: one (or two) per decoding path, written to every size.
    Random vinRng(Random::derive(settings.seed, QStringLiteral("designed vins")));
    int serial = 101;
    const QChar plant('T'); // a plant letter that the bulk VINs never use
    // Returns the first matching row, so the result depends on the order in which addOptionRows
    // pushed them. The reference points into the plan's option vectors, which no longer grow at
    // this stage.
    auto findRow = [&](const std::vector<OptionRow>& rows, const QString& catalogue,
                       auto&& accept) -> const OptionRow& {
        const int ci = plan.catalogueIndex(catalogue);
        for (const OptionRow& r : rows)
            if (r.catalogue == ci && accept(r)) return r;
        throw std::runtime_error(("no option row for a designed VIN of " + catalogue).toStdString());
    };
    // The third combination starts at 21 codes, so it passes this test when the vocabulary is
    // large enough; the first stays below 20 for every trim.
    auto many = [](const OptionRow& r) { return r.codes.size() >= 20; };
    auto few = [](const OptionRow& r) { return r.codes.size() < 20; };
    // Records the VIN both as a row to write and as a sample to list. The returned reference lets
    // the caller adjust the row, but it is good only until the next push to designedVins. The
    // sample has copied the VIN already, so later edits to the row do not reach it.
    auto add = [&](const OptionRow& row, VinTable table, const QString& pdat, const QString& path,
                   const QString& file, const QString& expect, const QString& note) -> VinRow& {
        VinRow v = vinFromOption(plan, row, vinRng, table, plant, serial++, pdat);
        plan.designedVins.push_back(v);
        plan.samples.push_back({path, v.vin, file, expect, note});
        return plan.designedVins.back();
    };
    auto codesNote = [](const OptionRow& r) { return QStringLiteral("%1 option codes").arg(r.codes.size()); };

    {
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD15"), many);
        add(r, VinTable::Domestic, QStringLiteral("20170614"), QStringLiteral("domestic"),
            QStringLiteral("D_VIN"), QStringLiteral("AVD15"),
            codesNote(r) + QStringLiteral(", option rule applies"));
    }
    {
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD19"), few);
        add(r, VinTable::Domestic, QStringLiteral("20210310"), QStringLiteral("domestic, few options"),
            QStringLiteral("D_VIN"), QStringLiteral("AVD19"), codesNote(r));
    }
    {
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD19"),
                                     [](const OptionRow& o) { return o.model == 1 && o.oocn == "002"; });
        VinRow& d =
            add(r, VinTable::Domestic, QStringLiteral("20220105"), QStringLiteral("5_VIN before D_VIN"),
                QStringLiteral("5_VIN+D_VIN"), QStringLiteral("AVD19"),
                QStringLiteral("in both; 5_VIN's row has exterior B5B, D_VIN's WAW"));
        d.exterior = QStringLiteral("WAW");
        // The copy is taken before the push below, which may move the row that d refers to. Both
        // rows keep the same VIN and differ in table and exterior, so the colour shows which one
        // was read.
        VinRow first = d;
        first.table = VinTable::First;
        first.exterior = QStringLiteral("B5B");
        plan.designedVins.push_back(first);
    }
    {
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("LNC18"), many);
        VinRow& v =
            add(r, VinTable::First, QStringLiteral("20200817"), QStringLiteral("overseas plant (tag 5)"),
                QStringLiteral("5_VIN"), QStringLiteral("LNC18"),
                codesNote(r) + QStringLiteral(", lines by catalogue, not date"));
        v.tag = QStringLiteral("5");
    }
    {
        const OptionRow& r = findRow(plan.exportOptions, QStringLiteral("AVE16"),
                                     [&](const OptionRow& o) { return many(o) && o.naif.startsWith("DEU"); });
        add(r, VinTable::Export, QStringLiteral("20180522"), QStringLiteral("export"),
            QStringLiteral("E_VIN"), QStringLiteral("AVE16"),
            codesNote(r) + QStringLiteral(", nation DEU, area E10"));
    }
    {
        const OptionRow& r = findRow(plan.exportOptions, QStringLiteral("KSU17"), few);
        add(r, VinTable::Export, QStringLiteral("20190930"), QStringLiteral("export, few options"),
            QStringLiteral("E_VIN"), QStringLiteral("KSU17"), codesNote(r) + QStringLiteral(", area N10"));
    }
    {
        const OptionRow& r = findRow(plan.exportOptions, QStringLiteral("AVE16"),
                                     [](const OptionRow& o) { return o.naif.startsWith("GBR"); });
        add(r, VinTable::Export, QStringLiteral("20200204"), QStringLiteral("export, area by nation"),
            QStringLiteral("E_VIN"), QStringLiteral("AVE16"),
            QStringLiteral("right-hand drive; model row area GBR, VIN area E10"));
    }
    {
        const QString twin = plan.catalogues[size_t(avd15)].models[0].code;
        // Model 0 is the one copied into AVD19. The date 20190515 lies in the overlap, after AVD19
        // starts on 20190401 and before AVD15 ends on 20190701.
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD15"),
                                     [](const OptionRow& o) { return o.model == 0; });
        add(r, VinTable::Domestic, QStringLiteral("20190515"), QStringLiteral("two catalogues"),
            QStringLiteral("D_VIN"), QStringLiteral("AVD15 or AVD19"),
            QStringLiteral("model %1 in both, built while both were valid").arg(twin));
    }
    {
        // Model 2 has option rows under AVD19, so it is one of that catalogue's own models and not
        // the twin. That leaves AVD19 as its catalogue although the date comes before the first
        // valid day.
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD19"),
                                     [](const OptionRow& o) { return o.model == 2; });
        add(r, VinTable::Domestic, QStringLiteral("20190320"), QStringLiteral("later catalogue"),
            QStringLiteral("D_VIN"), QStringLiteral("AVD19"),
            QStringLiteral("built before the catalogue's first day 20190401"));
    }
    {
        // Built by hand instead of through add, because an old VIN has no option row behind it and
        // so no naif, oocn or order.
        const CataloguePlan& c = plan.catalogues[size_t(plan.catalogueIndex(QStringLiteral("AVD09")))];
        VinRow v;
        v.table = VinTable::Old;
        v.pdat = QStringLiteral("20120827");
        v.vin = vinOf(c, c.models[0], v.pdat, plant, serial++);
        v.model = c.models[0].code;
        v.exterior = c.exterior[0];
        v.interior = c.interior[0];
        // serial was raised by the vinOf call above, so the engine number is one ahead: the VIN
        // ends in 000110 and the engine number in 412111.
        v.engineNo = c.models[0].uc[0] + QStringLiteral("C") + QString::number(412000 + serial);
        v.nationName = QStringLiteral("KOREA");
        plan.designedVins.push_back(v);
        plan.samples.push_back({QStringLiteral("old VIN"), v.vin, QStringLiteral("OLD_VIN"),
                                QStringLiteral("AVD09"),
                                QStringLiteral("drive type from the model row, no option string")});
    }
    {
        const OptionRow& r = findRow(plan.domesticOptions, QStringLiteral("AVD15"),
                                     [](const OptionRow& o) { return o.model == 1; });
        VinRow& v =
            add(r, VinTable::Domestic, QStringLiteral("20180105"), QStringLiteral("no catalogue"),
                QStringLiteral("D_VIN"), QStringLiteral("-"), QStringLiteral("model code in no catalogue"));
        // Replaced after the VIN was built, so the VIN itself remains well formed with a correct
        // check digit and just the model lookup fails.
        v.model = QStringLiteral("ZX99TK999Z");
        // samples.back() is the entry that add has just pushed; its note is rewritten here to name
        // the replaced code.
        plan.samples.back().note = QStringLiteral("model %1 is in no catalogue").arg(v.model);
    }
    return plan;
}

} // namespace gendata
