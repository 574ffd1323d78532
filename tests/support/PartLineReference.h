/*
 * Takes two comparable snapshots of part lines: one from the maps an AppState already holds, the
 * other computed from the database for the same car. The computed one fills a scratch AppState and
 * goes through the same flattening, so a test can compare both with == and print them when they
 * differ. The state passed in supplies the car, the nation codes and the database, and its own
 * part-line maps are left alone.
 */
#pragma once

// The part lines of a vehicle the straightforward way, for tests of GetMatchParts: the part-line
// query with its ORDER BY, so that the database sorts every row, streamed through LineFit::next.

#include "core/AppState.h"
#include "core/Applicability.h"
#include "core/PartLineMatch.h"

#include <QStringList>

namespace testsupport {

struct PartLinesFound {
    QStringList lines;  // group|key1|key2|key3|part, sorted
    QStringList groups; // group=value, sorted
    bool operator==(const PartLinesFound&) const = default;
};

inline PartLinesFound PartLinesOf(const core::AppState& s) {
    PartLinesFound found;
    found.lines = s.partLineMap.keys();
    // Sorting makes == independent of the order in which the map hands out its keys.
    found.lines.sort();
    for (auto it = s.partLineGroupMap.cbegin(); it != s.partLineGroupMap.cend(); ++it)
        found.groups << it.key() + "=" + it.value();
    found.groups.sort();
    return found;
}

inline PartLinesFound PartLinesInDatabaseOrder(core::AppState& s) {
    const core::PartLineQuery q = core::BuildPartLineQuery(s.car);
    core::LineFit fit(s.car, s.nationCodeSet);
    core::AppState out;
    auto rs = s.pcDb().query(q.sql + q.orderBy, q.params);
    core::DetailLine line;
    while (rs.next()) {
        QByteArrayView* fields[] = {&line.group,  &line.key1,      &line.key2,
                                    &line.key3,   &line.partNo,    &line.driveType,
                                    &line.weight, &line.colourKey, &line.optionCount};
        for (int c = 0; c < 9; ++c)
            *fields[c] = rs.fieldView(c);
        // The same line object serves all rows and the loop below stops at the first empty
        // condition, so without this reset conditions of an earlier row would remain.
        line.conditions = {};
        for (int i = 0; q.readsConditions && i < core::kLineConditions; ++i) {
            line.conditions[size_t(i)] = rs.fieldView(9 + i);
            if (line.conditions[size_t(i)].isEmpty()) break;
        }
        if (!fit.next(line)) continue;
        const QString group = QString::fromUtf8(line.group);
        // Empty keys keep their bars: group 10, key1 A and part P1 alone give "10|A|||P1".
        out.partLineMap.insert(QStringList{group, QString::fromUtf8(line.key1), QString::fromUtf8(line.key2),
                                           QString::fromUtf8(line.key3), QString::fromUtf8(line.partNo)}
                                   .join('|'),
                               "O");
        out.partLineGroupMap.insert(group, "O");
    }
    return PartLinesOf(out);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PartLinesFound.
inline void PrintTo(const PartLinesFound& f, std::ostream* os) {
    *os << "lines {" << f.lines.join(", ").toStdString() << "} groups {" << f.groups.join(", ").toStdString()
        << "}";
}

} // namespace testsupport
