/*
 * Decodes a whole VIN into a vehicle value and works out the option string that goes with it. The
 * lookups split the VIN into head and serial, read one row of their table and fill a fresh
 * CurrentVehicle, which the caller owns. The option functions come second: they use the model,
 * version and nation fields a lookup has set, read the catalogue database and add the drive type
 * and the option string. Helpers also sort a partial VIN into a serial or a prefix search.
 */
#include "VinDecoding.h"

#include "core/AppState.h"

namespace vehicle {

using core::AppState;
using platform::Database;

namespace {

// Stands in for a missing nation or area, both in the option string and in the choice of the
// option row condition.
const QString kNoCode = QStringLiteral("A99");

// Nine characters at width 4 give last = 8 / 4 = 2, so slots 0 to 2, the third with one character.
// Slots that hold only blanks are skipped and leave no empty field between two "*".
void appendSlots(const QString& column, int width, QString* out) {
    // slots 0 .. (length - 1) / width, the last one possibly shorter; an empty column gives one
    // empty slot
    const int last = column.isEmpty() ? 0 : int((column.size() - 1) / width);
    for (int i = 0; i <= last; ++i) {
        const QString code = column.mid(i * width, width).trimmed();
        if (!code.isEmpty()) *out += code + QChar('*');
    }
}

} // namespace

// A text shorter than 12 characters gives an empty serial; characters after the 17th are ignored.
VinKey SplitVin(const QString& vin) {
    return {vin.left(11), vin.mid(11, 6)};
}

bool IsDigitsOnly(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < QChar('0') || c > QChar('9')) return false;
    }
    return true;
}

// "123" becomes the serial "000123", since serials are compared as text of six characters. A text
// with any other character, or an empty one, is a prefix search and stays as typed.
CandidateSearch CandidateSearchFor(const QString& text) {
    if (IsDigitsOnly(text)) {
        QString key = text;
        if (key.size() < 6) key = QString(6 - key.size(), QChar('0')) + key;
        return {key, QStringLiteral("N")};
    }
    return {text, QStringLiteral("C")};
}

// With width 4, "AB01    CD02" and no optional options, nation or area give "*AB01*CD02*A99*A99*".
// Nation and area are thus the last two fields in front of the closing "*", which
// VinInfoListFields counts on.
QString BuildOptionString(const QString& standardOptions, const QString& optionalOptions, int width,
                          const QString& nation, const QString& area) {
    if (standardOptions.isEmpty() && optionalOptions.isEmpty()) return QString();
    QString out = QStringLiteral("*");
    appendSlots(standardOptions, width, &out);
    appendSlots(optionalOptions, width, &out);
    out +=
        (nation.isEmpty() ? kNoCode : nation) + QChar('*') + (area.isEmpty() ? kNoCode : area) + QChar('*');
    return out;
}

// Gives at most the first three characters of the field, while the option row queries below bind
// the field whole.
QString NationOf(const core::CurrentVehicle& c) {
    return c.i_Naif.isEmpty() ? kNoCode : c.i_Naif.left(3);
}
QString AreaOf(const core::CurrentVehicle& c) {
    return c.i_Area.isEmpty() ? kNoCode : c.i_Area;
}

// Nothing in `c` changes until a row is found. The fields are read by position, so a column added
// to the SELECT shifts the indexes after it. Drive type, option string and i_TPGB are not set
// here.
bool ReadDomesticVin(Database& db, const QString& vin, core::CurrentVehicle& c) {
    const VinKey key = SplitVin(vin);
    auto rs = db.query(
        QStringLiteral("SELECT VXTAG, VDNAIF, VDMICD, VDOOCN, VDVER, VDPDAT, VDSDAT, VDAREA, VDPJYY, "
                       "VDECRD, VDICRD FROM MDBVNDPF WHERE VDVIN = ?1 AND VDVINS = ?2"),
        {key.head, key.serial});
    if (!rs.next()) return false;
    c.i_VIN = vin;
    c.i_VinTag = rs.field(0);
    c.i_VinSrc = QStringLiteral("D");
    c.i_Naif = rs.field(1);
    c.i_MiCd = rs.field(2);
    c.i_OoCn = rs.field(3);
    c.i_Ver = rs.field(4);
    c.i_PDate = rs.field(5);
    c.i_SDate = rs.field(6);
    c.i_Area = rs.field(7);
    c.i_Year = rs.field(8);
    c.i_ExColor = rs.field(9);
    c.i_InColor = rs.field(10);
    return true;
}

// The first database that knows the VIN wins, 5_VIN before D_VIN. One that is not there is
// skipped, and each try starts with an empty vehicle.
std::optional<core::CurrentVehicle> LookupDomesticVin(AppState& s, const QString& vin) {
    for (Database* db : {s.g_Db5Vin.get(), s.g_DbDVin.get()}) {
        core::CurrentVehicle c;
        if (db && ReadDomesticVin(*db, vin, c)) return c;
    }
    return std::nullopt;
}

