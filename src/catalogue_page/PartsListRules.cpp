#include "catalogue_page/PartsListRules.h"

#include "core/Applicability.h"
#include "core/SharedMaps.h"
#include "core/TextRoutines.h"

#include <array>

namespace catalogue_page {

using core::CurrentVehicle;
using platform::Database;

namespace {

const QStringList kLanguages = {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};

QString nameColumn(const QString& lang) {
    return QStringLiteral("PNLG") + Database::checkOneOf(lang, kLanguages, "language code");
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The columns read, in this order.
enum Column {
    cGroup,
    cKey1,
    cKey2,
    cKey3,
    cPart,
    cPnc,
    cName,
    cFrom,
    cTo,
    cDrive,
    cWeight,
    cMark,
    cRemark,
    cQuantity,
    cUc01,
    cOp01 = cUc01 + 10,
    kColumns = cOp01 + 30
};

QString columnList(const QString& lang) {
    QStringList c = {"CDGRNO", "CDKEY1", "CDKEY2", "CDKEY3", "CDPTNO", "CDPNCD", nameColumn(lang),
                     "CDEFIN", "CDEFOT", "CDUCDT", "CDUCWT", "CDGITC", "CDREMK", "CDCQTY"};
    for (int i = 1; i <= 10; ++i)
        c << QStringLiteral("CDUC") + twoDigits(i);
    for (int i = 1; i <= 30; ++i)
        c << QStringLiteral("CDOP") + twoDigits(i);
    return c.join(QStringLiteral(", "));
}

} // namespace

MatchMode MatchModeOf(const QString& mode) {
    if (mode == QLatin1String("ALL")) return MatchMode::All;
    if (mode == QLatin1String("UCC")) return MatchMode::Ucc;
    return MatchMode::On;
}

MatchMode GroupFillOf(const QString& mode) {
    if (mode.isEmpty() || mode == QLatin1String("ON")) return MatchMode::On;
    if (mode == QLatin1String("UCC")) return MatchMode::Ucc;
    return MatchMode::All;
}

QString MatchModeText(MatchMode mode) {
    switch (mode) {
    case MatchMode::All:
        return QStringLiteral("ALL");
    case MatchMode::Ucc:
        return QStringLiteral("UCC");
    case MatchMode::On:
        break;
    }
    return QStringLiteral("ON");
}

// ---- conditions and query ----

LineCondition GroupCondition(const QString& groupNo) {
    return {QStringLiteral("CDGRNO = ?"), {groupNo}};
}

std::optional<LineCondition> TextCondition(const QString& findText, int findType, const QString& lang) {
    const QString text = findText.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // anywhere in the column, case folded on both sides (foldcase of every connection)
    const QString pattern = QLatin1Char('%') + platform::LikePattern(text) + QLatin1Char('%');
    auto in = [&](const QString& column) {
        return LineCondition{QStringLiteral("foldcase(%1) LIKE ? ESCAPE '\\'").arg(column), {pattern}};
    };
    switch (findType) {
    case FindAuto:
        if (!core::HasDigit(text)) return in(nameColumn(lang));
        if (text.size() < 2) return std::nullopt;
        return LineCondition{
            QStringLiteral("(foldcase(CDPTNO) LIKE ? ESCAPE '\\' OR foldcase(CDPNCD) LIKE ? ESCAPE '\\')"),
            {pattern, pattern}};
    case FindPartName:
        return in(nameColumn(lang));
    case FindPartNo:
        return in(QStringLiteral("CDPTNO"));
    case FindPnc:
        return in(QStringLiteral("CDPNCD"));
    default:
        return std::nullopt;
    }
}

core::LineList PageLineList(MatchMode mode) {
    switch (mode) {
    case MatchMode::All:
        return core::LineList::PageAll;
    case MatchMode::Ucc:
        return core::LineList::PageUcc;
    case MatchMode::On:
        break;
    }
    return core::LineList::PageOn;
}

PageQuery BuildPageQuery(const CurrentVehicle& car, const LineCondition& condition, const QString& lang,
                         core::LineList list) {
    PageQuery q;
    q.sql = QStringLiteral("SELECT ") + columnList(lang) +
            QStringLiteral(" FROM MDBCDM03 WHERE CDBPNO = ? AND (") + condition.where + QStringLiteral(")");
    q.params.push_back(car.i_BPCNo);
    q.params.insert(q.params.end(), condition.params.begin(), condition.params.end());
    q.sql += core::LineOrderBy(list, car.i_PKGb);
    return q;
}

std::vector<PageLine> ReadPageLines(Database& db, const CurrentVehicle& car, const LineCondition& condition,
                                    const QString& lang, core::LineList list) {
    const PageQuery q = BuildPageQuery(car, condition, lang, list);
    platform::Recordset rs = db.query(q.sql, q.params);
    std::vector<PageLine> lines;
    while (rs.next()) {
        PageLine& l = lines.emplace_back();
        l.group = rs.field(cGroup);
        l.key1 = rs.field(cKey1);
        l.key2 = rs.field(cKey2);
        l.key3 = rs.field(cKey3);
        l.partNo = rs.field(cPart);
        l.pnc = rs.field(cPnc);
        l.name = rs.field(cName);
        l.from = rs.field(cFrom);
        l.to = rs.field(cTo);
        l.driveType = rs.field(cDrive);
        l.weight = rs.field(cWeight);
        l.mark = rs.field(cMark);
        l.remark = rs.field(cRemark);
        l.quantity = rs.field(cQuantity);
        for (int i = 0; i < 10; ++i)
            l.uc[size_t(i)] = rs.field(cUc01 + i);
        for (int i = 0; i < 30; ++i) {
            QString code = rs.field(cOp01 + i);
            if (code.isEmpty()) break;
            l.options.push_back(std::move(code));
        }
    }
    return lines;
}

// ---- the fit ----

bool OnOptionPath(const CurrentVehicle& car) {
    return !car.i_VIN.isEmpty() && !car.i_OptStr.isEmpty();
}

bool OptionFits(const core::LineKeySet& partLineMap, const PageLine& line) {
    const QChar bar = u'|';
    const QString key = line.group + bar + line.key1 + bar + line.key2 + bar + line.key3 + bar + line.partNo;
    return partLineMap.contains(key);
}

bool DateFits(const CurrentVehicle& car, const PageLine& line) {
    return core::ProductionDateFits(car, line.from, line.to);
}

bool AttributesFit(const CurrentVehicle& car, const PageLine& line) {
    return core::AttributeCodesFit(car, line.uc, line.driveType);
}

RowFit FitOf(MatchMode mode, const CurrentVehicle& car, const core::LineKeySet& partLineMap,
             const PageLine& line) {
    switch (mode) {
    case MatchMode::On:
        if (!DateFits(car, line)) return RowFit::Hidden;
        if (OnOptionPath(car)) return OptionFits(partLineMap, line) ? RowFit::Green : RowFit::Hidden;
        return AttributesFit(car, line) ? RowFit::Green : RowFit::Hidden;
    case MatchMode::Ucc:
        if (!DateFits(car, line)) return RowFit::Hidden;
        if (OptionFits(partLineMap, line)) return RowFit::Green;
        return AttributesFit(car, line) ? RowFit::Blue : RowFit::Hidden;
    case MatchMode::All:
        if (OnOptionPath(car)) {
            if (OptionFits(partLineMap, line)) return RowFit::Green;
            return DateFits(car, line) && AttributesFit(car, line) ? RowFit::Blue : RowFit::Grey;
        }
        return DateFits(car, line) && AttributesFit(car, line) ? RowFit::Green : RowFit::Grey;
    }
    return RowFit::Hidden;
}

int FitColour(RowFit fit) {
    switch (fit) {
    case RowFit::Green:
        return kFitGreen;
    case RowFit::Blue:
        return kFitBlue;
    case RowFit::Grey:
        return kFitGrey;
    case RowFit::Hidden:
        break;
    }
    return kHeaderFore;
}

// ---- rows ----

ListPlan PlanList(MatchMode mode, const CurrentVehicle& car, const core::LineKeySet& partLineMap,
                  const std::vector<PageLine>& lines) {
    ListPlan plan;
    plan.rows.reserve(lines.size() * 2);
    const bool readsAll = mode == MatchMode::All;
    const QString* lastGroup = nullptr;
    const QString* lastKey = nullptr;
    bool tint = false;
    int ordinal = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PageLine& line = lines[i];
        // ON and UCC read only the lines of the date window
        if (!readsAll && !DateFits(car, line)) continue;
        ++ordinal;
        const RowFit fit = FitOf(mode, car, partLineMap, line);
        if (fit == RowFit::Hidden) continue;
        ++plan.count;
        if (!lastKey || line.key1 != *lastKey || line.group != *lastGroup) {
            tint = !tint;
            plan.rows.push_back({int(i), true, tint ? kBlockTint : kBlockWhite, kHeaderFore, ordinal});
        }
        plan.rows.push_back({int(i), false, tint ? kBlockTint : kBlockWhite, FitColour(fit), ordinal});
        plan.rowIndex.insert(line.group.trimmed() + line.key1.trimmed(), int(plan.rows.size()));
        lastGroup = &line.group;
        lastKey = &line.key1;
    }
    if (readsAll) plan.count = int(lines.size());
    return plan;
}

ListPlan PlanKeyParts(MatchMode mode, const CurrentVehicle& car, const core::LineKeySet& partLineMap,
                      const std::vector<PageLine>& lines) {
    // the VIN tag does not lift the date window here
    CurrentVehicle dated = car;
    dated.i_VinTag.clear();
    if (mode == MatchMode::All) return PlanList(mode, dated, partLineMap, lines);
    ListPlan plan;
    plan.headerKeyIsKey1 = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        const RowFit fit = FitOf(mode, dated, partLineMap, lines[i]);
        if (fit == RowFit::Hidden) continue;
        if (plan.rows.empty()) plan.rows.push_back({int(i), true, kBlockWhite, kHeaderFore, 0});
        plan.rows.push_back({int(i), false, kBlockWhite, FitColour(fit), 0});
    }
    return plan;
}

