#include "PartLineMatch.h"

#include "core/AppState.h"

#include <QElapsedTimer>
#include <QStringList>

#include <vector>

namespace main_window {

using core::AppState;

namespace {

constexpr int kOptionRuleMinimum = 20; // the option conditions count from this many codes on
constexpr int kPaintIntervalMs = 50;

bool hasCode(const QString& optionString, const QString& code) {
    return optionString.contains(QChar('*') + code + QChar('*'));
}

// The colour key holds 3-character colour codes run together; the line fits when one of them is
// the exterior or the interior colour.
bool colourFits(const QString& key, const QString& exterior, const QString& interior) {
    const QString c = key.trimmed();
    if (c.isEmpty() || (exterior.isEmpty() && interior.isEmpty())) return true;
    for (int i = 0; i < c.size(); i += 3) {
        const QString piece = c.mid(i, 3).trimmed();
        if (piece == exterior || piece == interior) return true;
    }
    return false;
}

} // namespace

int OptionCodeCount(const QString& optionString) {
    if (optionString.isEmpty()) return 0;
    // splitting "*a*b*N*A*" gives an empty first and last piece around the codes, nation and area
    return int(optionString.count(QChar('*'))) - 3;
}

void GetMatchParts(AppState& s, const std::function<void()>& keepPainted) {
    s.partLineMap.clear();
    s.partLineGroupMap.clear();
    const auto& car = s.car;
    const bool optionRule = OptionCodeCount(car.i_OptStr) >= kOptionRuleMinimum;

    platform::SqlParams params;
    QString sql = QStringLiteral("SELECT * FROM MDBCDMPF");
    if (car.i_VinTag == QLatin1String("5")) {
        sql += QStringLiteral(" WHERE CDBPNO = ?1");
        params.push_back(car.i_BPCNo);
    } else {
        sql += QStringLiteral(" WHERE (CDEFIN = '' OR CDEFIN <= ?1) AND (CDEFOT = '' OR CDEFOT >= ?1)");
        params.push_back(car.i_PDate);
    }
    for (int k = 1; k <= 10; ++k) {
        const QString& code = car.i_VinUCC[size_t(k)];
        if (code.isEmpty()) continue;
        params.push_back(code);
        sql += QStringLiteral(" AND (CDUC%1 = '' OR CDUC%1 = ?%2)").arg(k, 2, 10, QChar('0')).arg(params.size());
    }
    if (car.i_PKGb == QLatin1String("P"))
        sql += QStringLiteral(" ORDER BY CDGRNO, CDKEY1, CDOPCT DESC, CDKEY2, CDKEY3");
    else // keys right-aligned to three characters, so that "9" comes before "10"
        sql += QStringLiteral(" ORDER BY CDGRNO, printf('%3s', CDKEY1), CDOPCT DESC, CDKEY2, CDKEY3");

    auto rs = s.pcDb().query(sql, params);
    const int cGrno = rs.columnIndex(QStringLiteral("CDGRNO"));
    const int cKey1 = rs.columnIndex(QStringLiteral("CDKEY1"));
    const int cKey2 = rs.columnIndex(QStringLiteral("CDKEY2"));
    const int cKey3 = rs.columnIndex(QStringLiteral("CDKEY3"));
    const int cPart = rs.columnIndex(QStringLiteral("CDPTNO"));
    const int cDt = rs.columnIndex(QStringLiteral("CDUCDT"));
    const int cWt = rs.columnIndex(QStringLiteral("CDUCWT"));
    const int cColour = rs.columnIndex(QStringLiteral("CDKYCL"));
    const int cOpct = rs.columnIndex(QStringLiteral("CDOPCT"));
    std::vector<int> cOptions;
    for (int i = 1; i <= 30; ++i) {
        const int c = rs.columnIndex(QStringLiteral("CDOP%1").arg(i, 2, 10, QChar('0')));
        if (c < 0) break;
        cOptions.push_back(c);
    }
    for (int c : {cGrno, cKey1, cKey2, cKey3, cPart, cDt, cWt, cColour, cOpct}) {
        if (c < 0) throw platform::DbError(QStringLiteral("The detail lines of %1 lack a column.").arg(car.i_BPCNo));
    }

    const QString kO = QStringLiteral("O");
    const bool tHost = car.i_TPGB == QLatin1String("T");
    QString lastGroup, lastKey1, lastOpct;
    bool haveLast = false;
    QStringList required, excluded, anyOf;
    QElapsedTimer sincePaint;
    sincePaint.start();

    while (rs.next()) {
        if (keepPainted && sincePaint.elapsed() >= kPaintIntervalMs) {
            keepPainted();
            sincePaint.restart();
        }
        const QString dt = rs.field(cDt);
        if (!car.i_DT.isEmpty() && !dt.isEmpty() && dt != car.i_DT) continue;
        const QString wt = rs.field(cWt);
        if (!car.i_WT.isEmpty() && !wt.isEmpty() && wt != car.i_WT) continue;
        if (!colourFits(rs.field(cColour), car.i_ExColor, car.i_InColor)) continue;

        const QString group = rs.field(cGrno);
        const QString key1 = rs.field(cKey1);
        const QString opct = rs.field(cOpct);
        if (optionRule) {
            required.clear();
            excluded.clear();
            anyOf.clear();
            for (int c : cOptions) {
                QString cond = rs.field(c);
                if (cond.isEmpty()) break;
                if (cond.startsWith(QChar('-'))) {
                    excluded << cond.remove(QChar('-'));
                } else if (!tHost) {
                    required << cond.remove(QChar('+'));
                } else {
                    const bool plus = cond.startsWith(QChar('+'));
                    const QString bare = cond.remove(QChar('+'));
                    if (plus && s.nationCodeSet.value(bare) == kO)
                        anyOf << bare;
                    else
                        required << bare;
                }
            }
            bool fits = true;
            for (const QString& code : std::as_const(required)) {
                if (!hasCode(car.i_OptStr, code)) {
                    fits = false;
                    break;
                }
            }
            for (int i = 0; fits && i < excluded.size(); ++i) {
                if (hasCode(car.i_OptStr, excluded[i])) fits = false;
            }
            if (fits && !anyOf.isEmpty()) {
                fits = false;
                for (const QString& code : std::as_const(anyOf)) {
                    if (hasCode(car.i_OptStr, code)) {
                        fits = true;
                        break;
                    }
                }
            }
            if (!fits) continue;
            // of the lines of one group and first key only those with the highest option count stay
            if (haveLast && group == lastGroup && key1 == lastKey1 && opct < lastOpct) continue;
            lastOpct = opct;
        }
        s.partLineMap.insert(group + QChar('|') + key1 + QChar('|') + rs.field(cKey2) + QChar('|') + rs.field(cKey3) +
                                 QChar('|') + rs.field(cPart),
                             kO);
        s.partLineGroupMap.insert(group, kO);
        lastGroup = group;
        lastKey1 = key1;
        haveLast = true;
    }
}

} // namespace main_window
