/*
 * Tests the way from a unit group to its group page: the rows are read under the match mode, one
 * row opens its page at once, several go through the chooser, and none opens nothing. The mode
 * lives in the application state, so a test that needs ALL sets it before the call. Dialogs run
 * through a replaceable modal runner, which lets a test press the chooser's buttons without
 * blocking. The last two tests build the chooser directly.
 */
#include "GroupsTestSupport.h"
#include "groups/GroupOpener.h"
#include "groups/frmSelectGr.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "ui/ModalDialog.h"
#include "ui/imgButton.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using groups::GroupPageOpen;
using groups::GroupRow;

namespace {

QStringList groupsOf(const std::vector<GroupRow>& rows) {
    QStringList out;
    for (const GroupRow& r : rows)
        out << r.group;
    return out;
}

// Runs modal dialogs without their own loop: the test's action drives the dialog, then the
// runner returns its result.
struct ModalDriver {
    // The action is copied into the runner, but what it captured by reference is not, so those
    // locals must be declared before the driver.
    explicit ModalDriver(std::function<void(QDialog&)> action) {
        ui::SetModalRunner([action](QDialog& d) {
            d.show();
            ++shown();
            action(d);
            return d.result();
        });
    }
    // The runner is global and would otherwise outlive the test's locals that the action refers
    // to.
    ~ModalDriver() { ui::SetModalRunner({}); }
    static int& shown() {
        // Shared by all drivers of the process and never reset, so a test compares it with a value
        // taken earlier.
        static int n = 0;
        return n;
    }
};

} // namespace

