/*
 * Finds the catalogue lines that a PNC of a job can become for the current vehicle, tests them
 * against that vehicle and words them for the chooser. The reader fills candidates in the sort
 * order of the query. The fit test is then called on them one after another with a shared
 * PncMatchState, because a verdict can depend on the candidate accepted before it. The text
 * functions work on a single candidate and change nothing.
 */
#include "shopping/JobToShop.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "core/LineOrder.h"
#include "core/SharedMaps.h"
#include "platform/Database.h"

namespace shopping {

using platform::Database;

// A PNC without catalogue lines gets no entry in the map, so callers look up with a default. Keys
// are in capitals whatever the spelling asked for or stored.
QHash<QString, std::vector<PncCandidate>> ReadPncCandidates(AppState& s, const QStringList& pncs) {
    QHash<QString, std::vector<PncCandidate>> out;
    if (s.car.i_BPCNo.isEmpty() || !s.g_DbPC || pncs.isEmpty()) return out;
    // A column name cannot be a bound value, so the language-dependent one is checked as an
    // identifier before it goes into the SQL text.
    const QString name =
        Database::checkIdentifier(QStringLiteral("PNLG") + core::columnLanguage(s.g_Lang, s.g_SelType));
    QString columns =
        QStringLiteral("CDGRNO, CDKEY1, CDPNCD, CDOPCT, CDEFIN, CDEFOT, CDPTNO, %1, CDREMK, CDCQTY")
            .arg(name);
    for (int i = 1; i <= 10; ++i)
        columns += QStringLiteral(", CDUC%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 30; ++i)
        columns += QStringLiteral(", CDOP%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString order = core::LineOrderBy(core::LineList::PncCandidates, s.car.i_PKGb);
    // the PNCs in groups of bound values: one pass over the catalogue's lines per group
    QStringList distinct;
    // Spellings that differ in case count as one PNC. This also keeps a PNC out of two groups, so
    // its candidates come from one query and stay in that query's order.
    for (const QString& p : pncs)
        if (!distinct.contains(p, Qt::CaseInsensitive)) distinct << p;
    constexpr int kGroup = 500;
    // For example, 1200 distinct PNCs take three queries, of 500, 500 and 200.
    for (int first = 0; first < distinct.size(); first += kGroup) {
        const QStringList group = distinct.mid(first, kGroup);
        QStringList marks;
        platform::SqlParams params{s.car.i_BPCNo};
        for (const QString& p : group) {
            params.push_back(p);
            // The catalogue number is already ?1, and the size is taken after the push, so the
            // first PNC of a group becomes ?2.
            marks << QStringLiteral("?%1").arg(params.size());
        }
        auto rs =
            s.pcDb().query(QStringLiteral("SELECT %1 FROM MDBCDM03 WHERE CDBPNO = ?1 AND CDPNCD IN (%2)%3")
                               .arg(columns, marks.join(u','), order),
                           params);
        while (rs.next()) {
            PncCandidate c;
            c.groupNo = rs.field(0);
            c.key1 = rs.field(1);
            c.pnc = rs.field(2);
            c.optionCount = int(rs.field(3).trimmed().toLongLong());
            c.validFrom = rs.field(4);
            c.validTo = rs.field(5);
            c.partNo = rs.field(6);
            c.partName = rs.field(7);
            c.remark = rs.field(8);
            c.catalogQuantity = rs.field(9);
            // The ten fixed columns are fields 0 to 9, so the attribute codes are fields 10 to 19
            // and the options 20 to 49. A column added to the SELECT before them shifts both
            // offsets.
            for (int i = 1; i <= 10; ++i)
                c.ucc[size_t(i)] = rs.field(9 + i);
            for (int i = 1; i <= 30; ++i)
                c.options << rs.field(19 + i);
            out[c.pnc.toUpper()].push_back(std::move(c));
        }
    }
    return out;
}

std::vector<PncCandidate> ReadPncCandidates(AppState& s, const QString& pnc) {
    return ReadPncCandidates(s, QStringList{pnc}).value(pnc.toUpper());
}

// Start each PNC line with a fresh state and pass its candidates in the order read. Without a VIN
// or an option string the attribute codes alone decide.
bool MatchPncCandidate(const AppState& s, const PncCandidate& c, PncMatchState& state) {
    const core::CurrentVehicle& v = s.car;
    bool fits = true;
    for (int n = 1; n <= 10 && fits; ++n) {
        if (n == 7) continue;
        // A code that is empty on either side matches; two filled codes must be equal.
        const QString& mine = v.i_VinUCC[size_t(n)];
        const QString& line = c.ucc[size_t(n)];
        if (!mine.isEmpty() && !line.isEmpty() && mine != line) fits = false;
    }
    const QString key = v.i_PKGb == QLatin1String("K") ? c.key1 : c.pnc;
    if (fits && !v.i_VIN.isEmpty() && !v.i_OptStr.isEmpty()) {
        // The dates are compared as text. The start belongs to the window and the end does not: a
        // vehicle whose date equals validTo fails.
        if (!c.validFrom.isEmpty() && c.validFrom > v.i_PDate) fits = false;
        if (fits && !c.validTo.isEmpty() && !(c.validTo > v.i_PDate)) fits = false;
        for (const QString& option : c.options) {
            if (!fits) break;
            if (option.isEmpty()) continue;
            // A leading minus means the vehicle must not have the option; a plus or no sign means
            // it must. The asterisks make the code match as a whole: with "*AB*CD*", "+CD" passes,
            // "-AB" fails and "A" is not found.
            const bool excluded = option.startsWith(u'-');
            QString code = option;
            code.remove(excluded ? u'-' : u'+');
            const bool present = v.i_OptStr.contains(u'*' + code + u'*');
            if (excluded == present) fits = false;
        }
        // After a fitting candidate with 3 options, one with 2 in the same group and key is
        // refused, while another with 3 still fits.
        if (fits && c.groupNo == state.groupNo && key == state.key && c.optionCount < state.optionCount)
            fits = false;
        if (fits) state.optionCount = c.optionCount;
    }
    state.groupNo = c.groupNo;
    state.key = key;
    return fits;
}

// Codes and options without a text are left out, and each separator stays after its text:
// attributes A and B with options X and Y give "A >B >[X,Y,]". Options are looked up with their
// sign, as stored.
QString CandidateSpecText(const AppState& s, const PncCandidate& c) {
    QString spec;
    for (int n = 1; n <= 10; ++n) {
        const QString text = s.uccNameMap.value(core::uccNameKey(
            s.car.i_CarGB, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), c.ucc[size_t(n)]));
        if (!text.isEmpty()) spec += text + QStringLiteral(" >");
    }
    QString options;
    for (const QString& option : c.options) {
        const QString text = s.optionNameMap.value(option + s.car.i_optCarGB);
        if (!text.isEmpty()) options += text + u',';
    }
    if (!options.isEmpty()) spec += u'[' + options + u']';
    return spec;
}

QString CandidatePeriodText(const PncCandidate& c) {
    const QString open(8, u' ');
    return (c.validFrom.isEmpty() ? open : c.validFrom) + u'-' + (c.validTo.isEmpty() ? open : c.validTo);
}

// The number is written anew, so "02" becomes "2" and "2.50" becomes "2.5"; an empty or
// non-numeric value gives "1".
QString CandidateQuantityText(const PncCandidate& c) {
    bool ok = false;
    const double q = c.catalogQuantity.trimmed().toDouble(&ok);
    return ok ? QString::number(q) : QStringLiteral("1");
}

} // namespace shopping
