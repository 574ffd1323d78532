#include "catalogue_page/WebPartsSearch.h"

#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/Labels.h"
#include "core/TextRoutines.h"
#include "core/WebService.h"
#include "platform/XmlDocument.h"

#include <array>

namespace catalogue_page {

using core::CurrentVehicle;
using platform::Http;

namespace {

const QStringList kLanguages = {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// " COLUMN LIKE '@text@'" with the text's quotes doubled
QString like(const QString& column, const QString& text) {
    return u' ' + column + QStringLiteral(" LIKE '@") + Http::sqlEscape(text) + QStringLiteral("@'");
}

// The part-line applicability map is keyed by the catalogue's values, without the blanks an
// answer may carry around the group and the part number.
bool optionFits(const core::LineKeySet& partLineMap, const PageLine& line) {
    const QString group = line.group.trimmed(), partNo = line.partNo.trimmed();
    if (group.size() == line.group.size() && partNo.size() == line.partNo.size())
        return OptionFits(partLineMap, line);
    PageLine trimmed = line;
    trimmed.group = group;
    trimmed.partNo = partNo;
    return OptionFits(partLineMap, trimmed);
}

RowFit webFit(WebFill fill, const CurrentVehicle& car, const core::LineKeySet& partLineMap,
              const PageLine& line) {
    switch (fill) {
    case WebFill::On:
        if (OnOptionPath(car)) return optionFits(partLineMap, line) ? RowFit::Green : RowFit::Hidden;
        return RowFit::Green;
    case WebFill::Ucc:
        return optionFits(partLineMap, line) ? RowFit::Green : RowFit::Blue;
    case WebFill::All:
        if (OnOptionPath(car)) {
            // the attribute codes alone, without the drive type
            const bool codes = core::AttributeCodesFit(car, line.uc, QString());
            if (codes && DateFits(car, line) && optionFits(partLineMap, line)) return RowFit::Green;
            return codes ? RowFit::Blue : RowFit::Grey;
        }
        if (!AttributesFit(car, line)) return RowFit::Grey;
        return DateFits(car, line) ? RowFit::Green : RowFit::Blue;
    }
    return RowFit::Hidden;
}

} // namespace

QString WebGroupCondition(const QString& groupNo) {
    return QStringLiteral(" CDGRNO = '") + Http::sqlEscape(groupNo) + u'\'';
}

std::optional<QString> WebTextCondition(const QString& findText, int findType, const QString& lang) {
    const QString text = findText.trimmed().toUpper();
    if (text.isEmpty()) return std::nullopt;
    auto byName = [&]() -> std::optional<QString> {
        if (!kLanguages.contains(lang)) return std::nullopt;
        return like(QStringLiteral("PNLG") + lang, text) + u' ';
    };
    switch (findType) {
    case FindAuto:
        if (!core::HasDigit(text)) return byName();
        if (text.size() < 2) return std::nullopt;
        return u'(' + like(QStringLiteral("CDPTNO"), text) + QStringLiteral(" or ") +
               like(QStringLiteral("CDPNCD"), text).mid(1) + u')';
    case FindPartName:
        return byName();
    case FindPartNo:
        return like(QStringLiteral("CDPTNO"), text) + u' ';
    case FindPnc:
        return like(QStringLiteral("CDPNCD"), text) + u' ';
    default:
        return std::nullopt;
    }
}

QString BuildWebStatement(const CurrentVehicle& car, const QString& condition, bool vehicleFilters) {
    QString sql = QStringLiteral(
        "SELECT CDBPNO,CDGRNO,CDKEY1,CDKEY2,CDKEY3,CDKEY4,CDPTNO,CDPNCD,CDCQTY,CDGITC,CDEFIN,CDEFOT,CDREMK,"
        "CDNPNO,CDUCDT,CDUCWT,CDUC01,CDUC02,CDUC03,CDUC04,CDUC05,CDUC06,CDUC07,CDUC08,CDUC09,CDUC10,CDOPCT,"
        "CDOP01,CDOP02,CDOP03,CDOP04,CDOP05,CDOP06,CDOP07,CDOP08,CDOP09,CDOP10,CDOP11,CDOP12,CDOP13,CDOP14,"
        "CDOP15,"
        "CDOP16,CDOP17,CDOP18,CDOP19,CDOP20,CDOP21,CDOP22,CDOP23,CDOP24,CDOP25,CDOP26,CDOP27,CDOP28,CDOP29,"
        "CDOP30,CDEOP1,CDEOP2,CDEOP3,"
        "PNLGEG,PNLGKR,PNLGGE,PNLGFR,PNLGSP,PNLGJP,PNLGCH,PNLGRU "
        "FROM WOGAM0LIB.WOGCDM03"
        " WHERE");
    sql += QStringLiteral(" CDBPNO = '") + Http::sqlEscape(car.i_BPCNo) + QStringLiteral("' AND") +
           condition + QStringLiteral(" AND CDDFLG<>'D' AND CDEFIN<>'********'");
    if (vehicleFilters) {
        if (!car.i_DT.isEmpty()) {
            const QString dt = Http::sqlEscape(car.i_DT);
            sql += QStringLiteral(" AND (CDUCDT = '") + dt + QStringLiteral("' OR CDUCDT = '')");
        }
        for (int n = 1; n <= 10; ++n) {
            const QString& code = car.i_VinUCC[size_t(n)];
            if (code.isEmpty()) continue;
            const QString column = QStringLiteral("CDUC") + twoDigits(n);
            sql += QStringLiteral(" AND (") + column + QStringLiteral(" = '") + Http::sqlEscape(code) +
                   QStringLiteral("' OR ") + column + QStringLiteral(" = '')");
        }
        if (car.i_VinTag != QLatin1String("5") && !car.i_VIN.isEmpty()) {
            const QString date = Http::sqlEscape(car.i_PDate);
            sql += QStringLiteral(" AND ((CDEFIN='' OR CDEFIN<='") + date +
                   QStringLiteral("') AND (CDEFOT='' OR CDEFOT>='") + date + QStringLiteral("'))");
        }
    }
    sql += car.i_PKGb == QLatin1String("P")
               ? QStringLiteral(" ORDER BY CDGRNO ASC, CDKEY1 ASC, CDOPCT DESC ")
               : QStringLiteral(
                     " ORDER BY CDGRNO ASC, (SPACE(3-LENGTH(TRIM(CDKEY1))) || CDKEY1) ASC, CDOPCT DESC");
    return sql;
}

platform::QueryItems WebSearchQuery(const QString& statement, const QString& lang) {
    return {{QStringLiteral("query"), statement},
            {QStringLiteral("cmd"), QStringLiteral("search")},
            {QStringLiteral("lang"), core::CharsetForLanguage(lang)}};
}

QByteArray WebSearchUrl(const QString& server, const QString& statement, const QString& lang) {
    return "http://" + server.toUtf8() + "/SQLCommander?" +
           Http::encodeQuery(WebSearchQuery(statement, lang));
}

namespace {

// The columns a line reads, each at its place in one row's texts; the part name is the column
// of the language, read apart.
enum Column {
    cGroup,
    cKey1,
    cKey2,
    cKey3,
    cPartNo,
    cPnc,
    cFrom,
    cTo,
    cDriveType,
    cWeight,
    cMark,
    cRemark,
    cQuantity,
    cUc01,
    cOp01 = cUc01 + 10,
    cColumns = cOp01 + 30,
};

const QHash<QString, int>& columnPlaces() {
    static const QHash<QString, int> places = [] {
        QHash<QString, int> h{{QStringLiteral("CDGRNO"), cGroup},     {QStringLiteral("CDKEY1"), cKey1},
                              {QStringLiteral("CDKEY2"), cKey2},      {QStringLiteral("CDKEY3"), cKey3},
                              {QStringLiteral("CDPTNO"), cPartNo},    {QStringLiteral("CDPNCD"), cPnc},
                              {QStringLiteral("CDEFIN"), cFrom},      {QStringLiteral("CDEFOT"), cTo},
                              {QStringLiteral("CDUCDT"), cDriveType}, {QStringLiteral("CDUCWT"), cWeight},
                              {QStringLiteral("CDGITC"), cMark},      {QStringLiteral("CDREMK"), cRemark},
                              {QStringLiteral("CDCQTY"), cQuantity}};
        for (int i = 0; i < 10; ++i)
            h.insert(QStringLiteral("CDUC") + twoDigits(i + 1), cUc01 + i);
        for (int i = 0; i < 30; ++i)
            h.insert(QStringLiteral("CDOP") + twoDigits(i + 1), cOp01 + i);
        return h;
    }();
    return places;
}

// One line from the children of a "vo" element: the texts of the known columns only (the last
// of a repeated name wins), so what a row costs does not grow with what else it carries.
PageLine readLine(const platform::XmlElement& row, const QString& nameColumn) {
    const QHash<QString, int>& places = columnPlaces();
    std::array<QString, cColumns> col;
    PageLine l;
    for (auto child = row.firstChild(); child; child = child.nextSibling()) {
        const QString name = child.name();
        if (const auto it = places.constFind(name); it != places.constEnd())
            col[size_t(*it)] = child.text();
        else if (name == nameColumn)
            l.name = child.text();
    }
    l.group = std::move(col[cGroup]);
    l.key1 = col[cKey1].trimmed();
    l.key2 = col[cKey2].trimmed();
    l.key3 = col[cKey3].trimmed();
    l.partNo = std::move(col[cPartNo]);
    l.pnc = std::move(col[cPnc]);
    l.from = std::move(col[cFrom]);
    l.to = std::move(col[cTo]);
    l.driveType = std::move(col[cDriveType]);
    l.weight = std::move(col[cWeight]);
    l.mark = std::move(col[cMark]);
    l.remark = std::move(col[cRemark]);
    l.quantity = std::move(col[cQuantity]);
    for (int i = 0; i < 10; ++i)
        l.uc[size_t(i)] = std::move(col[size_t(cUc01 + i)]);
    for (int i = 0; i < 30; ++i) {
        QString& code = col[size_t(cOp01 + i)];
        if (code.isEmpty()) break;
        l.options.push_back(std::move(code));
    }
    return l;
}

} // namespace

WebAnswer ReadWebAnswer(const platform::XmlDocument& document, const QString& lang, int maxRows) {
    WebAnswer answer;
    answer.ok = document.isValid();
    if (!answer.ok) {
        answer.error = document.error();
        return answer;
    }
    const QString nameColumn = QStringLiteral("PNLG") + lang;
    // the third level, walked in place: nothing is listed before it is known to be a line
    for (auto section = document.root().firstChild(); section; section = section.nextSibling()) {
        for (auto item = section.firstChild(); item; item = item.nextSibling()) {
            const QString name = item.name();
            if (name == QLatin1String("vocnt")) {
                if (item.text().trimmed().toInt() < 1) return answer;
                continue;
            }
            if (name != QLatin1String("vo")) continue;
            if (answer.lines.size() >= size_t(std::max(0, maxRows))) {
                answer.ok = false;
                answer.tooManyRows = true;
                answer.error = QStringLiteral("the answer holds more than %1 lines").arg(maxRows);
                answer.lines = {};
                return answer;
            }
            answer.lines.push_back(readLine(item, nameColumn));
        }
    }
    return answer;
}

WebAnswer RunWebSearch(core::AppState& s, const QString& statement) {
    if (s.g_QevUrl.trimmed().isEmpty()) {
        WebAnswer none;
        none.error = core::WebFailureText(s, {platform::HttpFailure::NoAddress, QString(), 0, QString()});
        return none;
    }
    const platform::XmlResult r = Http::getXml(s.g_QevUrl, QStringLiteral("/SQLCommander"),
                                               WebSearchQuery(statement, s.g_Lang), s.httpOptions);
    if (!r.ok) {
        WebAnswer failed;
        failed.error = core::WebFailureText(s, r.failure);
        return failed;
    }
    WebAnswer answer = ReadWebAnswer(r.document, s.g_Lang);
    if (answer.tooManyRows)
        answer.error = core::FormatLabel(core::GetLabel(s, "WEBSEARCH", 2), QStringLiteral("%d"),
                                         QString::number(core::kWebRowLimit));
    return answer;
}

WebFill WebFillOf(bool vehicleFilters, const QString& matchMode) {
    if (!vehicleFilters) return WebFill::All;
    return matchMode.isEmpty() || matchMode == QLatin1String("ON") ? WebFill::On : WebFill::Ucc;
}

ListPlan PlanWebList(WebFill fill, const CurrentVehicle& car, const core::LineKeySet& partLineMap,
                     const std::vector<PageLine>& lines) {
    ListPlan plan;
    plan.rows.reserve(lines.size() * 2);
    const PageLine* last = nullptr;
    bool tint = false;
    int ordinal = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PageLine& line = lines[i];
        ++ordinal;
        const RowFit fit = webFit(fill, car, partLineMap, line);
        if (fit == RowFit::Hidden) continue;
        ++plan.count;
        if (!last || line.key1 != last->key1 || line.group != last->group) {
            tint = !tint;
            plan.rows.push_back({int(i), true, tint ? kBlockTint : kBlockWhite, kHeaderFore, ordinal});
        }
        plan.rows.push_back({int(i), false, tint ? kBlockTint : kBlockWhite, FitColour(fit), ordinal});
        plan.rowIndex.insert(line.group.trimmed() + line.key1, int(plan.rows.size()));
        last = &line;
    }
    return plan;
}

} // namespace catalogue_page
