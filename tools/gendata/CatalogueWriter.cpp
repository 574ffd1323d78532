/*
 * Writes a catalogue as two files: the detail database under PC and the pack of page images under
 * GROUP. Both build their groups anew from the plan through layoutFor and makeGroup, so they agree
 * on group and page numbers as long as those two give the same result for the same plan. Each file
 * is filled inside one transaction and gets its indexes after the commit. Values are bound by
 * position, so the order in which a row is put together has to follow its column list.
 */
#include "Bulk.h"
#include "Content.h"
#include "GroupExtras.h"
#include "PageExtras.h"
#include "Pictures.h"
#include "Vocabulary.h"
#include "Writers.h"

#include <QDir>

#include <atomic>
#include <exception>
#include <set>
#include <thread>

namespace gendata {

using platform::Database;
using platform::SqlParams;
using platform::Transaction;

namespace {

// Gives 53 columns: 11 fixed ones, CDUC01 to CDUC10, CDKYCL, CDOPCT, and CDOP01 to CDOP30. Two
// tables share the list, so a change here affects both, as well as the row built for MDBCDM03.
QStringList lineColumns() {
    QStringList c = {"CDBPNO", "CDGRNO", "CDKEY1", "CDKEY2", "CDKEY3", "CDPTNO",
                     "CDPNCD", "CDEFIN", "CDEFOT", "CDUCDT", "CDUCWT"};
    for (int i = 1; i <= 10; ++i)
        c << QStringLiteral("CDUC%1").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("CDKYCL") << QStringLiteral("CDOPCT");
    for (int i = 1; i <= 30; ++i)
        c << QStringLiteral("CDOP%1").arg(i, 2, 10, QLatin1Char('0'));
    return c;
}

// The columns follow the order of kLanguages, and rows must add their texts by the same language
// index.
QStringList languageColumns(const char* prefix) {
    QStringList c;
    for (const char* l : kLanguages)
        c << QLatin1String(prefix) + QLatin1String(l);
    return c;
}

} // namespace

CatalogueCounts writeCatalogue(const Plan& plan, int ci, const QString& dataDir) {
    const CataloguePlan& c = plan.catalogues[size_t(ci)];
    CatalogueCounts counts;

    auto db = createBulk(QDir(dataDir).filePath(QStringLiteral("PC/%1.mdb").arg(c.number)),
                         QStringLiteral("detail"));
    Transaction tx(*db);

    const QStringList lineCols = lineColumns();
    Inserter lines03(*db, QStringLiteral("MDBCDM03"),
                     lineCols + languageColumns("PNLG") + QStringList{"CDGITC", "CDREMK", "CDCQTY"});
    QStringList gdsCols = {"GDBPNO", "GDUGNO", "GDGRNO", "GDUCDT", "GDUCWT"};
    for (int i = 1; i <= 10; ++i)
        gdsCols << QStringLiteral("GDUC%1").arg(i, 2, 10, QLatin1Char('0'));
    gdsCols << QStringLiteral("GDOPCT");
    for (int i = 1; i <= 5; ++i)
        gdsCols << QStringLiteral("GDOP%1").arg(i, 2, 10, QLatin1Char('0'));
    Inserter gds(*db, QStringLiteral("MDBGDSPF"), gdsCols);
    Inserter ugi(*db, QStringLiteral("MDBUGIPF"), {"UIUGNO", "UILRCD", "UIGRTY", "UILRPG"});
    Inserter gnm(*db, QStringLiteral("MDBGNMPF"),
                 QStringList{"GNUGNO", "GNGRNO", "GNGRTY", "GNREG1"} + languageColumns("GNLG"));
    Inserter gil(*db, QStringLiteral("MDBGILPF"), {"GIBPNO", "GIGRNO", "GIILPG", "GIIMGB"});
    Inserter ocr(*db, QStringLiteral("MDBOCRPF"),
                 {"ORFIND", "ORGRNO", "ORILPG", "ORPNCD", "OROCX1", "OROCY1", "OROCW1", "OROCH1"});
    Inserter pnc(*db, QStringLiteral("MDBPNCPF"), QStringList{"PNPNCD"} + languageColumns("PNLG"));

    const Layout layout = layoutFor(plan, c);
    // Collects the part name codes used by the lines. A set, because many lines share a code and
    // the name table gets one row per code.
    std::set<QString> pncs;
    SqlParams v;
    // One parameter list is refilled for most rows, so room for the widest row is reserved once.
    v.reserve(size_t(lineCols.size() + 11));
    for (const UnitGroupUse& use : layout.units) {
        const UnitGroupDef& unit = unitGroups()[size_t(use.unit)];
        const QString groupType = groupTypeOf(c, use);
        // One row per thumbnail page. A unit group without such a page gets no row here.
        for (const QString& page : thumbPagesOf(use))
            ugi.insert({use.number, QString::fromLatin1(largeCode(unit.large)), groupType, page});
        // This row names the unit group itself and leaves the group number empty. The rows of its
        // groups below do the reverse: they leave the unit number empty and fill the group number.
        v = {use.number, QString(), groupType, c.region};
        for (int l = 0; l < kLanguageCount; ++l) {
            const QString name = unitNameOf(use, l);
            // A missing name is bound as an invalid QVariant instead of an empty text.
            v.push_back(name.isEmpty() ? QVariant() : QVariant(name));
        }
        gnm.insert(v);

        for (int gi = 0; gi < use.groupCount; ++gi) {
            Group g = makeGroup(plan, c, layout, use, gi);
            // Has to run before the rows are built, since they are taken from g.
            adjustConditions(c, g);
            ++counts.groups;
            v = {QString(), g.number, groupType, c.region};
            for (int l = 0; l < kLanguageCount; ++l)
                v.push_back(g.name(l));
            gnm.insert(v);

            for (const GroupCondition& gc : g.conditions) {
                v = {c.number, use.number, g.number, gc.driveType, QString()};
                for (const QString& code : gc.uc)
                    v.push_back(code);
                v.push_back(gc.optionCount);
                // value(i) gives an empty string past the end of the list, so shorter lists are
                // padded. With one condition, GDOP01 is filled and the other four stay empty.
                for (int i = 0; i < 5; ++i)
                    v.push_back(gc.conditions.value(i));
                gds.insert(v);
            }

            for (const Line& line : g.lines) {
                v = {c.number, line.group, line.key1, line.key2,      line.key3,  line.part,
                     line.pnc, line.from,  line.to,   line.driveType, line.weight};
                for (const QString& code : line.uc)
                    v.push_back(code);
                v.push_back(line.colours);
                v.push_back(line.optionCount);
                // Padded in the same way, to the 30 columns CDOP01 to CDOP30.
                for (int i = 0; i < 30; ++i)
                    v.push_back(line.conditions.value(i));
                const Text& name = pncText(line.pnc);
                for (int l = 0; l < kLanguageCount; ++l)
                    v.push_back(name.in(l));
                v.push_back(line.mark);
                v.push_back(line.remark);
                v.push_back(line.quantity);
                lines03.insert(v);
                pncs.insert(line.pnc);
            }
            counts.lines += qint64(g.lines.size());

            for (const Page& page : g.pages) {
                gil.insert({c.number, g.number, page.number, page.imageCode});
                ++counts.pages;
            }
            for (const Callout& co : g.callouts) {
                // The first value joins group number and page: page 2 of group 21510 becomes
                // 215102.
                ocr.insert({g.number + QString::number(co.page), g.number, co.page, co.key, co.rect.x(),
                            co.rect.y(), co.rect.width(), co.rect.height()});
                ++counts.callouts;
            }
        }
    }
    // Runs inside the same transaction and before the copy below, so lines it may add to MDBCDM03
    // are copied too.
    writeBulkUnitGroups(plan, c, *db);
    for (const QString& code : pncs) {
        v = {code};
        const Text& name = pncText(code);
        for (int l = 0; l < kLanguageCount; ++l)
            v.push_back(name.in(l));
        pnc.insert(v);
    }

    // MDBCDMPF holds exactly the lines of MDBCDM03, in the same order, with the option count as text.
    QStringList select = lineCols;
    // Replaces one entry in place, so the select list stays aligned with lineCols. The name
    // columns and the last three columns of MDBCDM03 are not copied.
    select[lineCols.indexOf(QStringLiteral("CDOPCT"))] = QStringLiteral("CAST(CDOPCT AS TEXT)");
    db->execute(QStringLiteral("INSERT INTO MDBCDMPF (%1) SELECT %2 FROM MDBCDM03 ORDER BY rowid")
                    .arg(lineCols.join(QStringLiteral(", ")), select.join(QStringLiteral(", "))));

    tx.commit();
    // only the plain column indexes a converted catalogue has (schema): none shaped to a query
    finishBulk(*db, QStringLiteral("detail"));
    return counts;
}

// The calling thread draws as well, so threads - 1 helpers are started; with 1 or less it does all
// the drawing alone.
void writePagePack(const Plan& plan, int ci, const QString& dataDir, int threads) {
    const CataloguePlan& c = plan.catalogues[size_t(ci)];
    auto pack = createBulk(QDir(dataDir).filePath(QStringLiteral("GROUP/%1.tkf").arg(c.number)),
                           QStringLiteral("image_pack"));
    Transaction tx(*pack);
    Inserter entries(*pack, QStringLiteral("entry"), {"name", "data"});
    const Layout layout = layoutFor(plan, c);
    // Holds pointers into layout.units, so layout must stay alive and unchanged until the last run
    // is drawn.
    std::vector<std::pair<const UnitGroupUse*, int>> groups;
    for (const UnitGroupUse& use : layout.units)
        for (int gi = 0; gi < use.groupCount; ++gi)
            groups.push_back({&use, gi});

    // The pages of a run of groups are drawn on several threads, then stored in group order.
    const size_t chunk = 128;
    // Working in runs limits how many drawn images are held in memory. 300 groups make three runs:
    // 0 to 127, 128 to 255 and 256 to 299.
    for (size_t start = 0; start < groups.size(); start += chunk) {
        const size_t end = std::min(groups.size(), start + chunk);
        // Each group of the run has its own slot, and one thread fills it, so no lock is needed.
        std::vector<std::vector<std::pair<QString, QByteArray>>> drawn(end - start);
        std::atomic<size_t> next{start};
        std::exception_ptr failure;
        std::atomic<bool> failed{false};
        auto work = [&] {
            try {
                // next++ hands out each index once across the threads. After a failure the others
                // finish their current group and stop.
                for (size_t i = next++; i < end && !failed; i = next++) {
                    const Group g = makeGroup(plan, c, layout, *groups[i].first, groups[i].second);
                    for (const Page& page : g.pages)
                        if (pageImageStored(plan, c, g, page))
                            drawn[i - start].push_back(
                                {page.imageName(g.number), drawPage(c, g, page, plan.settings.seed)});
                }
            } catch (...) {
                // exchange lets just the first failing thread store its exception. It is read
                // after the joins, when no thread can still write it.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        };
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
        // All helpers must be joined before the rethrow: destroying a thread that is still
        // joinable ends the program.
        for (std::thread& t : helpers)
            t.join();
        if (failure) std::rethrow_exception(failure);
        // Storing happens on this thread alone and in group order, so the order of the entries
        // does not depend on which thread was faster.
        for (const auto& pages : drawn)
            for (const auto& [name, bytes] : pages)
                entries.insert({name, bytes});
    }
    tx.commit();
    finishBulk(*pack, QStringLiteral("image_pack"));
}

} // namespace gendata