TEST(GroupOpener, OffersTheGroupRowsOfTheMatchMode) {
    struct Case {
        const char* what;
        const char* mode;
        const char* unitGroup;
        QStringList expected;
    } cases[] = {
        {"ON leaves out other attribute codes 1 and 5", "ON", "115", {"11510"}},
        {"an empty mode counts as ON", "", "115", {"11510"}},
        {"ALL lists every row", "ALL", "115", {"11510", "11520", "11530"}},
        {"another drive type does not fit in ON", "ON", "120", {}},
        {"but is listed in ALL", "ALL", "120", {"12010"}},
        {"another group type is never offered", "ALL", "150", {}},
        {"another region is never offered", "ALL", "160", {}},
        {"a unit group without rows", "ALL", "125", {}},
    };
    for (const Case& c : cases) {
        grouptest::Catalogue cat;
        cat.s.g_UGrMatchMode = c.mode;
        QStringList got = groupsOf(groups::UnitGroupRows(cat.s, c.unitGroup));
        got.sort();
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(GroupOpener, TheLastAttributeCodeCountsAsTheFirstDoes) {
    grouptest::Catalogue cat;
    // GDUC10 is compared with index 10 of the vehicle's codes. With A10 set, row 11550 fits and
    // 11540, holding X10, is left out of ON, while ALL lists both.
    cat.s.car.i_VinUCC[10] = "A10";
    cat.s.g_DbPC->execute("INSERT INTO MDBGDSPF (GDUGNO, GDGRNO, GDUC10) VALUES ('115', '11540', 'X10')");
    cat.s.g_DbPC->execute("INSERT INTO MDBGDSPF (GDUGNO, GDGRNO, GDUC10) VALUES ('115', '11550', 'A10')");
    cat.s.g_DbPC->execute("INSERT INTO MDBGNMPF (GNUGNO, GNGRNO, GNGRTY, GNREG1, GNLGEG) VALUES "
                          "('', '11540', 'S1', 'GEN', 'Seat D'), ('', '11550', 'S1', 'GEN', 'Seat E')");
    for (const auto& [mode, expected] : {std::pair{"ON", QStringList{"11510", "11550"}},
                                         {"ALL", QStringList{"11510", "11520", "11530", "11540", "11550"}}}) {
        cat.s.g_UGrMatchMode = mode;
        QStringList got = groupsOf(groups::UnitGroupRows(cat.s, "115"));
        got.sort();
        EXPECT_EQ(got, expected) << mode;
    }
}

TEST(GroupOpener, ConditionTextAndCaption) {
    grouptest::Catalogue cat;
    cat.s.g_UGrMatchMode = "ALL";
    const auto rows = groups::UnitGroupRows(cat.s, "115");
    ASSERT_EQ(rows.size(), 3u);
    for (const GroupRow& r : rows) {
        // The texts of the attribute codes are joined by " >", and the option texts come last in
        // one pair of brackets, separated by commas.
        if (r.group == "11510") {
            EXPECT_EQ(r.condition, "2WD >Engine A >[Sunroof,Navi]");
            EXPECT_EQ(groups::PageCaption(r), "11510 : Seat A(2WD >Engine A >[Sunroof,Navi])");
            EXPECT_TRUE(r.fits);
        } else {
            EXPECT_EQ(r.condition, "") << "codes without texts";
            EXPECT_EQ(groups::PageCaption(r), r.group + " : " + r.name) << "no parentheses";
            EXPECT_FALSE(r.fits) << r.group.toStdString();
        }
    }
    std::array<QString, 12> codes;
    // Empty options and NOPE, which has no text, are skipped without leaving a comma, so only OP2
    // remains as Navi. With all codes empty there is no leading separator either.
    std::array<QString, 5> options = {"OP2", "", "NOPE", "", ""};
    EXPECT_EQ(groups::ConditionText(cat.s, codes, options), "[Navi]");
}

TEST(GroupOpener, AQuoteInAComparedValueIsFoundLiterally) {
    grouptest::Catalogue cat;
    // The doubled quote is SQL escaping and stores D'1, the same value the vehicle gets below.
    // Were the quote to end the literal in the query, the row would not be found.
    cat.s.g_DbPC->execute("UPDATE MDBGDSPF SET GDUCDT = 'D''1' WHERE GDGRNO = '11510'");
    cat.s.car.i_DT = "D'1";
    EXPECT_EQ(groupsOf(groups::UnitGroupRows(cat.s, "115")), QStringList{"11510"});
}

TEST(GroupOpener, OneRowOpensThePageAtOnce) {
    for (const char* mode : {"ON", "ALL"}) {
        grouptest::Catalogue cat;
        cat.s.g_UGrMatchMode = mode;
        std::vector<GroupPageOpen> opened;
        const int before = ModalDriver::shown();
        // The empty action keeps an unexpected chooser from blocking the test; the count taken
        // before would then differ.
        ModalDriver driver([](QDialog&) {});
        EXPECT_TRUE(
            groups::OpenUGr(cat.s, nullptr, "110", [&](const GroupPageOpen& p) { opened.push_back(p); }));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].group, "11010");
        EXPECT_EQ(opened[0].caption, "11010 : Engine");
        EXPECT_FALSE(opened[0].chosen);
        EXPECT_EQ(ModalDriver::shown(), before) << "no chooser";
    }
    // one row that does not fit opens all the same
    grouptest::Catalogue cat;
    // In ON the only row of 120 would be dropped; ALL keeps it, and a single row skips the chooser
    // whether or not it fits.
    cat.s.g_UGrMatchMode = "ALL";
    int opened = 0;
    EXPECT_TRUE(groups::OpenUGr(cat.s, nullptr, "120", [&](const GroupPageOpen&) { ++opened; }));
    EXPECT_EQ(opened, 1);
}

TEST(GroupOpener, NoRowOpensNothing) {
    grouptest::Catalogue cat;
    int opened = 0;
    // The mode is not switched to ALL here, so the unfitting row of 120 is left out.
    EXPECT_FALSE(groups::OpenUGr(cat.s, nullptr, "120", [&](const GroupPageOpen&) { ++opened; }));
    EXPECT_FALSE(groups::OpenUGr(cat.s, nullptr, "999", [&](const GroupPageOpen&) { ++opened; }));
    EXPECT_EQ(opened, 0);
}

