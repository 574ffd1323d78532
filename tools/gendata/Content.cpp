/*
 * Invents the content of a catalogue from its plan. layoutFor picks the unit groups and how many
 * groups and keys they get; makeGroup then builds one group with its conditions, pages, part lines
 * and callouts. Random streams are derived from the seed and the catalogue or group number, so a
 * group can be built again alone, in any order and on any thread. Within a group one stream passes
 * through all helpers, so adding, removing or moving a draw changes what follows it. Names come
 * from the digits of the codes, not from the stream.
 */
#include "Content.h"
#include "PageExtras.h"

#include "GroupExtras.h"
#include "Random.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace gendata {

namespace {

// A transmission code that starts with M counts as manual, any other as automatic. With an empty
// list both functions return false, and layoutFor then leaves out units 210, 215 and 220.
bool hasManual(const CataloguePlan& c) {
    for (const QString& t : c.transmissions)
        if (t.startsWith(QLatin1Char('M'))) return true;
    return false;
}
bool hasAutomatic(const CataloguePlan& c) {
    for (const QString& t : c.transmissions)
        if (!t.startsWith(QLatin1Char('M'))) return true;
    return false;
}

// Group number suffixes: 10, 20 .. 90, then 01..09, 11..19 .. 91..99.
QString groupSuffix(int index) {
    // Index 0 gives 10, 8 gives 90, 9 gives 01, 17 gives 09 and 18 gives 11. The result is unique
    // and two digits long up to index 98, which gives 99.
    if (index < 9) return QString::number((index + 1) * 10);
    int n = index - 9;
    const int value = (n / 9) * 10 + n % 9 + 1;
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A part name code is three digits of unit and two of sequence. For 21512 the index is 12 * 7 +
// 215 = 299, modulo the number of names, so a code has the same name in every catalogue.
int partNameIndexOf(const QString& pnc) {
    const int seq = pnc.right(2).toInt();
    const int unit = pnc.left(3).toInt();
    return (seq * 7 + unit) % int(partNames().size());
}

// Sequences below 10 are the main parts of groups and do not count as hardware.
bool isHardwarePnc(const QString& pnc) {
    return pnc.right(2).toInt() >= 10 && isHardwareName(partNameIndexOf(pnc));
}

// Returns null for a number that is not in the table, so callers must test the result.
const UnitGroupDef* unitDefOf(const QString& number) {
    for (const UnitGroupDef& u : unitGroups())
        if (number == QLatin1String(u.number)) return &u;
    return nullptr;
}

QString partNumber(const CataloguePlan& c, const QString& pnc, int variant, const QString& colour,
                   Random& rng) {
    // Returns before the stream is touched. Code 21512 as variant 1 gives 21512 + 00 + 066 =
    // 2151200066; variants 0 and 2 end in 060 and 072.
    if (isHardwarePnc(pnc)) // standard hardware: one number in every catalogue
        return pnc + QStringLiteral("00") +
               QStringLiteral("%1").arg(60 + variant * 6, 3, 10, QLatin1Char('0'));
    // The family is drawn for each part number, so the variants of one key can differ in it.
    // Without a shared family nothing is drawn. The variant follows as 000, 010, 020, then the
    // colour code.
    const QString family = !c.sharedFamily.isEmpty() && rng.percent(35) ? c.sharedFamily : c.family;
    return pnc + family + QStringLiteral("%1").arg(variant * 10, 3, 10, QLatin1Char('0')) + colour;
}

// Turns 20100315 into 2010.03.
QString monthText(const QString& yyyymmdd) {
    return yyyymmdd.left(4) + QLatin1Char('.') + yyyymmdd.mid(4, 2);
}

// An unknown code is returned as it is, so the remark still shows something.
QString englishOption(const QString& code) {
    const OptionDef* o = findOption(code);
    return o ? o->text.english().toUpper() : code;
}

QString englishAttribute(const char* position, const QString& code) {
    const AttributeDef* a = findAttribute(QString::fromLatin1(position), code);
    return a ? a->text.english().toUpper() : code;
}

// Option codes that concern the part of the car a group belongs to.
QStringList optionsFor(Large large) {
    QStringList codes;
    for (const OptionDef& o : options())
        if (o.large == large) codes << QString::fromLatin1(o.code);
    // When no option belongs to this part of the car, all options are offered, because the caller
    // indexes the result straight away.
    if (codes.isEmpty())
        for (const OptionDef& o : options())
            codes << QString::fromLatin1(o.code);
    return codes;
}

QString condition(Random& rng, const QString& code) {
    return rng.percent(70) ? QStringLiteral("+") + code : code; // "+x" and "x" both require x
}

QString exteriorName(const QString& code) {
    for (const ExteriorColourDef& e : exteriorColours())
        if (code == QLatin1String(e.code)) return QString::fromLatin1(e.upperName).toUpper();
    return code;
}
QString interiorName(const QString& code) {
    for (const InteriorColourDef& i : interiorColours())
        if (code == QLatin1String(i.code)) return QString::fromLatin1(i.name).toUpper();
    return code;
}

// The lines of one hotspot key: one or several variants that differ by date, attribute codes,
// options, colour or nation.
std::vector<Line> variantsFor(Random& rng, const CataloguePlan& c, const Group& g, Large large,
                              const QString& key, const QString& pnc) {
    const bool hardware = isHardwarePnc(pnc);
    Line base;
    base.group = g.number;
    // For key kind P the hotspot key is the part name code itself, otherwise the running number in
    // the group. makeGroup has to label its callouts by the same rule, or lines and labels no
    // longer match.
    base.key1 = c.keyKind == QLatin1String("P") ? pnc : key;
    base.key3 = QString();
    base.pnc = pnc;
    base.mark = hardware ? QStringLiteral("S") : QString();
    // Hardware gets AR in 30 % of cases and otherwise an even two-digit number; other parts get 02
    // in 15 % and 01 in the rest.
    base.quantity =
        hardware ? (rng.percent(30) ? QStringLiteral("AR")
                                    : QStringLiteral("%1").arg(rng.range(1, 6) * 2, 2, 10, QLatin1Char('0')))
                 : (rng.percent(15) ? QStringLiteral("02") : QStringLiteral("01"));
    if (rng.percent(25)) base.from = c.validFrom;

    std::vector<Line> out;
    // Copies the common fields and gives the copy its own part number. v must differ between the
    // lines of a key, because it is what tells their numbers apart.
    auto variant = [&](int v, const QString& colour = QString()) {
        Line l = base;
        l.part = partNumber(c, pnc, v, colour, rng);
        return l;
    };

    enum Kind {
        Single,
        DateChange,
        Engine,
        Gearbox,
        Drive,
        Steering,
        Option,
        Colour,
        Nation,
        Trim,
        Seats,
        Load
    };
    // The numbers are relative weights, not percentages, since the list grows with what the
    // catalogue offers. A kind that splits by a code is added when there are at least two codes to
    // split by and the part of the car suits it.
    std::vector<std::pair<Kind, int>> kinds = {{Single, 38}, {DateChange, 15}, {Option, 13}};
    if (c.engines.size() > 1 && (large == Large::EN || large == Large::MI || large == Large::EL))
        kinds.push_back({Engine, 12});
    if (c.transmissions.size() > 1 && (large == Large::MI || large == Large::CH))
        kinds.push_back({Gearbox, 8});
    if (c.driveTypes.size() > 1 && (large == Large::MI || large == Large::CH)) kinds.push_back({Drive, 8});
    if (c.steerings.size() > 1 && (large == Large::CH || large == Large::TR || large == Large::BO))
        kinds.push_back({Steering, 5});
    if (!hardware && (large == Large::TR || large == Large::BO)) kinds.push_back({Colour, 12});
    if (c.tpgb() == QLatin1String("T") && c.nations.size() > 1) kinds.push_back({Nation, 4});
    if (c.trims.size() > 1) kinds.push_back({Trim, 5});
    if (c.carType == QLatin1String("R/V") && large == Large::TR) kinds.push_back({Seats, 8});
    if (c.carType == QLatin1String("Commercial") && large == Large::CH) kinds.push_back({Load, 10});
    // Replaces the whole list, so hardware varies by date or option at most.
    if (hardware) kinds = {{Single, 70}, {DateChange, 20}, {Option, 10}};
    int total = 0;
    for (const auto& k : kinds)
        total += k.second;
    // With just the first three kinds the total is 66: a roll of 0 to 37 is Single, 38 to 52
    // DateChange and 53 to 65 Option. A roll of 40 fails against 38, becomes 2 and is then below
    // 15.
    int roll = rng.below(total);
    Kind kind = Single;
    for (const auto& k : kinds) {
        if (roll < k.second) {
            kind = k.first;
            break;
        }
        roll -= k.second;
    }

    switch (kind) {
    case Single:
        out.push_back(variant(0));
        break;
    case DateChange: {
        const QDate from = dateOf(c.validFrom);
        // A catalogue that is still open is treated as ending on this day when the change is
        // placed.
        const QDate to = c.validTo.isEmpty() ? QDate(2024, 12, 31) : dateOf(c.validTo);
        const qint64 span = from.daysTo(to);
        // The change falls in the middle three fifths of the period: for 1000 days it is 200 plus
        // a draw below 600. The max keeps the argument of below at 1 or more when the period is
        // very short.
        const QDate change = from.addDays(span / 5 + rng.below(int(std::max<qint64>(1, span * 3 / 5))));
        // The old part ends the day before the new one starts, so the two neither overlap nor
        // leave a gap. A change on 2010-03-15 gives the remarks ~2010.03 and 2010.03~.
        Line a = variant(0), b = variant(1);
        a.from = base.from;
        a.to = dateText(change.addDays(-1));
        a.remark = QStringLiteral("~") + monthText(a.to);
        b.from = dateText(change);
        b.to = QString();
        b.remark = monthText(b.from) + QStringLiteral("~");
        out.push_back(a);
        out.push_back(b);
        break;
    }
    // The kinds that split by attribute make one line per code, with the loop index as variant.
    // Slots of uc count from 0 while the attribute positions count from 01: slot 0 is looked up as
    // 01, slot 1 as 02, slot 6 as 07.
    case Engine:
        for (int i = 0; i < c.engines.size(); ++i) {
            Line l = variant(i);
            l.uc[0] = c.engines[i];
            l.remark = englishAttribute("01", c.engines[i]);
            out.push_back(l);
        }
        break;
    case Gearbox:
        for (int i = 0; i < c.transmissions.size(); ++i) {
            Line l = variant(i);
            l.uc[1] = c.transmissions[i];
            l.remark = englishAttribute("02", c.transmissions[i]);
            out.push_back(l);
        }
        break;
    case Drive:
        for (int i = 0; i < c.driveTypes.size(); ++i) {
            Line l = variant(i);
            l.driveType = c.driveTypes[i];
            l.remark = englishAttribute("DT", c.driveTypes[i]);
            out.push_back(l);
        }
        break;
    case Steering:
        for (int i = 0; i < c.steerings.size(); ++i) {
            Line l = variant(i);
            l.uc[4] = c.steerings[i];
            l.remark = c.steerings[i] == QLatin1String("LH") ? QStringLiteral("LHD") : QStringLiteral("RHD");
            out.push_back(l);
        }
        break;
    case Seats: // the third seat row of the 7-seaters
    case Load:  // heavy-duty springs and brakes
        // Both kinds make two lines and differ in the field they fill: the seat code goes into uc,
        // the load code into weight.
        for (int i = 0; i < 2; ++i) {
            Line l = variant(i);
            const QString code = kind == Seats ? (i == 0 ? QStringLiteral("5S") : QStringLiteral("7S"))
                                               : (i == 0 ? QStringLiteral("H1") : QStringLiteral("H2"));
            if (kind == Seats)
                l.uc[6] = code;
            else
                l.weight = code;
            l.remark = englishAttribute(kind == Seats ? "07" : "WT", code);
            out.push_back(l);
        }
        break;
    case Trim: {
        // Takes the last two trims. The start cannot be negative, as this kind is offered for more
        // than one trim.
        const QStringList trims = c.trims.mid(c.trims.size() - 2);
        for (int i = 0; i < trims.size(); ++i) {
            Line l = variant(i);
            l.uc[2] = trims[i];
            l.remark = englishAttribute("03", trims[i]);
            out.push_back(l);
        }
        break;
    }
    case Option: {
        const QStringList pool = optionsFor(large);
        const QString x = pool[rng.below(int(pool.size()))];
        // In all three shapes optionCount has to equal the number of conditions in the line, since
        // it is stored beside them.
        const int shape = rng.below(3);
        if (shape == 0) { // with the option a different part, otherwise the plain one
            Line with = variant(1), plain = variant(0);
            with.conditions = {condition(rng, x)};
            with.optionCount = 1;
            with.remark = QStringLiteral("W/ ") + englishOption(x);
            out.push_back(with);
            out.push_back(plain);
        } else if (shape == 1) { // one part with, another without
            Line with = variant(1), without = variant(0);
            with.conditions = {condition(rng, x)};
            with.optionCount = 1;
            with.remark = QStringLiteral("W/ ") + englishOption(x);
            without.conditions = {QStringLiteral("-") + x};
            without.optionCount = 1;
            without.remark = QStringLiteral("W/O ") + englishOption(x);
            out.push_back(with);
            out.push_back(without);
        } else { // two options, one, none
            QString y = pool[rng.below(int(pool.size()))];
            // The second draw is from all options and can still hit x, for instance when the pool
            // holds a single option. The lines below allow for that.
            if (y == x) y = QString::fromLatin1(options()[size_t(rng.below(int(options().size())))].code);
            Line both = variant(2), one = variant(1), plain = variant(0);
            both.conditions = {condition(rng, x), condition(rng, y)};
            // If both draws gave the same option, the line keeps one condition, a count of 1 and a
            // remark with one name.
            both.optionCount = y == x ? 1 : 2;
            if (y == x) both.conditions.removeLast();
            both.remark = QStringLiteral("W/ ") + englishOption(x) +
                          (y == x ? QString() : QStringLiteral(" & ") + englishOption(y));
            one.conditions = {condition(rng, x)};
            one.optionCount = 1;
            one.remark = QStringLiteral("W/ ") + englishOption(x);
            // The line with the most conditions goes in first and so gets the lowest key2.
            out.push_back(both);
            out.push_back(one);
            out.push_back(plain);
        }
        break;
    }
    case Colour: {
        const QStringList& codes = large == Large::TR ? c.interior : c.exterior;
        // Limited to the number of colours there are, because the sample is taken without repeats.
        const int count = std::min<int>(int(codes.size()), rng.range(2, 3));
        const std::vector<int> chosen = rng.sample(int(codes.size()), count);
        for (int i = 0; i < int(chosen.size()); ++i) {
            const QString code = codes[chosen[size_t(i)]];
            Line l = variant(i, code);
            // colours can hold two codes joined without a separator. The second is the next in the
            // catalogue's list, wrapping round at the end; part number and remark keep the first
            // code.
            l.colours = code;
            // now and then one part serves two colours
            if (rng.percent(25) && codes.size() > count)
                l.colours += codes[(chosen[size_t(i)] + 1) % codes.size()];
            l.remark = large == Large::TR ? interiorName(code) : exteriorName(code);
            out.push_back(l);
        }
        break;
    }
    case Nation: {
        // Two nations can be sampled because this kind is offered when the catalogue has more than
        // one.
        const std::vector<int> chosen = rng.sample(int(c.nations.size()), 2);
        Line for2 = variant(1), plain = variant(0);
        for (int i : chosen)
            for2.conditions << QStringLiteral("+") + c.nations[i];
        for2.optionCount = 2;
        for2.remark = QStringLiteral("FOR ") + c.nations[chosen[0]] + QLatin1Char(',') + c.nations[chosen[1]];
        out.push_back(for2);
        out.push_back(plain);
        break;
    }
    }
    for (int i = 0; i < int(out.size()); ++i)
        out[size_t(i)].key2 = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return out;
}

// Group conditions: most groups fit every vehicle; some only a gearbox, an engine, a drive or an option.
std::vector<GroupCondition> conditionsFor(Random& rng, const CataloguePlan& c, const Group& g) {
    const QString unit = g.use->number;
    const int index = g.index;
    std::vector<GroupCondition> rows;
    // Adds one row per accepted code, with the code in the given slot and the other fields left at
    // their defaults.
    auto per = [&](int slot, const QStringList& codes, auto&& accept) {
        for (const QString& code : codes) {
            if (!accept(code)) continue;
            GroupCondition r;
            r.uc[size_t(slot)] = code;
            rows.push_back(r);
        }
    };
    // Units 210 and 220 get a row per manual gearbox code, unit 215 one per automatic code.
    // layoutFor leaves these units out when the catalogue has no such code.
    if (unit == QLatin1String("210") || unit == QLatin1String("220")) {
        per(1, c.transmissions, [](const QString& t) { return t.startsWith(QLatin1Char('M')); });
    } else if (unit == QLatin1String("215")) {
        per(1, c.transmissions, [](const QString& t) { return !t.startsWith(QLatin1Char('M')); });
    } else if (unit == QLatin1String("230") || (unit == QLatin1String("225") && index == 1)) {
        GroupCondition r;
        r.driveType = QStringLiteral("4W");
        rows.push_back(r);
    } else if (unit == QLatin1String("125") && index == 2) {
        per(0, c.engines, [](const QString&) { return true; });
    } else if (unit == QLatin1String("430") && index == 2) {
        for (const char* code : {"SRF1", "PAN1"}) {
            GroupCondition r;
            r.conditions = {QStringLiteral("+") + QLatin1String(code)};
            r.optionCount = 1;
            rows.push_back(r);
        }
    } else if (unit == QLatin1String("610") && index == 2) {
        GroupCondition r;
        r.conditions = {QStringLiteral("FOG1")};
        r.optionCount = 1;
        rows.push_back(r);
    } else if (unit == QLatin1String("625") && index == 0) {
        // Two rows: one without any condition and one that asks for the option.
        GroupCondition plain, navi;
        navi.conditions = {QStringLiteral("+NAV1")};
        navi.optionCount = 1;
        rows.push_back(plain);
        rows.push_back(navi);
    } else if (unit == QLatin1String("415") && index == 2) { // tail gate: not on sedans
        per(3, c.bodies,
            [](const QString& b) { return b != QLatin1String("4D") && b != QLatin1String("TK"); });
    } else if (c.bodies.size() > 1 && rng.percent(8)) {
        per(3, c.bodies, [&](const QString& b) { return b == c.bodies.first(); });
        GroupCondition r; // and a second row for the other bodies without the option
        r.uc[3] = c.bodies.last();
        r.conditions = {QStringLiteral("-TOW1")};
        r.optionCount = 1;
        rows.push_back(r);
    }
    // A group without special conditions still gets one blank row, so the result is not empty.
    if (rows.empty()) rows.push_back(GroupCondition());
    return rows;
}

// Callout label places of a page at scale 1: down both sides, then along the top.
std::vector<QRect> labelSlots(QSize page, QSize label) {
    // A page of 1400 x 990 with labels of 46 x 30 gives 18 rows on two sides, from y = 70 to 784
    // in steps of 42, and 16 places along the top: 52 in all. The top row starts at x = 150, clear
    // of the side columns.
    std::vector<QRect> places;
    const int gapY = label.height() + 12;
    for (int y = 70; y + label.height() < page.height() - 160; y += gapY) {
        places.emplace_back(QPoint(30, y), label);
        places.emplace_back(QPoint(page.width() - 30 - label.width(), y), label);
    }
    for (int x = 150; x + label.width() < page.width() - 150; x += label.width() + 24)
        places.emplace_back(QPoint(x, 24), label);
    return places;
}

} // namespace

// Reads through use, so the UnitGroupUse must outlive the group. An index past the defined groups
// starts over with a copy number: with 4 definitions, index 5 gives the second name followed by
// (2).
QString Group::name(int language) const {
    const UnitGroupDef& u = unitGroups()[size_t(use->unit)];
    const int defs = int(u.groups.size());
    const QString base = u.groups[size_t(index % defs)].in(language);
    const int copy = index / defs;
    return copy == 0 ? base : QStringLiteral("%1 (%2)").arg(base).arg(copy + 1);
}

// Depends on the number alone, so it is the same in every catalogue. 210 gives page 1 and 215 page
// 3, while 220 leaves remainder 3 on division by 7 and has no page.
QString thumbPageOf(const QString& unitGroup) {
    const int n = unitGroup.toInt();
    return n % 7 == 3 ? QString() : QStringLiteral("%1").arg(1 + n % 3);
}

// Sequences below 10 take the name of a group in their unit, which fits the main part codes made
// in makeGroup. Other codes, and those of unknown units, take a name from the common list.
const Text& pncText(const QString& pnc) {
    const int seq = pnc.right(2).toInt();
    const UnitGroupDef* u = unitDefOf(pnc.left(3));
    if (u && seq < 10) return u->groups[size_t(seq % int(u->groups.size()))];
    return partNames()[size_t(partNameIndexOf(pnc))];
}

// Codes used as keys need a wider label than running numbers.
QSize calloutLabelSize(const CataloguePlan& c) {
    return c.keyKind == QLatin1String("P") ? QSize(84, 30) : QSize(46, 30);
}

Layout layoutFor(const Plan& plan, const CataloguePlan& c) {
    Random rng(Random::derive(plan.settings.seed, QStringLiteral("layout ") + c.number));
    Layout layout;
    const auto units = unitGroups();
    for (int i = 0; i < int(units.size()); ++i) {
        const QString number = QString::fromLatin1(units[size_t(i)].number);
        // Units that do not fit the car are skipped before their group count is drawn, so leaving
        // one out also shifts the counts of the units after it.
        if ((number == QLatin1String("210") || number == QLatin1String("220")) && !hasManual(c)) continue;
        if (number == QLatin1String("215") && !hasAutomatic(c)) continue;
        if (number == QLatin1String("230") && !c.driveTypes.contains(QStringLiteral("4W"))) continue;
        UnitGroupUse use;
        use.unit = i;
        use.number = number;
        use.thumbPage = thumbPageOf(number);
        use.groupCount = rng.range(1, int(units[size_t(i)].groups.size()));
        layout.units.push_back(use);
    }
    if (c.targetLines > 0) {
        // about 1.6 lines per key: groups and keys sized to reach the target line count
        const double linesPerKey = 1.6;
        const int unitsCount = int(layout.units.size());
        const int maxGroups = unitsCount * 90;
        // One group per 50 lines, with at least one and at most 90 per unit. The upper limit keeps
        // groupSuffix within two digits; once it is reached, the keys per group grow instead.
        const int groups = std::clamp(int(std::lround(c.targetLines / 50.0)), unitsCount, maxGroups);
        const double keys = c.targetLines / double(groups) / linesPerKey;
        // The range is laid around the wanted mean. 10000 lines in 200 groups need 31.25 keys
        // each, which gives 21 to 42.
        layout.keysLow = std::max(4, int(keys * 0.7));
        layout.keysHigh = std::max(layout.keysLow, int(std::lround(2 * keys - layout.keysLow)));
        // Replaces the counts drawn above and gives the remainder to the first units: 45 groups
        // over 40 units make five units with 2 and the rest with 1.
        for (int i = 0; i < unitsCount; ++i)
            layout.units[size_t(i)].groupCount = groups / unitsCount + (i < groups % unitsCount ? 1 : 0);
    }
    // Comes last, so units added here do not take part in sharing out the target lines.
    appendExtraUnits(c, layout);
    return layout;
}

Group makeGroup(const Plan& plan, const CataloguePlan& c, const Layout& layout, const UnitGroupUse& use,
                int index) {
    Group g;
    // Keeps a pointer to the caller's object, which therefore must live longer than the returned
    // group.
    g.use = &use;
    g.index = index;
    g.number = use.number + groupSuffix(index);
    Random rng(Random::derive(plan.settings.seed, c.number + QLatin1Char('/') + g.number));
    const UnitGroupDef& unit = unitGroups()[size_t(use.unit)];

    // Reads g.use and g.index, so both must be set by now. It also draws from the stream ahead of
    // the keys.
    g.conditions = conditionsFor(rng, c, g);

    // hotspot keys: the group's main part first, then the small parts
    const int keyCount = rng.range(layout.keysLow, layout.keysHigh);
    QStringList pncs;
    // In unit 215, index 12 gives the main part 21502. The small parts take two-digit sequences
    // from 10 up, so they cannot collide with it.
    pncs << use.number + QStringLiteral("%1").arg(index % 10, 2, 10, QLatin1Char('0'));
    for (int seq : rng.sample(90, std::min(89, keyCount - 1)))
        pncs << use.number + QString::number(10 + seq);

    const bool large = plan.settings.size == Size::Large;
    const int maxPerPage = large ? 36 : 11; // large: one small page for most groups
    // The last argument is the page count needed by size, rounded up: 30 keys at 11 per page give
    // 3. pageCountOf has the final say and may return 0, which is why the next division is
    // guarded.
    const int pageCount = pageCountOf(plan, c, layout, use, index,
                                      std::max(1, (int(pncs.size()) + maxPerPage - 1) / maxPerPage));
    // keys spread evenly over the pages
    const int perPage = pageCount ? (int(pncs.size()) + pageCount - 1) / pageCount : 0;
    const QSize label = calloutLabelSize(c);
    for (int p = 1; p <= pageCount; ++p) {
        Page page;
        page.number = p;
        // Without the large size, about 70 % of pages get 2, 19.5 % get 1 and 10.5 % get 0. For
        // large catalogues nothing is drawn here.
        const int orientation = large ? 2 : (rng.percent(70) ? 2 : (rng.percent(65) ? 1 : 0));
        // 2 is landscape; 0 and 1 are both portrait.
        page.size = orientation == 2 ? QSize(1400, 990) : QSize(990, 1400);
        // The last digit repeats the orientation, and the tens come from the draw: 3 and 2 give
        // 32.
        page.imageCode = 10 * rng.range(1, 4) + orientation;
        g.pages.push_back(page);
    }

    // Lines are made for all keys, whether or not the group has pages to show them on.
    for (int k = 0; k < int(pncs.size()); ++k) {
        const QString key = QString::number(k + 1);
        const std::vector<Line> lines = variantsFor(rng, c, g, unit.large, key, pncs[k]);
        g.lines.insert(g.lines.end(), lines.begin(), lines.end());
    }

    // callouts: each key's label in a free slot of its page, some keys shown twice
    const double scale = large ? 0.5 : 1.0;
    for (int p = 1; p <= pageCount; ++p) {
        const Page& page = g.pages[size_t(p - 1)];
        // Places are worked out at full size. The page's size is reduced at the end of this loop,
        // so that step must stay after this one.
        std::vector<QRect> places = labelSlots(page.size, label);
        std::vector<int> order(places.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // Shuffles the places with the group's own stream, so the arrangement is the same each
        // time the group is built.
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[size_t(rng.below(int(i)))]);
        size_t next = 0;
        // Keys are dealt out in blocks: with 30 keys on 3 pages, page 2 takes indexes 10 to 19.
        // The min stops the last page at the end of the list.
        const int first = (p - 1) * perPage;
        const int last = std::min(int(pncs.size()), p * perPage);
        for (int k = first; k < last; ++k) {
            const QString key = c.keyKind == QLatin1String("P") ? pncs[k] : QString::number(k + 1);
            const QString partName = pncText(pncs[k]).english();
            const int times = rng.percent(15) ? 2 : 1;
            // Each label uses up one place, so labels on a page do not share one. When the places
            // run out, the remaining keys of the page go without a label.
            for (int t = 0; t < times && next < order.size(); ++t) {
                const QRect r = places[size_t(order[next++])];
                // At scale 0.5 a label at 30, 70 of size 46 x 30 is stored as 15, 35 with 23 x 15,
                // matching the reduced page size set below.
                const QRect scaled(int(r.x() * scale), int(r.y() * scale), int(r.width() * scale),
                                   int(r.height() * scale));
                g.callouts.push_back({key, p, scaled, partName});
            }
        }
        g.pages[size_t(p - 1)].size = QSize(int(page.size.width() * scale), int(page.size.height() * scale));
    }
    return g;
}

} // namespace gendata
