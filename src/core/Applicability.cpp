/*
 * Decides whether detail lines and group rows of a catalogue fit one vehicle. LineFit and GroupFit
 * are built from the vehicle and then judge rows handed to them one at a time; both pass option
 * conditions to OptionConditions, which searches the vehicle's option string through OptionCodes.
 * fits() judges a row alone, while next() also remembers earlier rows, so its answers depend on
 * the order in which rows arrive.
 */
#include "Applicability.h"

#include <algorithm>

namespace core {

namespace {

using Bytes = QByteArrayView;

const QString kO = QStringLiteral("O");

bool isAscii(Bytes b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Text order as QString compares (UTF-16 code units); ASCII, what the columns hold, compares by
// its bytes.
bool textLess(Bytes a, Bytes b) {
    if (isAscii(a) && isAscii(b)) return a.compare(b) < 0;
    return QString::fromUtf8(a) < QString::fromUtf8(b);
}

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

Bytes trimmed(Bytes b) {
    while (!b.isEmpty() && isWhite(b.front()))
        b = b.sliced(1);
    while (!b.isEmpty() && isWhite(b.back()))
        b.chop(1);
    return b;
}

// A condition without every `mark` in it.
Bytes without(Bytes cond, char mark, std::string& buffer) {
    // The result views either `cond` itself or `buffer`, so it holds only until the buffer is next
    // used; callers test it at once.
    if (!cond.contains(mark)) return cond;
    buffer.clear();
    for (char c : cond)
        if (c != mark) buffer.push_back(c);
    return Bytes(buffer.data(), qsizetype(buffer.size()));
}

Bytes view(const std::string& s) {
    return Bytes(s.data(), qsizetype(s.size()));
}

} // namespace

int OptionCodeCount(const QString& optionString) {
    // Without this test an empty string would give -3. The sample below has five asterisks, so 5 -
    // 3 = 2 codes, a and b.
    if (optionString.isEmpty()) return 0;
    // splitting "*a*b*N*A*" gives an empty first and last piece around the codes, nation and area
    return int(optionString.count(QChar('*'))) - 3;
}

// The asterisks force a whole-code match: in "*ABC*N*A*" the code "ABC" is found but "AB" is not.
// Nation and area can be found the same way.
bool OptionCodes::has(Bytes code) const {
    m_needle.assign(1, '*');
    m_needle.append(code.data(), size_t(code.size()));
    m_needle.push_back('*');
    return Bytes(m_text).indexOf(view(m_needle)) >= 0;
}

bool OptionConditions::fit(const Bytes* conditions, int count) const {
    // A required or forbidden code that fails ends the test at once, but the any-of list is
    // settled only after the last condition. With N1 and N2 in the nation set, "+N1" and "+N2" fit
    // a vehicle "*X*N2*A*"; a further "+Y" returns false.
    bool anyOfSeen = false, anyOfHit = false;
    for (int i = 0; i < count; ++i) {
        const Bytes cond = conditions[i];
        if (cond.isEmpty()) continue;
        if (cond.front() == '-') {
            if (m_codes.has(without(cond, '-', m_plain))) return false;
            continue;
        }
        if (!m_nations) { // a group row, or a line of a "P" host
            if (!m_codes.has(without(cond, '+', m_plain))) return false;
            continue;
        }
        if (cond.front() != '+') { // a plain condition on a "T" host is required as it stands
            if (!m_codes.has(cond)) return false;
            continue;
        }
        const Bytes bare = without(cond, '+', m_plain);
        if (m_nations->contains(QByteArray::fromRawData(bare.data(), bare.size()))) {
            anyOfSeen = true;
            if (!anyOfHit && m_codes.has(bare)) anyOfHit = true;
        } else if (!m_codes.has(bare)) {
            return false;
        }
    }
    return !anyOfSeen || anyOfHit;
}

// ---- detail lines ----

LineFit::LineFit(const CurrentVehicle& car, const StringMap& nationCodeSet)
    : m_driveType(car.i_DT.toUtf8()), m_weight(car.i_WT.toUtf8()), m_exterior(car.i_ExColor.toUtf8()),
      m_interior(car.i_InColor.toUtf8()), m_exteriorText(car.i_ExColor), m_interiorText(car.i_InColor),
      m_optionRule(OptionCodeCount(car.i_OptStr) >= kOptionRuleMinimum), m_codes(car.i_OptStr),
      m_conditions(m_codes, car.i_TPGB == QLatin1String("T") ? &m_nations : nullptr) {
    // m_conditions already holds the address of m_nations, so filling the set here reaches it.
    // Copying is deleted because that pointer and the reference to m_codes belong to this one
    // object.
    if (car.i_TPGB == QLatin1String("T")) {
        for (auto it = nationCodeSet.cbegin(); it != nationCodeSet.cend(); ++it)
            if (it.value() == kO) m_nations.insert(it.key().toUtf8());
    }
}

// The colour key holds 3-character colour codes run together; the line fits when one of them is
// the exterior or the interior colour.
bool LineFit::colourFits(Bytes key) const {
    const Bytes c = trimmed(key);
    if (c.isEmpty() || (m_exterior.isEmpty() && m_interior.isEmpty())) return true;
    if (!isAscii(c)) { // pieces of three characters, not bytes
        const QString text = QString::fromUtf8(c).trimmed();
        if (text.isEmpty()) return true;
        for (qsizetype i = 0; i < text.size(); i += 3) {
            const QString piece = text.mid(i, 3).trimmed();
            if (piece == m_exteriorText || piece == m_interiorText) return true;
        }
        return false;
    }
    // "ABCDEF" is cut at 0 and 3 into "ABC" and "DEF"; the minimum keeps a short last piece from
    // being sliced past the end.
    for (qsizetype i = 0; i < c.size(); i += 3) {
        const Bytes piece = trimmed(c.sliced(i, std::min<qsizetype>(3, c.size() - i)));
        if (piece == Bytes(m_exterior) || piece == Bytes(m_interior)) return true;
    }
    return false;
}

bool LineFit::columnsFit(const DetailLine& line) const {
    if (!m_driveType.isEmpty() && !line.driveType.isEmpty() && line.driveType != Bytes(m_driveType))
        return false;
    if (!m_weight.isEmpty() && !line.weight.isEmpty() && line.weight != Bytes(m_weight)) return false;
    return colourFits(line.colourKey);
}

bool LineFit::fits(const DetailLine& line) const {
    if (!columnsFit(line)) return false;
    if (!m_optionRule) return true;
    int count = 0; // the first empty condition ends the list
    while (count < kLineConditions && !line.conditions[size_t(count)].isEmpty())
        ++count;
    return m_conditions.fit(line.conditions.data(), count);
}

bool OptionCountRule::admits(Bytes group, Bytes key1, Bytes optionCount) {
    // A refused line leaves the remembered values alone: counts "05", "05", "03" in one run give
    // yes, yes, no, and the next line is still measured against "05".
    if (m_haveLast && group == view(m_lastGroup) && key1 == view(m_lastKey1) &&
        textLess(optionCount, view(m_lastCount)))
        return false;
    m_lastGroup.assign(group.data(), size_t(group.size()));
    m_lastKey1.assign(key1.data(), size_t(key1.size()));
    m_lastCount.assign(optionCount.data(), size_t(optionCount.size()));
    m_haveLast = true;
    return true;
}

bool LineFit::next(const DetailLine& line) {
    if (!fits(line)) return false;
    return !m_optionRule || m_countRule.admits(line.group, line.key1, line.optionCount);
}

// ---- group rows ----

GroupFit::GroupFit(const CurrentVehicle& car, const StringMap& partLineGroupMap)
    : m_car(car), m_lineGroups(partLineGroupMap), m_vinMode(!car.i_OptStr.isEmpty() && !car.i_VIN.isEmpty()),
      m_codes(car.i_OptStr), m_conditions(m_codes, nullptr) {}

bool AttributeCodesFit(const CurrentVehicle& car, const std::array<QString, kAttributeSlots>& codes,
                       const QString& driveType) {
    for (int k = 1; k <= kAttributeSlots; ++k) {
        const QString& wanted = car.i_VinUCC[size_t(k)];
        const QString& code = codes[size_t(k - 1)];
        if (!wanted.isEmpty() && !code.isEmpty() && code != wanted) return false;
    }
    return car.i_DT.isEmpty() || driveType.isEmpty() || driveType == car.i_DT;
}

bool ProductionDateFits(const CurrentVehicle& car, const QString& from, const QString& to, bool overseasTag) {
    if (car.i_VIN.isEmpty() || (overseasTag && car.i_VinTag == QLatin1String("5"))) return true;
    // An empty production date sorts before all other text, so a vehicle with a VIN but no date
    // fails any row that has a first date.
    return (from.isEmpty() || from <= car.i_PDate) && (to.isEmpty() || to >= car.i_PDate);
}

bool GroupFit::fits(const GroupRow& row) const {
    if (!AttributeCodesFit(m_car, row.codes, row.driveType)) return false;
    if (!m_vinMode) return true;
    // The views in `conditions` point into `texts`, which must own the UTF-8 bytes until the test
    // below is done.
    std::array<QByteArray, kGroupConditions> texts;
    std::array<Bytes, kGroupConditions> conditions;
    int count = 0; // empty conditions are skipped, they do not end the list
    for (const QString& cond : row.conditions) {
        if (cond.isEmpty()) continue;
        texts[size_t(count)] = cond.toUtf8();
        conditions[size_t(count)] = texts[size_t(count)];
        ++count;
    }
    return m_conditions.fit(conditions.data(), count);
}

bool GroupFit::next(const GroupRow& row) {
    if (!fits(row)) return false;
    if (!m_vinMode) return true;
    bool fitting = true;
    // The count comes from the first row of a group's run and is not raised later: counts 2, 3, 2
    // pass this rule, while a 1 after them fails.
    if (!m_haveCarried || row.group != m_carriedGroup)
        m_carriedCount = row.optionCount;
    else if (row.optionCount < m_carriedCount)
        fitting = false;
    m_carriedGroup = row.group;
    m_haveCarried = true;
    // The count is stored before this look-up, so a row refused for want of a part line still sets
    // the bar for its group. A group absent from the map reads as empty text and fails.
    return fitting && m_lineGroups.value(row.group) == kO;
}

} // namespace core
