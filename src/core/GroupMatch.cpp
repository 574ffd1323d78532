#include "GroupMatch.h"

#include "AppState.h"

#include <QStringList>

namespace core {

void MatchSubGroups(AppState& s) {
    s.ugrMatchMap.clear();
    s.grnoMatchMap.clear();
    const auto& car = s.car;
    auto rs = s.pcDb().query(
        QStringLiteral(
            "SELECT GDUGNO, GDGRNO, GDUCDT, GDUCWT, GDUC01, GDUC02, GDUC03, GDUC04, GDUC05, GDUC06, GDUC07,"
            " GDUC08, GDUC09, GDUC10, GDOPCT, GDOP01, GDOP02, GDOP03, GDOP04, GDOP05"
            " FROM MDBGDSPF WHERE GDBPNO = ?1 ORDER BY GDOPCT"),
        {car.i_BPCNo});

    const bool vinMode = !car.i_OptStr.isEmpty() && !car.i_VIN.isEmpty();
    const QString kO = QStringLiteral("O");
    const QString kFits = QStringLiteral("1");
    const QString kNoFit = QStringLiteral("X");
    QString carriedGroup;
    bool haveCarried = false;
    qint64 carriedCount = 0;

    auto hasCode = [&](const QString& code) { return car.i_OptStr.contains(QChar('*') + code + QChar('*')); };

    while (rs.next()) {
        const QString unitGroup = rs.field(0);
        const QString group = rs.field(1);
        bool fits = true;
        for (int k = 1; k <= 10 && fits; ++k) {
            const QString& wanted = car.i_VinUCC[size_t(k)];
            const QString code = rs.field(3 + k);
            if (!wanted.isEmpty() && !code.isEmpty() && code != wanted) fits = false;
        }
        const QString dt = rs.field(2);
        if (fits && !car.i_DT.isEmpty() && !dt.isEmpty() && dt != car.i_DT) fits = false;

        if (fits && vinMode) {
            for (int i = 15; i <= 19 && fits; ++i) {
                QString cond = rs.field(i);
                if (cond.isEmpty()) continue; // empty conditions are skipped, not the end
                if (cond.startsWith(QChar('-')))
                    fits = !hasCode(cond.remove(QChar('-')));
                else
                    fits = hasCode(cond.remove(QChar('+')));
            }
            if (fits) {
                const qint64 count = rs.fieldInt(QStringLiteral("GDOPCT"));
                if (!haveCarried || group != carriedGroup)
                    carriedCount = count;
                else if (count < carriedCount)
                    fits = false;
                carriedGroup = group;
                haveCarried = true;
            }
            if (fits && s.partLineGroupMap.value(group) != kO) fits = false;
        }

        if (fits) {
            s.ugrMatchMap.insert(unitGroup, kFits);
            s.grnoMatchMap.insert(group, kO);
        } else if (s.ugrMatchMap.value(unitGroup) != kFits) {
            s.ugrMatchMap.insert(unitGroup, kNoFit);
        }
    }
}

} // namespace core