// Same steps as the domestic read, but the export table gives no i_SDate, so the later field
// indexes are one lower than in ReadDomesticVin.
std::optional<core::CurrentVehicle> LookupExportVin(AppState& s, const QString& vin) {
    const VinKey key = SplitVin(vin);
    auto rs = AppState::requireOpen(s.g_DbEVin, "export VIN database")
                  .query(QStringLiteral(
                             "SELECT VXTAG, VENAIF, VEMICD, VEOOCN, VEVER, VEPDAT, VEAREA, VEYEAR, VEECRD, "
                             "VEICRD FROM MDBVNEPF WHERE VEVIN = ?1 AND VEVINS = ?2"),
                         {key.head, key.serial});
    if (!rs.next()) return std::nullopt;
    core::CurrentVehicle c;
    c.i_VIN = vin;
    c.i_VinTag = rs.field(0);
    c.i_VinSrc = QStringLiteral("E");
    c.i_Naif = rs.field(1);
    c.i_MiCd = rs.field(2);
    c.i_OoCn = rs.field(3);
    c.i_Ver = rs.field(4);
    c.i_PDate = rs.field(5);
    c.i_Area = rs.field(6);
    c.i_Year = rs.field(7);
    c.i_ExColor = rs.field(8);
    c.i_InColor = rs.field(9);
    return c;
}

// The query reads model, date and colours only. The tag "4", source "O" and kind "T" are therefore
// fixed values, and nation and area stay empty, which NationOf and AreaOf turn into "A99".
std::optional<core::CurrentVehicle> LookupOldVin(AppState& s, const QString& vin) {
    const VinKey key = SplitVin(vin);
    auto rs =
        AppState::requireOpen(s.g_DbOldVin, "old VIN database")
            .query(QStringLiteral("SELECT OVMICD, OVPDAT, OVECRD, OVICRD FROM MDBOVMPF WHERE OVVIN = ?1 AND "
                                  "OVVINS = ?2"),
                   {key.head, key.serial});
    if (!rs.next()) return std::nullopt;
    core::CurrentVehicle c;
    c.i_VIN = vin;
    c.i_VinTag = QStringLiteral("4");
    c.i_VinSrc = QStringLiteral("O");
    c.i_MiCd = rs.field(0);
    c.i_PDate = rs.field(1);
    c.i_ExColor = rs.field(2);
    c.i_InColor = rs.field(3);
    c.i_TPGB = QStringLiteral("T");
    return c;
}

// The caller must have set i_TPGB, which is part of the key and does not come from
// ReadDomesticVin.
std::optional<OptionRow> DomesticOptionRow(AppState& s, const core::CurrentVehicle& c) {
    // Both forms use ?5, so the parameter list below fits either of them.
    const QString nationCondition = NationOf(c) == kNoCode ? QStringLiteral("(VONAIF = ?5 OR VONAIF = '')")
                                                           : QStringLiteral("VONAIF = ?5");
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT VOUCDT, VOSOPT, VOOOPT FROM MDBVNOPF WHERE VOMICD = ?1 AND "
                       "VOOOCN = ?2 AND VOVER = ?3 AND VOTPGB = ?4 AND %1")
            .arg(nationCondition),
        {c.i_MiCd, c.i_OoCn, c.i_Ver, c.i_TPGB, c.i_Naif});
    if (!rs.next()) return std::nullopt;
    return OptionRow{rs.field(0), rs.field(1), rs.field(2)};
}

// Without a row the vehicle keeps the drive type and option string it came with.
void ApplyDomesticOptions(AppState& s, core::CurrentVehicle& c) {
    const auto row = DomesticOptionRow(s, c);
    if (!row) return;
    c.i_DT = row->driveType;
    // Domestic option columns are cut in slots of 4 characters; the export ones below take 6. A
    // wrong width would split codes in the middle.
    c.i_OptStr = BuildOptionString(row->standardOptions, row->optionalOptions, 4, NationOf(c), AreaOf(c));
}

// The export key has no i_TPGB, so the nation is parameter ?4 here.
void ApplyExportOptions(AppState& s, core::CurrentVehicle& c) {
    const QString nationCondition = NationOf(c) == kNoCode ? QStringLiteral("(VNNAIF = ?4 OR VNNAIF = '')")
                                                           : QStringLiteral("VNNAIF = ?4");
    auto rs = s.catalogDb().query(
        QStringLiteral("SELECT VNUCDT, VNSOPT, VNOOPT FROM MDBVNNPF WHERE VNMICD = ?1 AND VNOOCN = ?2 "
                       "AND VNVER = ?3 AND %1")
            .arg(nationCondition),
        {c.i_MiCd, c.i_OoCn, c.i_Ver, c.i_Naif});
    if (!rs.next()) return;
    c.i_DT = rs.field(0);
    c.i_OptStr = BuildOptionString(rs.field(1), rs.field(2), 6, NationOf(c), AreaOf(c));
}

} // namespace vehicle
