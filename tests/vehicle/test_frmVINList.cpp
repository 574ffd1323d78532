// The VIN candidate list on the generated demo data: the search through the four VIN databases,
// its paging, sorting, and the hand-back of the chosen VIN to the model finder.

#include "VehicleTestSupport.h"

#include "vehicle/CandidateListHookup.h"
#include "vehicle/frmVINList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

using namespace vehtest;
using vehicle::frmVINList;

namespace {

QString demoVin(const char* path) {
    return DemoData::instance().sampleVin(QString::fromLatin1(path));
}

QStringList column(const platform::Grid& g, int col) {
    QStringList out;
    for (int row = 1; row <= g.maxRows(); ++row)
        out << g.cellText(col, row);
    return out;
}

// The VINs of all four databases that begin with a text (as the list compares: any case): all of
// them, those whose model has a catalogue row (one count per database that holds the VIN), and
// those as distinct VINs.
struct Matching {
    int all = 0;
    int withCatalogue = 0;
    int distinctWithCatalogue = 0;
};
Matching vinsBeginning(core::AppState& s, const QString& prefix) {
    QSet<QString> models;
    for (auto rs = s.catalogDb().query("SELECT DISTINCT MLMICD FROM MDBMLAPF"); rs.next();)
        models.insert(rs.field(0));
    const struct {
        platform::Database* db;
        const char* sql;
    } tables[] = {
        {s.g_Db5Vin.get(),
         "SELECT VDVIN || VDVINS, VDMICD FROM MDBVNDPF WHERE upper(VDVIN || VDVINS) LIKE upper(?1) || '%'"},
        {s.g_DbDVin.get(),
         "SELECT VDVIN || VDVINS, VDMICD FROM MDBVNDPF WHERE upper(VDVIN || VDVINS) LIKE upper(?1) || '%'"},
        {s.g_DbOldVin.get(),
         "SELECT OVVIN || OVVINS, OVMICD FROM MDBOVMPF WHERE upper(OVVIN || OVVINS) LIKE upper(?1) || '%'"},
        {s.g_DbEVin.get(),
         "SELECT VEVIN || VEVINS, VEMICD FROM MDBVNEPF WHERE upper(VEVIN || VEVINS) LIKE upper(?1) || '%'"},
    };
    Matching n;
    QSet<QString> distinct;
    for (const auto& t : tables) {
        for (auto rs = t.db->query(t.sql, {prefix}); rs.next();) {
            ++n.all;
            if (!models.contains(rs.field(1))) continue;
            ++n.withCatalogue;
            distinct.insert(rs.field(0));
        }
    }
    n.distinctWithCatalogue = int(distinct.size());
    return n;
}

bool sortedByNameThenVin(const platform::Grid& g, bool descending) {
    for (int row = 2; row <= g.maxRows(); ++row) {
        const int byName = QString::compare(g.cellText(1, row - 1), g.cellText(1, row), Qt::CaseInsensitive);
        if (descending ? byName < 0 : byName > 0) return false;
        if (byName == 0 && g.cellText(2, row - 1) > g.cellText(2, row)) return false;
    }
    return true;
}

} // namespace

// A serial searches all four databases; with few VINs the whole list arrives at once, sorted.
TEST(frmVINList, SerialSearchesEveryDatabaseAndArrivesSorted) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVINList list(f.s, &f.host->window);
    list.viewVinSerial("000101", 1, "N");
    ASSERT_GT(list.sprVINList->maxRows(), 1);
    EXPECT_TRUE(list.pageAtEnd());
    for (const QString& vin : column(*list.sprVINList, 2)) {
        EXPECT_EQ(vin.size(), 17);
        EXPECT_TRUE(vin.endsWith("000101")) << vin.toStdString();
    }
    EXPECT_TRUE(sortedByNameThenVin(*list.sprVINList, false));
    // the sample VIN of the domestic path is among them, with its catalogue's name and date
    const int at = int(column(*list.sprVINList, 2).indexOf(demoVin("domestic")));
    ASSERT_GE(at, 0);
    EXPECT_FALSE(list.sprVINList->cellText(1, at + 1).isEmpty());
    EXPECT_FALSE(list.sprVINList->cellText(4, at + 1).isEmpty());
}

// A long prefix pages 50 VINs at a time: scrolling near the end reads the next page, scrolling
// that stops short reads nothing, and the last page leaves every matching VIN listed once.
TEST(frmVINList, PrefixPagesWhenScrolledNearTheEnd) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVINList list(f.s, &f.host->window);
    list.show();
    list.viewVinSerial("TVKAV", 1, "C");
    const Matching matching = vinsBeginning(f.s, "TVKAV");
    const int total = matching.all;
    ASSERT_GT(total, 100);
    ASSERT_FALSE(list.pageAtEnd());
    const int first = list.shownVins();
    EXPECT_LT(first, total);
    const int rows = list.sprVINList->maxRows();

    // not far enough: nothing read
    list.sprVINList_TopLeftChange(rows - frmVINList::kPagingMargin - 1);
    EXPECT_EQ(list.sprVINList->maxRows(), rows);
    // the real scroll bar, to 23 rows before the end
    list.sprVINList->setTopRow(rows - frmVINList::kPagingMargin);
    QCoreApplication::processEvents();
    if (list.sprVINList->maxRows() == rows) list.sprVINList_TopLeftChange(rows - frmVINList::kPagingMargin);
    EXPECT_EQ(list.shownVins() - first, frmVINList::kPageVins) << "one page more";

    for (int guard = 0; guard < 100 && !list.pageAtEnd(); ++guard)
        list.sprVINList_TopLeftChange(list.sprVINList->maxRows());
    ASSERT_TRUE(list.pageAtEnd());
    QStringList vins = column(*list.sprVINList, 2);
    vins.removeDuplicates();
    // every matching VIN with a catalogue row (the no-catalogue sample is left out); a VIN kept
    // in two databases is listed from each
    EXPECT_FALSE(vins.contains(demoVin("no catalogue")));
    EXPECT_EQ(list.shownVins(), matching.withCatalogue);
    EXPECT_EQ(vins.size(), matching.distinctWithCatalogue);
    EXPECT_TRUE(sortedByNameThenVin(*list.sprVINList, false));
}

