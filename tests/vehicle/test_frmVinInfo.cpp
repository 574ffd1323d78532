// The vehicle information window on vehicles of the demo data: the list and table views of the
// options and the setting that keeps the choice, the nation and colours shown, and a vehicle
// without options.

#include "VehicleTestSupport.h"

#include "core/Labels.h"
#include "ui/Label_VCenter.h"
#include "ui/imgButton.h"
#include "vehicle/ColourLookups.h"
#include "vehicle/VinInfoRules.h"
#include "vehicle/frmVinInfo.h"

#include <QTest>

using namespace vehtest;
using vehicle::frmVinInfo;

namespace {

// A started state with the vehicle of a sample VIN found through the model finder.
struct InfoFixture {
    explicit InfoFixture(const char* path) {
        if (!f.ready()) return;
        f.finder->FindVin(DemoData::instance().sampleVin(QString::fromLatin1(path)));
    }
    bool ready() const { return f.ready() && !f.s.car.i_BPCNo.isEmpty(); }
    QString setting() const {
        return core::ReadIni(core::keys::kTav, core::keys::kOptViewType, f.s.g_IniPath);
    }
    // The line of the settings file that holds the view, as written.
    QString settingLine() const {
        QFile file(f.s.g_IniPath);
        if (!file.open(QIODevice::ReadOnly)) return {};
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (line.startsWith(QLatin1String(core::keys::kOptViewType), Qt::CaseInsensitive))
                return line.trimmed();
        return {};
    }
    DemoFinder f;
};

QString optionText(core::AppState& s, const QString& code) {
    return s.optionNameMap.value(code + s.car.i_optCarGB);
}

QString cell(platform::Grid* g, int col, int row) {
    return g->cellText(col, row);
}

int backColour(platform::Grid* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->backColor();
}

// The centre of a cell of a grid, in twips from the grid's top-left corner.
QPoint cellCentreTwips(platform::Grid* g, int col, int row) {
    const QPoint c = g->cellRect(col, row).center();
    return {platform::pixelsToTwips(c.x()), platform::pixelsToTwips(c.y())};
}

} // namespace

