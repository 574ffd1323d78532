// The parts of the master that no catalogue lists: accessories whose numbers share a long
// beginning (more than 250 of them), a part whose name code has no name, and in the large size
// the parts that fill the part list up to a million numbers. Their names are given in every
// language, some languages left empty, as the maker's data has them.

#include "Bulk.h"
#include "Vocabulary.h"
#include "Writers.h"

namespace gendata {

namespace {

// The name codes of the accessories (no catalogue line uses them); "" = no name in that language.
const struct {
    const char* pnc;
    Text text;
} kAccessoryNames[] = {
    {"99910",
     {{"플로어 매트", "Floor mat", "Fußmatte", "Tapis de sol", "Alfombrilla", "フロアマット", "脚垫",
       "Коврик"}}},
    {"99911", {{"머드 가드", "Mud guard", "", "", "", "マッドガード", "挡泥板", ""}}},
    {"99912",
     {{"루프 랙", "Roof rack", "Dachträger", "Barres de toit", "Baca", "ルーフラック", "车顶行李架",
       "Багажник на крышу"}}},
    {"99913", {{"", "Cargo net", "Gepäcknetz", "Filet de coffre", "Red de maletero", "", "", ""}}},
    {"99914",
     {{"도어 바이저", "Door visor", "Windabweiser", "Déflecteur", "Deflector", "ドアバイザー", "晴雨挡",
       "Дефлектор"}}},
};
constexpr int kAccessories = 300;         // 99910ACC000 .. 99910ACC299: one beginning, 300 numbers
const char* const kNamelessPnc = "99990"; // a name code without a name row
constexpr qint64 kLargeItems = 1000000;

} // namespace

void writeExtraItems(const Plan& plan, platform::Database& db) {
    platform::Transaction tx(db);
    QStringList pncColumns{"PNPNCD"};
    for (const char* l : kLanguages)
        pncColumns << QStringLiteral("PNLG") + QLatin1String(l);
    Inserter pnc(db, QStringLiteral("MDBPNCPF"), pncColumns);
    platform::SqlParams v;
    for (const auto& a : kAccessoryNames) {
        v = {QString::fromLatin1(a.pnc)};
        for (int l = 0; l < kLanguageCount; ++l)
            v.push_back(a.text.in(l));
        pnc.insert(v);
    }
    Inserter item(db, QStringLiteral("MDBITMPF"), {"ITPTNO", "ITOPNC", "ITEFIN", "ITEFOT"});
    const int names = int(std::size(kAccessoryNames));
    for (int i = 0; i < kAccessories; ++i)
        item.insert({QStringLiteral("99910ACC%1").arg(i, 3, 10, QLatin1Char('0')),
                     QString::fromLatin1(kAccessoryNames[i % names].pnc),
                     i % 3 == 0 ? QStringLiteral("20200101") : QString(),
                     i % 7 == 0 ? QStringLiteral("20231231") : QString()});
    item.insert({QStringLiteral("99990NONAME1"), QString::fromLatin1(kNamelessPnc), QString(), QString()});

    if (plan.settings.size == Size::Large) {
        // numbers of the catalogues' name codes that no catalogue lists (yet): the name code, "R"
        // (no catalogue's part family starts with it) and a serial
        QStringList codes;
        {
            platform::Recordset rs = db.query(
                QStringLiteral("SELECT PNPNCD FROM MDBPNCPF WHERE PNPNCD < '99900' ORDER BY PNPNCD"));
            while (rs.next())
                codes << rs.field(0);
        }
        const qint64 have = db.scalar(QStringLiteral("SELECT count(*) FROM MDBITMPF")).toLongLong();
        const qint64 fill = kLargeItems - have;
        for (qint64 i = 0; i < fill && !codes.isEmpty(); ++i) {
            const QString& code = codes[int(i % codes.size())];
            item.insert({code + QStringLiteral("R%1").arg(i / codes.size(), 5, 10, QLatin1Char('0')), code,
                         QString(), QString()});
        }
    }
    tx.commit();
}

} // namespace gendata