// The typed prefix is taken as it is: case does not matter, wildcards and quotes match only
// themselves, a serial prefix after 11 characters narrows within that head.
TEST(frmVINList, PrefixIsLiteral) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    const QString domestic = demoVin("domestic");
    struct Case {
        QString text;
        bool some;
    } cases[] = {
        {domestic.left(14), true},
        {domestic.left(14).toLower(), true},
        {"TVKA%", false},
        {"TVK_V", false},
        {"TV*", false},
        {"TV'KAV", false},
        {"ÄTV", false},
    };
    for (const Case& c : cases) {
        frmVINList list(f.s, &f.host->window);
        list.viewVinSerial(c.text, 1, "C");
        EXPECT_EQ(list.sprVINList->maxRows() > 0, c.some) << c.text.toStdString();
        for (const QString& vin : column(*list.sprVINList, 2))
            EXPECT_TRUE(vin.startsWith(c.text, Qt::CaseInsensitive)) << vin.toStdString();
    }
}

// Two clicks on the car-name heading: ascending, then descending; the VIN ascending within a name.
TEST(frmVINList, HeaderClickSortsByCarNameBothWays) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVINList list(f.s, &f.host->window);
    list.viewVinSerial("TVKAV", 1, "C");
    list.sprVINList_Click(1, 0);
    EXPECT_TRUE(sortedByNameThenVin(*list.sprVINList, false));
    list.sprVINList_Click(1, 0);
    EXPECT_TRUE(sortedByNameThenVin(*list.sprVINList, true));
    EXPECT_NE(list.sprVINList->cellText(1, 1), list.sprVINList->cellText(1, list.sprVINList->maxRows()));
    const QString top = list.sprVINList->cellText(2, 1);
    list.sprVINList_Click(2, 0); // other headings do nothing
    EXPECT_EQ(list.sprVINList->cellText(2, 1), top);
}

// From the model finder: a serial opens the list, a double-click hands the VIN back to the
// finder's VIN box and FindVin, which sets the vehicle and closes the list.
TEST(frmVINList, ChosenVinGoesBackToTheModelFinder) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    vehicle::ConnectCandidateList(f.s, *f.finder);
    const QString wanted = demoVin("domestic, few options");
    bool openDuringHandBack = false;
    int shown = 0;
    f.finder->showModal = [&](QDialog& d) {
        auto* list = qobject_cast<frmVINList*>(&d);
        if (!list) return f.answer(d);
        ++shown;
        EXPECT_EQ(list->m_Tag, frmVINList::Opener::ModelFinder);
        d.show();
        const int row = int(column(*list->sprVINList, 2).indexOf(wanted)) + 1;
        EXPECT_GT(row, 0);
        list->sprVINList_Click(2, row);
        openDuringHandBack = true;
        list->sprVINList_DblClick(2, row);
        EXPECT_TRUE(frmVINList::g_VinListOpen());
        EXPECT_FALSE(list->isVisible());
        return d.result();
    };
    f.finder->FindVin(wanted.right(3));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(openDuringHandBack);
    EXPECT_FALSE(frmVINList::g_VinListOpen());
    EXPECT_EQ(f.finder->cboFindText->text(), wanted);
    EXPECT_EQ(f.s.car.i_VIN, wanted);
    EXPECT_FALSE(f.s.car.i_BPCNo.isEmpty());
}

// OK without a selected row, Cancel and Esc close the list and hand nothing back; OK with a
// selected row hands that row back.
TEST(frmVINList, OkCancelAndEscape) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    vehicle::ConnectCandidateList(f.s, *f.finder);
    const QString wanted = demoVin("domestic");
    enum Action { OkNone, Cancel, Escape, OkSelected };
    for (Action action : {OkNone, Cancel, Escape, OkSelected}) {
        f.s.car = core::CurrentVehicle{};
        f.finder->cboFindText->clear();
        f.finder->showModal = [&](QDialog& d) {
            auto* list = qobject_cast<frmVINList*>(&d);
            if (!list) return f.answer(d);
            d.show();
            switch (action) {
            case OkNone:
                list->btnOK_Click();
                break;
            case Cancel:
                list->btnCancel->click();
                break;
            case Escape: {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(list->sprVINList, &esc);
                break;
            }
            case OkSelected:
                list->sprVINList->setRowSelected(int(column(*list->sprVINList, 2).indexOf(wanted)) + 1, true);
                list->btnOK->click();
                break;
            }
            EXPECT_FALSE(d.isVisible()) << action;
            return d.result();
        };
        f.finder->FindVin(wanted.right(6));
        EXPECT_EQ(f.s.car.i_VIN, action == OkSelected ? wanted : QString()) << action;
        EXPECT_EQ(f.finder->cboFindText->text().size() == 17, action == OkSelected) << action;
    }
}

// A serial whose only VIN has no catalogue row opens no list.
TEST(frmVINList, VinWithoutCatalogueIsLeftOut) {
    DemoFinder f;
    ASSERT_TRUE(f.ready());
    frmVINList list(f.s, &f.host->window);
    list.viewVinSerial(demoVin("no catalogue").right(6), 1, "N");
    EXPECT_FALSE(column(*list.sprVINList, 2).contains(demoVin("no catalogue")));
}
