// The attribute-code dialog on a vehicle of the demo data: the columns it offers, what OK stores
// and the maps it rebuilds, and the refresh of the active search window.

#include "VehicleTestSupport.h"

#include "core/GroupMatch.h"
#include "ui/DataText.h"
#include "ui/WindowRegistry.h"
#include "vehicle/ModelLookups.h"
#include "vehicle/frmSetUCC.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

using namespace vehtest;
using vehicle::frmSetUCC;

namespace {

QString demoVin(const char* path) {
    return DemoData::instance().sampleVin(QString::fromLatin1(path));
}

// A state with the vehicle of a sample VIN set through the model finder.
struct UccFixture {
    explicit UccFixture(const char* path) {
        if (!f.ready()) return;
        f.finder->FindVin(demoVin(path));
        f.host->calls.clear();
    }
    DemoFinder f;
};

QString& field(core::AppState& s, int column) {
    return column == 0 ? s.car.i_DT : s.car.i_VinUCC[size_t(column)];
}

// A column with more than one code, and a code of it other than the vehicle's.
bool otherCode(const frmSetUCC& d, core::AppState& s, int& column, QRadioButton*& button) {
    for (int k = 0; k < frmSetUCC::kColumns; ++k) {
        for (QRadioButton* b : d.optUCC[size_t(k)]) {
            const QString code = b->property("code").toString();
            if (!code.isEmpty() && code != field(s, k) && d.codeCount(k) > 1) {
                column = k;
                button = b;
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Each column offers the catalogue's distinct codes with their texts; the vehicle's code, or a
// column's only code, comes up selected; the panels are as high as the longest column.
TEST(frmSetUCC, ColumnsOfferTheCataloguesCodes) {
    UccFixture x("domestic");
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    int most = 1;
    for (int k = 0; k < frmSetUCC::kColumns; ++k) {
        const QStringList codes = vehicle::AttributeCodesOf(s, s.car.i_BPCNo, k);
        EXPECT_EQ(d.codeCount(k), codes.size()) << k;
        most = std::max(most, int(codes.size()));
        for (int i = 0; i < codes.size(); ++i) {
            QRadioButton* b = d.optUCC[size_t(k)][size_t(i)];
            EXPECT_EQ(b->property("code").toString(), codes[i]);
            EXPECT_EQ(ui::DataText(b),
                      s.uccNameMap.value(s.car.i_CarGB + vehicle::AttributePosition(k) + codes[i]));
        }
        if (codes.size() == 1)
            EXPECT_EQ(d.selectedCode(k), codes[0]);
        else if (codes.contains(field(s, k)))
            EXPECT_EQ(d.selectedCode(k), field(s, k));
        else
            EXPECT_EQ(d.selectedCode(k), QString());
    }
    for (QWidget* pan : d.panUCC)
        EXPECT_EQ(pan->height(), platform::twipsToPixels(most * frmSetUCC::kOptionStep + 120));
}

// OK on a VIN vehicle: the chosen code is stored, codes 06..10 stay, the vehicle panel is
// refreshed, the part lines are matched anew before the groups, and the group maps are those of
// the new codes.
TEST(frmSetUCC, OkOnAVinVehicleRebuildsPartLinesThenGroups) {
    UccFixture x("domestic");
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    ASSERT_FALSE(s.car.i_OptStr.isEmpty());
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    int column = -1;
    QRadioButton* b = nullptr;
    ASSERT_TRUE(otherCode(d, s, column, b));
    const auto before = s.car;
    const auto oldLines = s.partLineMap;
    b->click();
    // nothing is stored before OK
    EXPECT_EQ(field(s, column), column == 0 ? before.i_DT : before.i_VinUCC[size_t(column)]);
    d.show();
    d.btnOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(field(s, column), b->property("code").toString());
    for (int n = 6; n <= 10; ++n)
        EXPECT_EQ(s.car.i_VinUCC[size_t(n)], before.i_VinUCC[size_t(n)]);
    EXPECT_EQ(s.car.i_VIN, before.i_VIN);
    EXPECT_EQ(x.f.host->calls, (QStringList{"DispCarInfo", "GetMatchParts", "RefreshActiveChild"}));

    // the maps are those the new codes give when built from scratch
    const auto lines = s.partLineMap;
    const auto ugr = s.ugrMatchMap;
    const auto grno = s.grnoMatchMap;
    core::GetMatchParts(s, [] {});
    core::MatchSubGroups(s);
    EXPECT_EQ(lines, s.partLineMap);
    EXPECT_EQ(ugr, s.ugrMatchMap);
    EXPECT_EQ(grno, s.grnoMatchMap);
}

// A vehicle without an option string has no part lines: OK matches the groups only. Cancel
// stores nothing.
TEST(frmSetUCC, VehicleWithoutOptionsAndCancel) {
    UccFixture x("old VIN"); // no option string
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    ASSERT_TRUE(s.car.i_OptStr.isEmpty());
    {
        frmSetUCC d(s, *x.f.host, &x.f.host->window);
        d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
        int column = -1;
        QRadioButton* b = nullptr;
        if (otherCode(d, s, column, b)) {
            const QString old = field(s, column);
            b->click();
            d.btnCancel->click();
            EXPECT_EQ(field(s, column), old);
        }
        EXPECT_TRUE(x.f.host->calls.isEmpty());
    }
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    s.ugrMatchMap.clear();
    d.btnOK_Click();
    EXPECT_EQ(x.f.host->calls, (QStringList{"DispCarInfo", "RefreshActiveChild"}));
    EXPECT_FALSE(s.ugrMatchMap.isEmpty()); // matched again
}

// A value no button carries leaves its column unselected and OK keeps it.
TEST(frmSetUCC, UnknownValueIsKept) {
    UccFixture x("domestic");
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    int column = -1;
    for (int k = 0; k < frmSetUCC::kColumns && column < 0; ++k)
        if (vehicle::AttributeCodesOf(s, s.car.i_BPCNo, k).size() > 1) column = k;
    ASSERT_GE(column, 0);
    field(s, column) = "ZZ";
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    EXPECT_EQ(d.selectedCode(column), QString());
    d.btnOK_Click();
    EXPECT_EQ(field(s, column), "ZZ");
}

// OK asks the main window to show its active working window again for the changed vehicle.
TEST(frmSetUCC, OkRefreshesTheActiveWorkingWindow) {
    UccFixture x("domestic");
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    x.f.host->calls.clear();
    d.btnOK_Click();
    EXPECT_EQ(x.f.host->calls.count("RefreshActiveChild"), 1);
}

// A click on a heading or a column belongs to it; only a click on the bare background of panBase
// opens the diagnostics window.
TEST(frmSetUCC, OnlyTheBareBackgroundOfThePanelOpensTheDiagnostics) {
    UccFixture x("domestic");
    ASSERT_TRUE(x.f.ready());
    auto& s = x.f.s;
    frmSetUCC d(s, *x.f.host, &x.f.host->window);
    int opened = 0;
    d.openDiagnostics = [&opened] { ++opened; };
    d.SetUCC(s.car.i_BPCNo, s.car.i_CarGB);
    d.show();
    const QList<QWidget*> children = visibleChildren(d.panBase);
    ASSERT_FALSE(children.isEmpty());
    for (QWidget* child : children) {
        QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(2, child->height() - 3));
        EXPECT_EQ(opened, 0) << qPrintable(child->objectName());
    }
    const QPoint bare = bareBackgroundPoint(d.panBase);
    ASSERT_NE(bare, QPoint(-1, -1));
    QTest::mouseClick(d.panBase, Qt::LeftButton, {}, bare);
    EXPECT_EQ(opened, 1);
}