// ---- cells ----

QString HeaderKeyText(const QString& keyKind, const PageLine& line) {
    if (keyKind == QLatin1String("P")) return line.pnc;
    return line.key1.rightJustified(3, u' ') + QStringLiteral(" / ") + line.pnc;
}

QString HotspotKey(const QString& keyKind, const PageLine& line) {
    return keyKind == QLatin1String("P") ? line.pnc : line.key1;
}

QString ValidityText(const PageLine& line) {
    return core::ShownDate(line.from) + u'-' + core::ShownDate(line.to);
}

QString QuantityText(const QString& quantity) {
    bool ok = false;
    const double value = quantity.trimmed().toDouble(&ok);
    if (!ok || quantity.trimmed().isEmpty()) return quantity;
    return QString::number(value, 'g', 15);
}

QString DescriptionText(const core::AppState& s, const PageLine& line) {
    static const QString positions[] = {QStringLiteral("DT"), QStringLiteral("WT")};
    static const std::array<QString, 10> slotNames = [] {
        std::array<QString, 10> names;
        for (int n = 1; n <= 10; ++n)
            names[size_t(n - 1)] = twoDigits(n);
        return names;
    }();
    QString out;
    auto attribute = [&](const QString& position, const QString& code) {
        const QString name = s.uccNameMap.value(core::uccNameKey(s.car.i_CarGB, position, code));
        if (!name.isEmpty()) out += name + QStringLiteral(" >");
    };
    attribute(positions[0], line.driveType);
    attribute(positions[1], line.weight);
    for (int n = 1; n <= 10; ++n)
        attribute(slotNames[size_t(n - 1)], line.uc[size_t(n - 1)]);
    QStringList options;
    for (const QString& code : line.options) {
        const QString name = s.optionNameMap.value(code + s.car.i_optCarGB);
        if (name.isEmpty()) break;
        options << name;
    }
    if (!options.isEmpty()) out += u'[' + options.join(u',') + u']';
    return out;
}

} // namespace catalogue_page
