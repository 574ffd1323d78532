/*
 * Finds the catalogue rows that fit a vehicle with one query built from its model code, date and
 * area, and copies a chosen row into a vehicle record. Vehicle values are bound as parameters, not
 * written into the SQL text. Taking a candidate fills the record first and then opens the detail
 * database, because the opening uses the catalogue number just written.
 */
#include "CatalogMatch.h"

#include "core/AppState.h"
#include "core/CatalogDb.h"
#include "core/Labels.h"

#include <QDir>

namespace vehicle {

using core::AppState;

std::vector<CatalogCandidate> FindCatalogCandidates(AppState& s, MatchWhen when, MatchMode mode) {
    return FindCatalogCandidates(s, s.car, when, mode);
}

std::vector<CatalogCandidate> FindCatalogCandidates(AppState& s, const core::CurrentVehicle& c,
                                                    MatchWhen when, MatchMode mode) {
    // i_SDate wins when it is set; i_PDate is only the fallback.
    const QString date = c.i_SDate.isEmpty() ? c.i_PDate : c.i_SDate;

    QString sql = QStringLiteral(
        "SELECT DISTINCT B.MLMICD, B.MLUCDT, B.MLUC01, B.MLUC02, B.MLUC03, B.MLUC04, B.MLUC05, B.MLUC06, "
        "B.MLUC07,"
        " B.MLUC08, B.MLUC09, B.MLUC10, A.CMBPNO, A.CMHSGB, A.CMHKGB, A.CMGRTY, A.CMREG1, A.CMCRNM, A.CMCRGB,"
        " A.CMPKGB, A.CMPNGB, A.CMPCGB, A.CMSGDS, A.CMSGMT, A.CMEFIN, A.CMEFOT"
        " FROM MDBCATPF A INNER JOIN MDBMLAPF B ON A.CMBPNO = B.MLBPNO WHERE B.MLMICD = ?1");
    platform::SqlParams params{c.i_MiCd};
    // The size is read after the push, so the placeholder number always matches the value's place:
    // the first call after the model code returns ?2.
    auto bind = [&params](const QString& value) {
        params.push_back(value);
        return QStringLiteral("?%1").arg(params.size());
    };

    // Later is tested first, so tag "5" lifts the date condition for Current only. An empty start
    // or end date leaves that side of the range open in both branches.
    if (when == MatchWhen::Later) {
        const QString d = bind(date);
        sql += QStringLiteral(" AND (A.CMEFIN = '' OR A.CMEFIN >= %1) AND (A.CMEFOT = '' OR A.CMEFOT > %1)")
                   .arg(d);
    } else if (c.i_VinTag != QLatin1String("5")) {
        // the first day counts as inside, the end day as outside; overseas-built cars take any date
        const QString d = bind(date);
        sql += QStringLiteral(" AND (A.CMEFIN = '' OR A.CMEFIN <= %1) AND (A.CMEFOT = '' OR A.CMEFOT > %1)")
                   .arg(d);
    }

    if (mode == MatchMode::Vin) {
        if (!c.i_Area.isEmpty() && c.i_Area != QLatin1String("A99")) {
            const QString area = bind(c.i_Area);
            const QString nation = bind(c.i_Naif.left(3));
            // The numbers depend on what was bound before: area and nation are ?3 and ?4 after a
            // date, but ?2 and ?3 when the date was skipped.
            sql += QStringLiteral(" AND (B.MLAREA = %1 OR B.MLAREA = %2)").arg(area, nation);
        } else {
            // Without a specific area, rows that name one are left out rather than all accepted.
            sql += QStringLiteral(" AND (B.MLAREA = '' OR B.MLAREA = 'A99')");
        }
    }
    if (when == MatchWhen::Later) sql += QStringLiteral(" AND A.CMVIEW = 'Y' ORDER BY A.CMEFIN");

    std::vector<CatalogCandidate> out;
    auto rs = s.catalogDb().query(sql, params);
    while (rs.next()) {
        CatalogCandidate k;
        // Field numbers follow the SELECT list: the ten MLUC columns take 2 to 11, so CMBPNO is
        // 12. A column added or moved there shifts the numbers here.
        k.MLMICD = rs.field(0);
        k.MLUCDT = rs.field(1);
        for (int i = 0; i < 10; ++i)
            k.MLUC[size_t(i)] = rs.field(2 + i);
        k.CMBPNO = rs.field(12);
        k.CMHSGB = rs.field(13);
        k.CMHKGB = rs.field(14);
        k.CMGRTY = rs.field(15);
        k.CMREG1 = rs.field(16);
        k.CMCRNM = rs.field(17);
        k.CMCRGB = rs.field(18);
        k.CMPKGB = rs.field(19);
        k.CMPNGB = rs.field(20);
        k.CMPCGB = rs.field(21);
        k.CMSGDS = rs.field(22);
        k.CMSGMT = rs.field(23);
        k.CMEFIN = rs.field(24);
        k.CMEFOT = rs.field(25);
        out.push_back(std::move(k));
    }
    return out;
}

bool TakeCatalog(AppState& s, core::CurrentVehicle& car, const CatalogCandidate& k, TakeOptions options) {
    ApplyCatalogFields(car, k, options);
    // The fields stay written when the opening fails, so the caller can still name the file from
    // i_BPCNo.
    return core::OpenPcDb(s, car.i_BPCNo);
}

QString DetailDbNotOpenedText(AppState& s, const QString& catalogNo) {
    return core::FormatLabel(core::GetLabel(s, "APPLICABILITY", 1), QStringLiteral("%s"),
                             QDir::toNativeSeparators(core::PcDbFileName(s, catalogNo)));
}

void ApplyCatalogFields(core::CurrentVehicle& c, const CatalogCandidate& k, TakeOptions options) {
    c.i_BPCNo = k.CMBPNO;
    c.i_HkGB = k.CMHKGB;
    c.i_Host = k.CMHSGB;
    c.i_TPGB = k.CMHSGB == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T");
    c.i_GrTy = k.CMGRTY;
    c.i_Reg1 = k.CMREG1;
    c.i_CarNm = k.CMCRNM;
    c.i_CarGB = k.CMCRGB;
    c.i_PKGb = k.CMPKGB;
    c.i_PncGB = k.CMPNGB;
    c.i_optCarGB = k.CMPCGB;
    c.i_SgmtDesc = k.CMSGDS;
    c.i_Sgmt = k.CMSGMT;
    if (options.driveTypeFromModel) c.i_DT = k.MLUCDT;
    // i_VinUCC is filled from index 1: MLUC[0] goes to slot 1 and MLUC[9] to slot 10, while slot 0
    // is left as it was.
    for (int i = 0; i < 10; ++i)
        c.i_VinUCC[size_t(i + 1)] = k.MLUC[size_t(i)];
    if (options.dateFromCatalogue) c.i_PDate = k.CMEFIN;
}

} // namespace vehicle
