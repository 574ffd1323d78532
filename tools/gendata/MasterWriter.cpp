/*
 * Builds the master database TAV.mdb in stages that depend on each other. Catalogue, option,
 * colour and text rows come first, straight from the plan and the vocabulary tables. Then the
 * detail lines of each catalogue are copied in from its own database under PC/, and the part names
 * and parts are derived from those copied lines. Extra items and, in the demo size, the photos
 * follow, because both query the tables filled before them. Each stage commits its own transaction
 * before the next one starts.
 */
#include "Bulk.h"
#include "Content.h"
#include "Vocabulary.h"
#include "Writers.h"

#include <QDir>
#include <QSet>

namespace gendata {

using platform::SqlParams;
using platform::Transaction;

namespace {

// Builds one column name per entry of kLanguages by joining prefix and language code; "PNLG", for
// instance, yields PNLGEG, the column the photo query reads. The order must match that of
// addTexts, because values are bound by position.
QStringList languageColumns(const char* prefix) {
    QStringList c;
    for (const char* l : kLanguages)
        c << QLatin1String(prefix) + QLatin1String(l);
    return c;
}

// Appends exactly kLanguageCount values, in index order. Callers put the key values into v first,
// since the column lists end with the language columns. A text that is empty in one language still
// takes its place, so that later languages don't shift.
void addTexts(SqlParams& v, const Text& t) {
    for (int l = 0; l < kLanguageCount; ++l)
        v.push_back(t.in(l));
}

} // namespace

// waitFor(i) is called just before the detail database of catalogue i is opened, and must not
// return until that file is complete. The rows taken from the plan are written before the first
// wait, so they don't depend on the detail writers.
void writeMaster(const Plan& plan, const QString& dataDir, const std::function<void(int)>& waitFor) {
    const QString path = QDir(dataDir).filePath(QStringLiteral("TAV.mdb"));
    auto db = createBulk(path, QStringLiteral("catalog_master"));
    {
        Transaction tx(*db);
        // These 16 names pair by position with the 16 values that start each row below, CMVIEW
        // being the constant "Y" and CMRALL left empty. A column added here needs a value at the
        // same place there.
        QStringList catCols = {"CMBPNO", "CMCRNM", "CMCRGB", "CMPCGB", "CMPKGB", "CMPNGB",
                               "CMHSGB", "CMHKGB", "CMGRTY", "CMREG1", "CMSGMT", "CMSGDS",
                               "CMEFIN", "CMEFOT", "CMVIEW", "CMRALL"};
        // The region columns are appended in kRegions order, and the flag loop below walks the
        // same array, so column and flag stay paired.
        for (const char* r : kRegions)
            catCols << QStringLiteral("CMR") + QLatin1String(r);
        Inserter cat(*db, QStringLiteral("MDBCATPF"), catCols);
        QStringList mlaCols = {"MLBPNO", "MLMICD", "MLAREA", "MLUCDT"};
        // Gives MLUC01 to MLUC10, zero-padded to two digits. Each row adds the entries of m.uc
        // after four fixed values, so a model has to supply ten codes for the row to fit.
        for (int i = 1; i <= 10; ++i)
            mlaCols << QStringLiteral("MLUC%1").arg(i, 2, 10, QLatin1Char('0'));
        Inserter mla(*db, QStringLiteral("MDBMLAPF"), mlaCols);
        Inserter cim(*db, QStringLiteral("MDBCIMPF"), {"CMBPNO", "CMCIMG"});
        SqlParams v;
        for (const CataloguePlan& c : plan.catalogues) {
            v = {c.number,    c.carName,     c.carGroup,          c.optionClass, c.keyKind, c.calloutKind,
                 c.host,      c.colourGroup, c.groupType,         c.region,      c.segment, c.carType,
                 c.validFrom, c.validTo,     QStringLiteral("Y"), QString()};
            for (const char* r : kRegions)
                v.push_back(c.regions.contains(QLatin1String(r)) ? QStringLiteral("Y") : QString());
            cat.insert(v);
            for (const ModelPlan& m : c.models) {
                // One row per model and area: a model with three areas gives three rows that
                // differ only in MLAREA, and a model without areas gives none.
                for (const QString& area : m.areas) {
                    v = {c.number, m.code, area, m.driveType};
                    for (const QString& code : m.uc)
                        v.push_back(code);
                    mla.insert(v);
                }
            }
            cim.insert({c.number, c.carImage});
        }

        Inserter vno(*db, QStringLiteral("MDBVNOPF"),
                     {"VOMICD", "VONAIF", "VOOOCN", "VOVER", "VOTPGB", "VOSOPT", "VOOOPT", "VOUCDT", "VOREG2",
                      "VOTRTO", "VOPJYY"});
        for (const OptionRow& r : plan.domesticOptions) {
            // An option row refers to its catalogue and model by index, and the model index counts
            // within that catalogue. Reordering either list after the options were planned would
            // attach them to the wrong model.
            const CataloguePlan& c = plan.catalogues[size_t(r.catalogue)];
            const ModelPlan& m = c.models[size_t(r.model)];
            // VOTRTO is derived from the model's second code: one that begins with "M" gives "M",
            // and anything else, an empty code included, gives "A".
            vno.insert({m.code, r.naif, r.oocn, r.ver, r.tpgb, r.standard, r.optional, r.driveType, c.region,
                        m.uc[1].startsWith(QLatin1Char('M')) ? QStringLiteral("M") : QStringLiteral("A"),
                        QString()});
        }
        Inserter vnn(*db, QStringLiteral("MDBVNNPF"),
                     {"VNMICD", "VNNAIF", "VNOOCN", "VNVER", "VNSOPT", "VNOOPT", "VNUCDT", "VNUCWT"});
        for (const OptionRow& r : plan.exportOptions) {
            const ModelPlan& m = plan.catalogues[size_t(r.catalogue)].models[size_t(r.model)];
            vnn.insert({m.code, r.naif, r.oocn, r.ver, r.standard, r.optional, r.driveType, QString()});
        }

        // colours: each colour key group lists the colours of its catalogues
        Inserter exr(*db, QStringLiteral("MDBEXRPF"),
                     {"ERHKGB", "ERECRD", "ERECR1", "ERECR2", "ERUCRN", "ERDCRN", "ERRG11", "ERRG12",
                      "ERRG13", "ERRG21", "ERRG22", "ERRG23"});
        // Group names are kept in order of first appearance in the plan, which makes the row order
        // repeatable.
        QStringList groups;
        for (const CataloguePlan& c : plan.catalogues)
            if (!groups.contains(c.colourGroup)) groups << c.colourGroup;
        for (const QString& group : groups) {
            // A set, so a colour shared by several catalogues of the group is written once.
            QSet<QString> codes;
            for (const CataloguePlan& c : plan.catalogues)
                if (c.colourGroup == group)
                    for (const QString& code : c.exterior)
                        codes.insert(code);
            // Walks the colour table and not the set, whose iteration order isn't defined. A
            // catalogue colour code that the table lacks therefore yields no row.
            for (const ExteriorColourDef& e : exteriorColours()) {
                if (!codes.contains(QLatin1String(e.code))) continue;
                exr.insert({group, QString::fromLatin1(e.code), QString::fromLatin1(e.tone1),
                            QString::fromLatin1(e.tone2), QString::fromLatin1(e.upperName),
                            QString::fromLatin1(e.lowerName), e.rgb1[0], e.rgb1[1], e.rgb1[2], e.rgb2[0],
                            e.rgb2[1], e.rgb2[2]});
            }
        }
        Inserter icr(*db, QStringLiteral("MDBICRPF"), {"INICRD", "INICRN", "INRGB1", "INRGB2", "INRGB3"});
        for (const InteriorColourDef& i : interiorColours())
            icr.insert(
                {QString::fromLatin1(i.code), QString::fromLatin1(i.name), i.rgb[0], i.rgb[1], i.rgb[2]});

        // texts: attribute codes by car group, headings, options and nation names by option class
        Inserter ucc(*db, QStringLiteral("MDBUCCPF"),
                     QStringList{"UCCRGB", "UCUCTP", "UCUCCD"} + languageColumns("UCLG"));
        Inserter ucd(*db, QStringLiteral("MDBUCDPF"),
                     QStringList{"UDPCGB", "UDUCTP"} + languageColumns("UDLG"));
        Inserter opt(*db, QStringLiteral("MDBOPTPF"),
                     QStringList{"OMOPCD", "OMCRGB"} + languageColumns("OMLG"));
        QStringList carGroups, optionClasses;
        for (const CataloguePlan& c : plan.catalogues) {
            if (!carGroups.contains(c.carGroup)) carGroups << c.carGroup;
            if (!optionClasses.contains(c.optionClass)) optionClasses << c.optionClass;
        }
        // Each car group gets the full attribute table, whether or not its catalogues use every
        // code.
        for (const QString& group : carGroups) {
            for (const AttributeDef& a : attributes()) {
                v = {group, QString::fromLatin1(a.position), QString::fromLatin1(a.code)};
                addTexts(v, a.text);
                ucc.insert(v);
            }
        }
        for (const QString& cls : optionClasses) {
            for (const HeadingDef& h : headings()) {
                v = {cls, QString::fromLatin1(h.position)};
                addTexts(v, h.text);
                ucd.insert(v);
            }
            for (const OptionDef& o : options()) {
                v = {QString::fromLatin1(o.code), cls};
                addTexts(v, o.text);
                opt.insert(v);
            }
            // Nations go into the same table as the options, with the same key columns, so a
            // nation code must differ from the option codes to stay distinguishable within a
            // class.
            for (const NationDef& n : nations()) {
                v = {QString::fromLatin1(n.code), cls};
                addTexts(v, n.text);
                opt.insert(v);
            }
        }
        Inserter nat(*db, QStringLiteral("MDBNATPF"), {"NANACD", "NAAREA"});
        for (const NationDef& n : nations())
            nat.insert({QString::fromLatin1(n.code), QString::fromLatin1(n.area)});
        tx.commit();
    }

    // The detail lines of every catalogue, copied from the finished detail databases in catalogue
    // order (the copy is the same whichever writer finished first).
    for (int i = 0; i < int(plan.catalogues.size()); ++i) {
        waitFor(i);
        const QString pc =
            QDir(dataDir).filePath(QStringLiteral("PC/%1.mdb").arg(plan.catalogues[size_t(i)].number));
        // The alias pc is reused in each round, so it has to be detached before the next attach.
        // Holding one database at a time also keeps clear of SQLite's limit on attached databases.
        db->execute(QStringLiteral("ATTACH DATABASE ?1 AS pc"), {pc});
        {
            // The transaction ends inside this block because SQLite refuses to detach a database
            // that an open transaction is still using.
            Transaction tx(*db);
            // SELECT * pairs columns by position, so both MDBCDMPF tables need the same column
            // order.
            db->execute(QStringLiteral("INSERT INTO MDBCDMPF SELECT * FROM pc.MDBCDMPF ORDER BY rowid"));
            tx.commit();
        }
        db->execute(QStringLiteral("DETACH DATABASE pc"));
    }

    {
        Transaction tx(*db);
        // part names of every part-name code that a line uses
        Inserter pnc(*db, QStringLiteral("MDBPNCPF"), QStringList{"PNPNCD"} + languageColumns("PNLG"));
        // The codes are read into a list first, so that the recordset is gone before rows are
        // inserted through the same connection.
        QStringList codes;
        {
            platform::Recordset rs =
                db->query(QStringLiteral("SELECT DISTINCT CDPNCD FROM MDBCDMPF ORDER BY CDPNCD"));
            while (rs.next())
                codes << rs.field(0);
        }
        SqlParams v;
        for (const QString& code : codes) {
            v = {code};
            addTexts(v, pncText(code));
            pnc.insert(v);
        }
        // the parts: validity from the first to the last line that uses the part ("" = open)
        db->execute(QStringLiteral("INSERT INTO MDBITMPF (ITPTNO, ITOPNC, ITEFIN, ITEFOT) "
                                   "SELECT CDPTNO, MIN(CDPNCD), MIN(CDEFIN), CASE WHEN MIN(CDEFOT) = '' THEN "
                                   "'' ELSE MAX(CDEFOT) END "
                                   "FROM MDBCDMPF GROUP BY CDPTNO ORDER BY CDPTNO"));
        // As an example of the validity rule, a part on lines ending '20200101' and '20231231'
        // gets '20231231'. One further line with '' makes the minimum '' and leaves the part open.
        // A part listed under several name codes keeps the smallest.
        tx.commit();
    }
    // Comes after the parts are in, because the large size counts them to work out how many more
    // to add, and it opens a transaction of its own.
    writeExtraItems(plan, *db);
    if (plan.settings.size == Size::Demo) writeDemoPhotos(*db, dataDir);
    finishBulk(*db, QStringLiteral("catalog_master"));
}

} // namespace gendata