// The rules of the option string: the fields shown, the sort of the table and the nation code.
TEST(frmVinInfo, OptionStringAndNationRules) {
    struct Case {
        const char* optStr;
        QStringList list;
    } cases[] = {
        {"", {}},
        {"*DEU*E10*", {"DEU"}},
        {"*B10*a05*A01**DEU*E10*", {"B10", "a05", "A01", "DEU"}},
        {"X1*X2*AREA", {"X1"}},
        {"*ONLY*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.optStr);
        EXPECT_EQ(vehicle::VinInfoListFields(QString::fromLatin1(c.optStr)), c.list);
    }
    EXPECT_EQ(vehicle::VinInfoTableCodes({"B10", "a05", "A01", "DEU"}),
              QStringList({"A01", "a05", "B10", "DEU"}));
    EXPECT_EQ(vehicle::VinInfoNationCode("DEU12"), "DEU");
    EXPECT_EQ(vehicle::VinInfoNationCode(""), "A99");
    EXPECT_EQ(vehicle::VinInfoNationCode("KR"), "KR");
}

// The domestic sample VIN with 27 option codes: model code, nation, colours, the list in the
// stored order with texts and the nation last, the table sorted five to a row.
TEST(frmVinInfo, ShowsTheOptionsAndNationOfADomesticVin) {
    InfoFixture x("domestic");
    ASSERT_TRUE(x.ready());
    auto& s = x.f.s;
    const auto& car = s.car;
    const QStringList fields = car.i_OptStr.split('*');
    ASSERT_GE(fields.size(), 3);
    const QString nation = vehicle::VinInfoNationCode(car.i_Naif);
    QStringList codes;
    for (int i = 0; i + 3 < fields.size(); ++i)
        if (!fields[i].isEmpty()) codes << fields[i];
    ASSERT_EQ(codes.size(), 27) << car.i_OptStr.toStdString();
    ASSERT_EQ(fields[fields.size() - 3], nation);

    frmVinInfo w(s, &x.f.host->window);
    w.G_TabClick(frmVinInfo::ListViewSetting(s));
    w.ShowVinInfo();

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.lblMI->text(), car.i_MiCd);
    EXPECT_FALSE(w.lblNation->text().isEmpty());
    EXPECT_EQ(w.lblNation->text(), optionText(s, nation));

    // list: the codes as stored, then the nation; rows alternate white and light grey
    ASSERT_EQ(w.sprVinOpt->maxRows(), 28);
    for (int row = 1; row <= 28; ++row) {
        const QString code = row <= 27 ? codes[row - 1] : nation;
        EXPECT_EQ(cell(w.sprVinOpt, 1, row), code) << row;
        EXPECT_EQ(cell(w.sprVinOpt, 2, row), optionText(s, code)) << row;
        EXPECT_EQ(backColour(w.sprVinOpt, 1, row), row % 2 ? frmVinInfo::kOddBack : frmVinInfo::kEvenBack);
    }
    int named = 0;
    for (const QString& c : codes)
        named += !optionText(s, c).isEmpty();
    EXPECT_GT(named, 0) << "the demo options have texts";

    // table: the same 28 fields sorted, five to a row; the cells after the last stay empty
    QStringList sorted = codes;
    sorted << nation;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(w.lstVINOpt(), sorted);
    const int cols = w.sprVINOpt2->maxCols();
    ASSERT_EQ(cols, 5);
    ASSERT_EQ(w.sprVINOpt2->maxRows(), 6);
    for (int i = 0; i < 30; ++i) {
        const int col = i % cols + 1, row = i / cols + 1;
        EXPECT_EQ(cell(w.sprVINOpt2, col, row), i < 28 ? sorted[i] : QString()) << i;
        if (i < 28) {
            EXPECT_EQ(backColour(w.sprVINOpt2, col, row),
                      col % 2 ? frmVinInfo::kOddBack : frmVinInfo::kEvenBack);
        }
    }
    EXPECT_NEAR(w.sprVINOpt2->rowHeight(1), 12.95, 0.01);

    // colours as the catalogue master has them
    const auto ex = vehicle::FindExteriorColour(s, car.i_ExColor, car.i_HkGB);
    const auto in = vehicle::FindInteriorColour(s, car.i_InColor);
    ASSERT_TRUE(ex && in) << "the demo vehicle has both colours";
    {
        EXPECT_EQ(w.lblExColor[0]->text(), ex->tone1Code);
        EXPECT_EQ(w.lblExColor[1]->text(), ex->tone2Code);
        EXPECT_FALSE(w.lblExColorDesc[0]->text().isEmpty());
        EXPECT_FALSE(w.picExColor[0]->isHidden());
        EXPECT_EQ(w.picExColor[0]->palette().color(QPalette::Window), ex->tone1);
        EXPECT_EQ(w.picExColor[1]->palette().color(QPalette::Window), ex->tone2);
    }
    {
        EXPECT_EQ(w.lblInColor->text(), car.i_InColor);
        EXPECT_EQ(w.lblInColorDesc->text(), in->name);
        EXPECT_EQ(w.picInColor->palette().color(QPalette::Window), in->colour);
    }

    // the pointer over the table: the cell's text below it, "" over the empty cells
    w.G_TabClick(false);
    QCoreApplication::processEvents();
    const QPoint over = cellCentreTwips(w.sprVINOpt2, 2, 1);
    w.sprVINOpt2_MouseMove(over.x(), over.y());
    EXPECT_EQ(w.clblOptDesc->Caption(), optionText(s, sorted[1]));
    EXPECT_EQ(w.sprVINOpt2->selBlockCol(), 2);
    EXPECT_EQ(w.sprVINOpt2->selBlockRow(), 1);
    const QPoint empty = cellCentreTwips(w.sprVINOpt2, 5, 6);
    w.sprVINOpt2_MouseMove(empty.x(), empty.y());
    EXPECT_EQ(w.clblOptDesc->Caption(), QString());
    // beside the cells nothing changes
    w.sprVINOpt2_MouseMove(over.x(), over.y());
    w.sprVINOpt2_MouseMove(-300, -300);
    EXPECT_EQ(w.clblOptDesc->Caption(), optionText(s, sorted[1]));
}

