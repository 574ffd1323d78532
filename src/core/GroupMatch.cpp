#include "GroupMatch.h"

#include "AppState.h"
#include "Applicability.h"
#include "PartLineMatch.h"

namespace core {

namespace {

GroupMatchInputs inputsOf(const AppState& s) {
    return {s.car, s.pcCatalog, s.g_DbPC.get(), s.g_DbPC ? s.g_DbPC->path() : QString(), s.partLineGroupMap};
}

} // namespace

void MatchSubGroupsIfChanged(AppState& s) {
    if (s.groupMatchMadeFor && *s.groupMatchMadeFor == inputsOf(s)) return;
    MatchSubGroups(s);
}

void MatchSubGroups(AppState& s) {
    s.groupMatchMadeFor.reset();
    s.ugrMatchMap.clear();
    s.grnoMatchMap.clear();
    if (!DetailDatabaseIsTheVehicles(s)) {
        s.groupMatchMadeFor = inputsOf(s);
        return; // no groups rather than another catalogue's
    }
    auto rs = s.pcDb().query(
        QStringLiteral(
            "SELECT GDUGNO, GDGRNO, GDUCDT, GDUCWT, GDUC01, GDUC02, GDUC03, GDUC04, GDUC05, GDUC06, GDUC07,"
            " GDUC08, GDUC09, GDUC10, GDOPCT, GDOP01, GDOP02, GDOP03, GDOP04, GDOP05"
            " FROM MDBGDSPF WHERE GDBPNO = ?1 ORDER BY GDOPCT"),
        {s.car.i_BPCNo});

    const QString kO = QStringLiteral("O");
    const QString kFits = QStringLiteral("1");
    const QString kNoFit = QStringLiteral("X");
    GroupFit fit(s.car, s.partLineGroupMap);
    GroupRow row;
    while (rs.next()) {
        row.unitGroup = rs.field(0);
        row.group = rs.field(1);
        row.driveType = rs.field(2);
        for (int k = 0; k < kAttributeSlots; ++k)
            row.codes[size_t(k)] = rs.field(4 + k);
        row.optionCount = fit.vinMode() ? rs.fieldInt(QStringLiteral("GDOPCT")) : 0;
        for (int i = 0; i < kGroupConditions; ++i)
            row.conditions[size_t(i)] = rs.field(15 + i);

        if (fit.next(row)) {
            s.ugrMatchMap.insert(row.unitGroup, kFits);
            s.grnoMatchMap.insert(row.group, kO);
        } else if (s.ugrMatchMap.value(row.unitGroup) != kFits) {
            s.ugrMatchMap.insert(row.unitGroup, kNoFit);
        }
    }
    s.groupMatchMadeFor = inputsOf(s);
}

} // namespace core