TEST(GroupOpener, SeveralRowsGoThroughTheChooser) {
    grouptest::Catalogue cat;
    cat.s.g_UGrMatchMode = "ALL";
    std::vector<GroupPageOpen> opened;
    QStringList listed;
    int preselected = -1;
    ModalDriver driver([&](QDialog& d) {
        auto& chooser = static_cast<groups::frmSelectGr&>(d);
        // Grid rows count from 1, as row 0 holds the headings.
        for (int row = 1; row <= chooser.sprGrList->maxRows(); ++row)
            listed << chooser.sprGrList->cellText(1, row);
        const QList<int> selected = chooser.sprGrList->selectedRows();
        preselected = selected.isEmpty() ? 0 : selected.front();
        // The chooser comes up with the fitting row selected, so the selection must be cleared to
        // reach the case of OK without one.
        chooser.sprGrList->clearSelection();
        QTest::mouseClick(chooser.btnOK, Qt::LeftButton); // nothing selected: the chooser stays
        EXPECT_TRUE(chooser.isVisible());
        const int last = chooser.sprGrList->maxRows();
        chooser.sprGrList->setRowSelected(last, true);
        QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(groups::OpenUGr(cat.s, nullptr, "115", [&](const GroupPageOpen& p) { opened.push_back(p); }));
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[preselected - 1], "11510") << "the fitting row is selected first";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].group, listed.back());
    EXPECT_TRUE(opened[0].chosen);
}

TEST(GroupOpener, CancelInTheChooserOpensNothing) {
    grouptest::Catalogue cat;
    cat.s.g_UGrMatchMode = "ALL";
    int opened = 0;
    ModalDriver driver([](QDialog& d) { static_cast<groups::frmSelectGr&>(d).btnCancel->click(); });
    EXPECT_FALSE(groups::OpenUGr(cat.s, nullptr, "115", [&](const GroupPageOpen&) { ++opened; }));
    EXPECT_EQ(opened, 0);
}

TEST(GroupChooser, ColoursRowsAndSizesToTheGrid) {
    grouptest::Catalogue cat;
    groups::frmSelectGr chooser(cat.s);
    std::vector<GroupRow> rows;
    // Rows with odd i fit, and i = 1 lands in grid row 2, so even grid rows are blue and odd ones
    // red.
    for (int i = 0; i < 6; ++i)
        rows.push_back({QString::number(1000 + i), "Name", "", i % 2 == 1});
    chooser.Fill(rows);
    chooser.setFrmSize();
    ASSERT_EQ(chooser.sprGrList->maxRows(), 6);
    for (int row = 1; row <= 6; ++row) {
        chooser.sprGrList->setCol(2);
        chooser.sprGrList->setRow(row);
        EXPECT_EQ(chooser.sprGrList->foreColor(),
                  row % 2 == 0 ? groups::frmSelectGr::kBlue : groups::frmSelectGr::kRed)
            << row;
    }
    const int gridTwips = platform::pixelsToTwips(chooser.sprGrList->height());
    EXPECT_NEAR(platform::pixelsToTwips(chooser.height()), gridTwips + 1560, 15);
    // The button's top lies 960 twips and the form's height 1560 twips past the grid's height,
    // which leaves 600 twips from the button's top to the bottom. The tolerance of 15 twips is one
    // pixel at 96 dpi.
    EXPECT_NEAR(platform::pixelsToTwips(chooser.btnOK->y()), 810 + gridTwips + 150, 15);
    EXPECT_EQ(chooser.btnOK->y(), chooser.btnCancel->y());
    chooser.Form_Activate();
    EXPECT_EQ(chooser.sprGrList->selectedRows(), QList<int>{2}) << "the first blue row";

    // no blue row: nothing is selected
    for (GroupRow& r : rows)
        r.fits = false;
    chooser.Fill(rows);
    // Clears row 2, selected by the activation above, so that a selection found below can only
    // come from the new activation.
    chooser.sprGrList->clearSelection();
    chooser.Form_Activate();
    EXPECT_TRUE(chooser.sprGrList->selectedRows().isEmpty());
}

TEST(GroupChooser, TextsComeFromTheLabels) {
    grouptest::Catalogue cat;
    for (const char* lang : {"EG", "RU"}) {
        cat.s.g_Lang = lang;
        groups::frmSelectGr chooser(cat.s);
        EXPECT_FALSE(chooser.lblSelGrCaption->text().isEmpty()) << lang;
        for (int col = 1; col <= 3; ++col)
            EXPECT_FALSE(chooser.sprGrList->cellText(col, 0).isEmpty()) << lang << col;
        EXPECT_FALSE(chooser.btnOK->toolTip().isEmpty());
        EXPECT_FALSE(chooser.btnCancel->toolTip().isEmpty());
    }
}
