/*
 * Finds the group pages of a unit group for the current vehicle and opens one of them. OpenUGr is
 * the entry: it lets UnitGroupRows query the catalogue, then goes straight to the page hook for a
 * single row or hands several rows to the chooser, which gets the same hook. ConditionText builds
 * the text that tells such rows apart, from name maps in the application state. Nothing here
 * catches DbError, so a failed query reaches the caller of OpenUGr.
 */
#include "GroupOpener.h"

#include "frmSelectGr.h"

#include "core/AppState.h"
#include "core/Codes.h"
#include "platform/Database.h"
#include "ui/ModalDialog.h"

namespace groups {

using platform::Database;
using platform::SqlParams;

namespace {

// Both arrays and the code array given to ConditionText share one order: index 0 is DT, 1 is WT,
// and attribute code n sits at n + 1. Change them together.
const char* const kPositions[12] = {"DT", "WT", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
const char* const kAttributeColumns[12] = {"GDUCDT", "GDUCWT", "GDUC01", "GDUC02", "GDUC03", "GDUC04",
                                           "GDUC05", "GDUC06", "GDUC07", "GDUC08", "GDUC09", "GDUC10"};

} // namespace

std::vector<GroupRow> UnitGroupRows(AppState& s, const QString& unitGroup) {
    const auto& car = s.car;
    const QString nameColumn =
        QStringLiteral("GNLG") +
        Database::checkOneOf(core::columnLanguage(s.g_Lang, s.g_SelType), core::languageCodes(), "language");
    QString sql =
        QStringLiteral("SELECT DISTINCT A.*, B.* FROM MDBGDSPF A INNER JOIN MDBGNMPF B ON A.GDGRNO = B.GNGRNO"
                       " WHERE GDBPNO = ?1 AND GDUGNO = ?2 AND GNGRTY = ?3 AND GNREG1 = ?4");
    SqlParams params = {car.i_BPCNo, unitGroup, car.i_Sgmt, car.i_Reg1};
    const QString& mode = s.g_UGrMatchMode;
    if (mode.isEmpty() || mode == QLatin1String("ON")) {
        // The value is pushed first, so params.size() is already its placeholder number. Four
        // parameters are bound before, so with an empty i_DT and a set i_WT the weight condition
        // becomes ?5.
        auto condition = [&](const char* column, const QString& value) {
            if (value.isEmpty()) return;
            params.push_back(value);
            sql += QStringLiteral(" AND (%1 = ?%2 OR %1 = '' OR %1 IS NULL)")
                       .arg(QLatin1String(column))
                       .arg(params.size());
        };
        condition("GDUCDT", car.i_DT);
        condition("GDUCWT", car.i_WT);
        // i_VinUCC is read at 1 to 10, not from 0, so it needs at least 11 elements.
        for (int n = 1; n <= 10; ++n)
            condition(kAttributeColumns[n + 1], car.i_VinUCC[size_t(n)]);
    }

    std::vector<GroupRow> rows;
    auto rs = s.pcDb().query(sql, params);
    while (rs.next()) {
        std::array<QString, 12> codes;
        for (int i = 0; i < 12; ++i)
            codes[size_t(i)] = rs.field(QLatin1String(kAttributeColumns[i]));
        std::array<QString, 5> options;
        // The number is padded to two digits, giving GDOP01 to GDOP05.
        for (int i = 0; i < 5; ++i)
            options[size_t(i)] = rs.field(QStringLiteral("GDOP%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        GroupRow row;
        row.group = rs.field(QStringLiteral("GDGRNO"));
        row.name = rs.field(nameColumn);
        row.condition = ConditionText(s, codes, options);
        row.fits = !s.grnoMatchMap.value(row.group).isEmpty();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString ConditionText(const AppState& s, const std::array<QString, 12>& attributeCodes,
                      const std::array<QString, 5>& optionCodes) {
    QString text;
    for (int i = 0; i < 12; ++i) {
        // The key is car code, position and attribute code joined without separators. A code
        // without an entry gives an empty name and adds nothing to the text.
        const QString name =
            s.uccNameMap.value(s.car.i_CarGB + QLatin1String(kPositions[i]) + attributeCodes[size_t(i)]);
        if (!name.isEmpty()) text += name + QStringLiteral(" >");
    }
    QStringList options;
    for (const QString& code : optionCodes) {
        // The option key has the code first and the car code last, the reverse of the attribute
        // key.
        const QString name = s.optionNameMap.value(code + s.car.i_optCarGB);
        if (!name.isEmpty()) options << name;
    }
    // Attribute names "A" and "B" with options "x" and "y" give "A >B >[x,y]".
    if (!options.isEmpty()) text += QChar('[') + options.join(QChar(',')) + QChar(']');
    return text;
}

QString PageCaption(const GroupRow& row) {
    QString caption = row.group + QStringLiteral(" : ") + row.name;
    if (!row.condition.isEmpty()) caption += QChar('(') + row.condition + QChar(')');
    return caption;
}

bool OpenUGr(AppState& s, QWidget* owner, const QString& unitGroup, const GroupPageHook& openPage) {
    const std::vector<GroupRow> rows = UnitGroupRows(s, unitGroup);
    if (rows.empty()) return false;
    if (rows.size() == 1) {
        if (!openPage) return false;
        openPage({rows.front().group, PageCaption(rows.front()), false});
        return true;
    }
    // The hook and the rows must be in place before the dialog is shown, and opened() is read once
    // ShowModal has returned.
    frmSelectGr chooser(s, owner);
    chooser.openPage = openPage;
    chooser.Fill(rows);
    chooser.setFrmSize();
    ui::ShowModal(chooser);
    return chooser.opened();
}

} // namespace groups
