#include "catalogue_page/WebPartsSearch.h"

#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/TextRoutines.h"
#include "core/WebService.h"
#include "platform/XmlDocument.h"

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

WebAnswer ReadWebAnswer(const platform::XmlDocument& document, const QString& lang) {
    WebAnswer answer;
    answer.ok = document.isValid();
    if (!answer.ok) {
        answer.error = document.error();
        return answer;
    }
    const QString nameColumn = QStringLiteral("PNLG") + lang;
    for (const platform::XmlElement& item : document.elementsAtDepth(3)) {
        const QString name = item.name();
        if (name == QLatin1String("vocnt")) {
            if (item.text().trimmed().toInt() < 1) break;
            continue;
        }
        if (name != QLatin1String("vo")) continue;
        const QHash<QString, QString> row = item.childTexts();
        auto col = [&row](const QString& column) { return row.value(column); };
        PageLine& l = answer.lines.emplace_back();
        l.group = col(QStringLiteral("CDGRNO"));
        l.key1 = col(QStringLiteral("CDKEY1")).trimmed();
        l.key2 = col(QStringLiteral("CDKEY2")).trimmed();
        l.key3 = col(QStringLiteral("CDKEY3")).trimmed();
        l.partNo = col(QStringLiteral("CDPTNO"));
        l.pnc = col(QStringLiteral("CDPNCD"));
        l.name = col(nameColumn);
        l.from = col(QStringLiteral("CDEFIN"));
        l.to = col(QStringLiteral("CDEFOT"));
        l.driveType = col(QStringLiteral("CDUCDT"));
        l.weight = col(QStringLiteral("CDUCWT"));
        l.mark = col(QStringLiteral("CDGITC"));
        l.remark = col(QStringLiteral("CDREMK"));
        l.quantity = col(QStringLiteral("CDCQTY"));
        for (int i = 0; i < 10; ++i)
            l.uc[size_t(i)] = col(QStringLiteral("CDUC") + twoDigits(i + 1));
        for (int i = 1; i <= 30; ++i) {
            QString code = col(QStringLiteral("CDOP") + twoDigits(i));
            if (code.isEmpty()) break;
            l.options.push_back(std::move(code));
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
    return ReadWebAnswer(r.document, s.g_Lang);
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
