/*
 * Adds unit groups with unusual properties, such as two thumbnail pages, no groups or a name
 * missing in one language. appendExtraUnits puts the entries of kExtras into a layout and stores
 * each table index in UnitGroupUse::extra; the functions for pages, type, name and conditions read
 * it back through extraOf and keep the ordinary answer when there is none. Apart from that, a
 * large plan gives one catalogue a long run of numbered unit groups, which go straight to the
 * database without entering the layout. Their pictures come from writeExtraThumbnails, which must
 * build the same numbers as writeBulkUnitGroups.
 */
#include "GroupExtras.h"

#include "Bulk.h"
#include "Vocabulary.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>

namespace gendata {

namespace {

// NoRows and NoName are not tested by the functions below: they take effect through the table,
// with a group count of 0 and an empty French name. ThreePages selects the special conditions in
// adjustConditions.
enum class Special { None, TwoPages, ThreePages, NoRows, NoName, OtherType, NoThumbnail };

// The position of an entry is its identity in UnitGroupUse::extra and also sets the tint of its
// thumbnail, so reordering the table changes both.
struct ExtraDef {
    const char* number;
    Special special;
    int groups;
    Text name;
};

// clang-format off
const ExtraDef kExtras[] = {
    {"141", Special::TwoPages, 1, {{"엔진 마운팅 & 브래킷", "Engine mounting & brackets", "Motorlager & Halter", "Supports moteur & pattes", "Soportes del motor & escuadras", "エンジンマウント&ブラケット", "发动机支座和支架", "Опоры двигателя и кронштейны"}}},
    {"142", Special::ThreePages, 3, {{"운전석 쪽 엔진 커버", "Driver's side engine cover", "Motorabdeckung Fahrerseite", "Cache moteur côté conducteur", "Cubierta del motor del lado del conductor", "運転席側エンジンカバー", "驾驶员侧发动机盖", "Крышка двигателя со стороны водителя"}}},
    {"143", Special::NoRows, 0, {{"엔진 액세서리", "Engine accessories", "Motorzubehör", "Accessoires moteur", "Accesorios del motor", "エンジンアクセサリー", "发动机附件", "Принадлежности двигателя"}}},
    {"144", Special::NoName, 1, {{"타이밍 벨트", "Timing belt", "Zahnriemen", "", "Correa de distribución", "タイミングベルト", "正时皮带", "Ремень ГРМ"}}},
    {"145", Special::OtherType, 1, {{"엔진 (다른 차체)", "Engine (other body)", "Motor (andere Karosserie)", "Moteur (autre carrosserie)", "Motor (otra carrocería)", "エンジン(別ボデー)", "发动机(其他车身)", "Двигатель (другой кузов)"}}},
    {"146", Special::NoThumbnail, 1, {{"오일 팬 & 개스킷", "Oil pan & gasket", "Ölwanne & Dichtung", "Carter d'huile & joint", "Cárter & junta", "オイルパン&ガスケット", "油底壳和衬垫", "Поддон и прокладка"}}},
    {"147", Special::None, 2, {{"진공 펌프", "Vacuum pump", "Vakuumpumpe", "Pompe à vide", "Bomba de vacío", "バキュームポンプ", "真空泵", "Вакуумный насос"}}},
    {"148", Special::None, 1, {{"엔진 커버", "Engine covers", "Motorabdeckungen", "Caches moteur", "Cubiertas del motor", "エンジンカバー", "发动机罩盖", "Крышки двигателя"}}},
};
// clang-format on

// The catalogue of the large size whose browser gets several hundred unit groups, and how many.
const char* const kBulkCatalogue = "AVD19";
constexpr int kBulkUnits = 320;

// Gives null for an index outside the table, including the -1 of ordinary unit groups, so callers
// use the result as the test for a special one.
const ExtraDef* extraOf(const UnitGroupUse& use) {
    const int i = use.extra;
    return i >= 0 && i < int(std::size(kExtras)) ? &kExtras[i] : nullptr;
}

int donorUnit() {
    const auto units = unitGroups();
    for (int i = 0; i < int(units.size()); ++i)
        if (QLatin1String(units[size_t(i)].number) == QLatin1String("110")) return i;
    return 0;
}

// Counts from 1 and pads to three digits: 0 gives E001 and 319 gives E320.
QString bulkNumber(int i) {
    return QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

QByteArray thumbnail(const QString& number, const QString& caption, int tint) {
    QImage image(274, 206, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before the drawing. The modulo
    // keeps the hue in 0 to 359 (tint 10 gives 370, so 10), and as 37 and 360 share no factor,
    // hues repeat only after 360 tints.
    image.fill(QColor::fromHsv((tint * 37) % 360, 24, 246));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(60, 40, 150, 100), 12, 12);
    p.drawEllipse(QPointF(135, 90), 28, 28);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(8, 164, 258, 36), Qt::AlignLeft | Qt::AlignVCenter,
               number + QStringLiteral("  ") + caption);
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// push_back may move the units already in the layout, so call this before a Group keeps a pointer
// to one of them.
void appendExtraUnits(const CataloguePlan&, Layout& layout) {
    for (int i = 0; i < int(std::size(kExtras)); ++i) {
        UnitGroupUse use;
        use.unit = donorUnit(); // part and group names of the engine
        use.extra = i;
        use.number = QString::fromLatin1(kExtras[i].number);
        // Unit 146 names page 1 as well, although writeExtraThumbnails makes no picture for it.
        use.thumbPage = QStringLiteral("1");
        use.groupCount = kExtras[i].groups;
        layout.units.push_back(use);
    }
}

bool isExtraUnit(const UnitGroupUse& use) {
    return extraOf(use) != nullptr;
}

// The list has at least one entry; for a unit group without a page that entry is an empty string.
QStringList thumbPagesOf(const UnitGroupUse& use) {
    const ExtraDef* e = extraOf(use);
    if (e && e->special == Special::TwoPages) return {QStringLiteral("1"), QStringLiteral("2")};
    return {use.thumbPage};
}

QString groupTypeOf(const CataloguePlan& c, const UnitGroupUse& use) {
    const ExtraDef* e = extraOf(use);
    return e && e->special == Special::OtherType ? c.segment + QStringLiteral("X") : c.segment;
}

QString unitNameOf(const UnitGroupUse& use, int language) {
    // The table has to come first, because use.unit of a special unit group points to the donor
    // and would give the donor's name.
    if (const ExtraDef* e = extraOf(use)) return e->name.in(language);
    return unitGroups()[size_t(use.unit)].name.in(language);
}

// Replaces whatever conditions the group had with a single blank one; ordinary groups are left
// untouched. g.use must be set. Of the three groups of unit 142, index 0 keeps the blank condition
// and the other two each get one foreign code.
void adjustConditions(const CataloguePlan& c, Group& g) {
    const ExtraDef* e = extraOf(*g.use);
    if (!e) return;
    // plain conditions: the groups fit every vehicle of the catalogue unless made not to
    g.conditions.assign(1, GroupCondition{});
    if (e->special != Special::ThreePages) return;
    const QString foreign = QStringLiteral("Z9");      // a code that no model of any catalogue has
    if (g.index == 1) g.conditions[0].uc[1] = foreign; // another transmission: does not fit
    if (g.index == 2) g.conditions[0].uc[0] = foreign; // differs in attribute code 1 only
    (void)c;
}

// Does nothing except for the bulk catalogue of a large plan, so it can be called for every
// catalogue.
void writeBulkUnitGroups(const Plan& plan, const CataloguePlan& c, platform::Database& db) {
    if (plan.settings.size != Size::Large || c.number != QLatin1String(kBulkCatalogue)) return;
    Inserter ugi(db, QStringLiteral("MDBUGIPF"), {"UIUGNO", "UILRCD", "UIGRTY", "UILRPG"});
    QStringList nameCols = {"GNUGNO", "GNGRNO", "GNGRTY", "GNREG1"};
    // The value loops below push one name per language after the four key columns, so kLanguages
    // and kLanguageCount must agree in number and order.
    for (const char* l : kLanguages)
        nameCols << QStringLiteral("GNLG") + QLatin1String(l);
    Inserter gnm(db, QStringLiteral("MDBGNMPF"), nameCols);
    Inserter gds(db, QStringLiteral("MDBGDSPF"), {"GDBPNO", "GDUGNO", "GDGRNO", "GDOPCT"});
    for (int i = 0; i < kBulkUnits; ++i) {
        const QString unit = bulkNumber(i);
        const QString group = unit + QStringLiteral("10");
        ugi.insert({unit, QStringLiteral("EN"), c.segment, QStringLiteral("1")});
        // Names of unit groups and of groups share one table: this row has the unit number and an
        // empty group number, the next one the reverse, for example E001 and then E00110.
        platform::SqlParams v = {unit, QString(), c.segment, c.region};
        for (int l = 0; l < kLanguageCount; ++l)
            v.push_back(QStringLiteral("%1 %2").arg(unitGroups()[0].name.in(l)).arg(i + 1));
        gnm.insert(v);
        v = {QString(), group, c.segment, c.region};
        for (int l = 0; l < kLanguageCount; ++l)
            v.push_back(QStringLiteral("%1 %2").arg(unitGroups()[0].groups[0].in(l)).arg(i + 1));
        gnm.insert(v);
        gds.insert({c.number, unit, group, 0});
    }
}

void writeExtraThumbnails(const Plan& plan, const QString& segment, Inserter& entries) {
    for (int i = 0; i < int(std::size(kExtras)); ++i) {
        const ExtraDef& e = kExtras[i];
        // These two kinds get no picture in the pack.
        if (e.special == Special::NoThumbnail || e.special == Special::OtherType) continue;
        UnitGroupUse use;
        use.extra = i;
        use.number = QString::fromLatin1(e.number);
        use.thumbPage = QStringLiteral("1");
        // Unit 141 gets two entries, ending in EN1141.gif and EN2141.gif, with the same picture.
        for (const QString& page : thumbPagesOf(use))
            entries.insert({segment + QStringLiteral("EN") + page + use.number + QStringLiteral(".gif"),
                            thumbnail(use.number, e.name.english(), i)});
    }
    if (plan.settings.size != Size::Large) return;
    for (const CataloguePlan& c : plan.catalogues) {
        // The segment test puts the pictures only in the pack of the catalogue's own segment. EN1
        // in the names matches the large code EN and page 1 that writeBulkUnitGroups stores.
        if (c.number != QLatin1String(kBulkCatalogue) || c.segment != segment) continue;
        for (int i = 0; i < kBulkUnits; ++i)
            entries.insert({segment + QStringLiteral("EN1") + bulkNumber(i) + QStringLiteral(".gif"),
                            thumbnail(bulkNumber(i), unitGroups()[0].name.english(), i)});
    }
}

} // namespace gendata