// The tab strip switches the views, and every switch stores the view in quotes; the opener's
// reading of that setting picks the view.
TEST(frmVinInfo, TabSwitchAndItsSetting) {
    InfoFixture x("domestic");
    ASSERT_TRUE(x.ready());
    auto& s = x.f.s;
    frmVinInfo w(s, &x.f.host->window);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    struct Case {
        const char* what;
        std::function<void()> act;
        bool list;
    } cases[] = {
        {"G_TabClick(false)", [&] { w.G_TabClick(false); }, false},
        {"G_TabClick(true)", [&] { w.G_TabClick(true); }, true},
        {"strip at 2130", [&] { w.picTab_MouseUp(frmVinInfo::kTableTabLeft); }, false},
        {"strip at 2129", [&] { w.picTab_MouseUp(frmVinInfo::kTableTabLeft - 1); }, true},
        {"click on the table tab's label", [&] { QTest::mouseClick(w.lbl_TableType, Qt::LeftButton); },
         false},
        {"click on the list tab's label", [&] { QTest::mouseClick(w.lbl_ListType, Qt::LeftButton); }, true},
        {"click on the strip's right half",
         [&] { QTest::mouseClick(w.picTab, Qt::LeftButton, {}, QPoint(w.picTab->width() - 5, 5)); }, false},
        {"click on the strip's left half",
         [&] { QTest::mouseClick(w.picTab, Qt::LeftButton, {}, QPoint(5, 5)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(w.isListView(), c.list);
        EXPECT_EQ(w.sprVinOpt->isVisible(), c.list);
        EXPECT_EQ(w.sprVINOpt2->isVisible(), !c.list);
        EXPECT_EQ(w.picTab->pixmap().cacheKey(), w.imgTab[c.list ? 0 : 1].cacheKey());
        EXPECT_EQ(x.setting(), c.list ? "LIST" : "TABLE");
        EXPECT_EQ(x.settingLine(), QStringLiteral("VOPTVIEWTYPE=\"%1\"").arg(c.list ? "LIST" : "TABLE"));
        EXPECT_EQ(frmVinInfo::ListViewSetting(s), c.list);
    }

    // a missing setting or any other value than TABLE asks for the list
    for (const char* value : {"", "table ", "LIST", "Grid"}) {
        core::WriteIniQuoted(core::keys::kTav, core::keys::kOptViewType, value, s.g_IniPath);
        EXPECT_TRUE(frmVinInfo::ListViewSetting(s)) << value;
    }
    core::WriteIni(core::keys::kTav, core::keys::kOptViewType, "TABLE", s.g_IniPath);
    EXPECT_FALSE(frmVinInfo::ListViewSetting(s));
}

// A vehicle without options: both grids empty and the description left as it was; an empty
// nation field is looked up as "A99"; a colour code without a row keeps its code label.
TEST(frmVinInfo, VehicleWithoutOptionString) {
    InfoFixture x("domestic");
    ASSERT_TRUE(x.ready());
    auto& s = x.f.s;
    frmVinInfo w(s, &x.f.host->window);
    w.G_TabClick(false);
    w.ShowVinInfo();
    ASSERT_GT(w.sprVinOpt->maxRows(), 0);
    const bool exShown = !w.picExColor[0]->isHidden();
    const QString exCode = w.lblExColor[0]->text();
    w.clblOptDesc->setCaption("before");

    s.car.i_OptStr.clear();
    s.car.i_Naif.clear();
    s.optionNameMap.insert("A99" + s.car.i_optCarGB, "Other nations");
    s.car.i_InColor.clear();
    s.car.i_ExColor = "#NO";
    w.ShowVinInfo();

    EXPECT_EQ(w.sprVinOpt->maxRows(), 0);
    EXPECT_EQ(w.sprVINOpt2->maxRows(), 0);
    EXPECT_TRUE(w.lstVINOpt().isEmpty());
    EXPECT_EQ(w.clblOptDesc->Caption(), "before");
    EXPECT_EQ(w.lblNation->text(), "Other nations");
    EXPECT_EQ(w.lblExColor[0]->text(), exCode) << exShown;
    EXPECT_TRUE(w.lblExColorDesc[0]->text().isEmpty());
    EXPECT_TRUE(w.picExColor[0]->isHidden());
    EXPECT_TRUE(w.picExColor[1]->isHidden());
    EXPECT_TRUE(w.lblInColor->text().isEmpty());
    EXPECT_TRUE(w.picInColor->isHidden());
}

// The window's texts in the current language, its frame, and Esc and btnClose closing it.
TEST(frmVinInfo, TextsFrameAndClosing) {
    InfoFixture x("domestic");
    ASSERT_TRUE(x.ready());
    auto& s = x.f.s;
    frmVinInfo w(s, &x.f.host->window);
    EXPECT_EQ(w.lbl_ListType->text(), core::GetLabel(s, "VININFO", 1));
    EXPECT_EQ(w.lbl_TableType->text(), core::GetLabel(s, "VININFO", 2));
    EXPECT_EQ(w.lblVinInfoCaption->text(), core::GetLabel(s, "ICON", 30));
    EXPECT_EQ(w.lbl_MI->text(), core::GetLabel(s, "FRMOTHERSEARCH", 7));
    EXPECT_EQ(w.lbl_ExColor->text(), core::GetLabel(s, "FRMOTHERSEARCH", 19));
    EXPECT_EQ(w.btnClose->toolTip(), core::GetLabel(s, "BUTTON", 2));
    EXPECT_EQ(w.sprVinOpt->cellText(2, 0), core::GetLabel(s, "SPREAD", 24));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.size(), QSize(platform::twipsToPixels(frmVinInfo::kWidthTwips),
                              platform::twipsToPixels(frmVinInfo::kHeightTwips)));

    for (int how = 0; how < 2; ++how) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (how == 0)
            QTest::keyClick(w.sprVinOpt, Qt::Key_Escape);
        else
            QTest::mouseClick(w.btnClose, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << how;
    }
}
