// A PNC job line's candidates: their order, their fit with the current vehicle, the chooser's
// texts; and the conversion of a job into bag lines from the job tab.

#include "../core_windows/test_frmWindows.h"
#include "JobTestSupport.h"

#include "core/Labels.h"
#include "platform/widgets/Grid.h"
#include "shopping/JobToShop.h"
#include "shopping/Jobs.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmShopJob.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace shopping;
using frmtest::ModalWindows;
using shoptest::CatalogLine;
using shoptest::JobState;

namespace {

// One catalogue candidate written as literals. The list in ucc counts from zero while the
// attributes count from one, so {"U1"} sets attribute 1 and a list of seven entries is needed to
// reach attribute 7.
struct Candidate {
    const char *group, *key;
    int count;
    const char *from, *to;
    QStringList options, ucc;
};

// The fit of each candidate in order, as the chooser colours them.
QList<bool> fits(const JobState& j, const std::vector<Candidate>& list) {
    // One state serves the whole list, because the verdict on a candidate also depends on the ones
    // before it. With a fresh state per candidate the counts 3, 3, 2 would come out as three fits
    // instead of true, true, false.
    PncMatchState state;
    QList<bool> out;
    for (const Candidate& c : list) {
        PncCandidate p;
        p.groupNo = c.group;
        p.key1 = c.key;
        p.pnc = "X";
        p.optionCount = c.count;
        p.validFrom = c.from;
        p.validTo = c.to;
        p.options = c.options;
        for (int i = 0; i < c.ucc.size(); ++i)
            p.ucc[size_t(i + 1)] = c.ucc[i];
        out << MatchPncCandidate(j.s, p, state);
    }
    return out;
}

} // namespace

TEST(PncCandidates, FitWithTheCurrentVehicle) {
    struct Case {
        const char* name;
        bool vin;
        std::vector<Candidate> candidates;
        QList<bool> expected;
    };
    // ucc7 fills six blanks so that "Z7" lands on attribute 7. The vehicle holds "U7" there, so
    // the case would turn false as soon as that attribute were compared.
    const QStringList ucc1{"U1"}, uccOther{"ZZ"}, ucc7{"", "", "", "", "", "", "Z7"};
    // The period includes its first day and excludes its last: for production day 20200615 a start
    // on that day fits and an end on that day does not. In the case that carries over groups, the
    // third candidate has nothing against it but its count, 3, after the 5 of group A and the 4 of
    // group B, and it is refused. With a new key the 2 after a 3 fits again.
    const Case cases[] = {
        {"end date on the production day", true, {{"G", "1", 0, "", "20200615", {}, {}}}, {false}},
        {"start date on the production day", true, {{"G", "1", 0, "20200615", "", {}, {}}}, {true}},
        {"attribute 7 is never compared", true, {{"G", "1", 0, "", "", {}, ucc7}}, {true}},
        {"another attribute code", true, {{"G", "1", 0, "", "", {}, uccOther}}, {false}},
        {"the vehicle's attribute code", true, {{"G", "1", 0, "", "", {}, ucc1}}, {true}},
        {"+code missing", true, {{"G", "1", 0, "", "", {"+C"}, {}}}, {false}},
        {"-code present", true, {{"G", "1", 0, "", "", {"-A"}, {}}}, {false}},
        {"code present, -code absent", true, {{"G", "1", 0, "", "", {"A", "-C", "+B"}, {}}}, {true}},
        {"option counts 3, 3, 2",
         true,
         {{"G", "1", 3, "", "", {}, {}}, {"G", "1", 3, "", "", {}, {}}, {"G", "1", 2, "", "", {}, {}}},
         {true, true, false}},
        {"the count carries over groups",
         true,
         {{"A", "1", 5, "", "", {}, {}}, {"B", "1", 4, "", "", {}, uccOther}, {"B", "1", 3, "", "", {}, {}}},
         {true, false, false}},
        {"another key starts afresh",
         true,
         {{"G", "1", 3, "", "", {}, {}}, {"G", "2", 2, "", "", {}, {}}},
         {true, true}},
        {"by model: dates, options and counts are not tested",
         false,
         {{"G", "1", 3, "", "20200615", {"+C"}, {}},
          {"G", "1", 1, "", "", {}, {}},
          {"G", "1", 0, "", "", {}, uccOther}},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        JobState j;
        // With a VIN the vehicle has the options A and B and a production date. Without one it is
        // chosen by model, and the attribute codes are the only thing that can still refuse a
        // candidate.
        if (c.vin)
            j.vehicle("KMHVIN00000000001", "*A*B*", "20200615");
        else
            j.vehicle();
        // Set for both kinds of vehicle, since the last case expects "ZZ" to be refused against
        // "U1" even when the choice was made by model.
        j.s.car.i_VinUCC[1] = "U1";
        j.s.car.i_VinUCC[7] = "U7";
        EXPECT_EQ(fits(j, c.candidates), c.expected) << c.name;
    }
}

TEST(PncCandidates, OrderByGroupKeyAndOptionCount) {
    for (const char* kind : {"K", "P"}) {
        JobState j;
        j.vehicle();
        j.s.car.i_PKGb = kind;
        // The lines go in out of order, group G2 first and the lower option count before the
        // higher, so that the order of insertion cannot pass for the sorted one. The line of PNC
        // "Y" has the highest count of all and must still stay out of the list.
        j.catalogLine({"G2", "1", "X", "P-G2", "", 0});
        j.catalogLine({"G1", "10", "X", "P-10", "", 1});
        j.catalogLine({"G1", "9", "X", "P-9a", "", 1});
        j.catalogLine({"G1", "9", "X", "P-9b", "", 4});
        j.catalogLine({"G1", "9", "Y", "other PNC", "", 9});
        QStringList order;
        for (const PncCandidate& c : ReadPncCandidates(j.s, "X"))
            order << c.partNo;
        // Right-aligned, " 9" sorts before "10"; as plain text "10" sorts before "9". Within key 9
        // the higher option count comes first in both kinds, so P-9b with 4 precedes P-9a with 1.
        const QStringList expected = QString(kind) == "K" ? QStringList{"P-9b", "P-9a", "P-10", "P-G2"}
                                                          : QStringList{"P-10", "P-9b", "P-9a", "P-G2"};
        EXPECT_EQ(order, expected) << kind << ": keys right-aligned unless the kind is P";
    }
    JobState none;
    EXPECT_TRUE(ReadPncCandidates(none.s, "X").empty()) << "no vehicle, no candidates";
}

TEST(PncCandidates, ChooserTexts) {
    JobState j;
    j.vehicle();
    // The name of an attribute is looked up under "SD", its number in two digits and its code:
    // attribute 1 with "U1" gives "SD01U1". An option is looked up under its code followed by
    // "S1", a leading minus included.
    j.s.uccNameMap.insert("SD01U1", "1.6 L");
    j.s.uccNameMap.insert("SD03AT", "Automatic");
    j.s.optionNameMap.insert("ABSS1", "ABS");
    j.s.optionNameMap.insert("-SRS1", "no sunroof");
    PncCandidate c;
    c.ucc[1] = "U1";
    c.ucc[3] = "AT";
    c.options = {"ABS", "", "-SR", "XX"};
    // Attributes without a code are left out, here number 2. Among the options the empty one is
    // dropped, while "XX", which has no name, still takes its place as an empty text; hence the
    // comma before the closing bracket.
    EXPECT_EQ(CandidateSpecText(j.s, c), "1.6 L >Automatic >[ABS,no sunroof,]");
    c.validFrom = "20200101";
    // A missing end date is filled with eight blanks, which keeps the text at the same width as a
    // full period.
    EXPECT_EQ(CandidatePeriodText(c), "20200101-        ");
    // A stored quantity is shown as a plain number, "02" as "2". One that is no number, or is
    // empty, counts as 1.
    for (const auto& [stored, shown] :
         std::vector<std::pair<QString, QString>>{{"02", "2"}, {"AR", "1"}, {"", "1"}}) {
        c.catalogQuantity = stored;
        EXPECT_EQ(CandidateQuantityText(c), shown) << qPrintable(stored);
    }
}

namespace {

// The shopping window on its job tab, with the chooser answered by a test's own hand.
struct JobWindow : JobState {
    ModalWindows modal;
    // Built by open() and not by the constructor, so that a test can first write the jobs and
    // catalogue lines the window is to show. As a later member it is destroyed before modal and
    // before the state in the base.
    std::unique_ptr<frmShopJob> w;
    std::function<void(frmAddShopPNC&)> choose; // what the user does in a chooser
    int choosers = 0;

    JobWindow() {
        // Stands in for the blocking dialog loop. Each chooser is counted and handed to choose
        // while it exists, and the runner then reports Accepted even if the test pressed Cancel,
        // so what is added has to follow from the chooser's own buttons and not from this result.
        ui::SetModalRunner([this](QDialog& d) {
            if (auto* c = qobject_cast<frmAddShopPNC*>(&d)) {
                ++choosers;
                if (choose) choose(*c);
                return int(QDialog::Accepted);
            }
            // Other dialogs are shown without waiting and count as rejected, so none of them can
            // hold up a test.
            d.show();
            return int(QDialog::Rejected);
        });
    }
    void open() {
        w = std::make_unique<frmShopJob>(s);
        w->SelectJobShop(1);
        w->show();
    }
    QString bag() {
        // The inner query sorts the rows before they are joined, which gives one text to compare,
        // such as "P1:2:B200 P2:6:A100" for part number, quantity and catalogue.
        return value("SELECT group_concat(PARTNO || ':' || QTY || ':' || BPCNO, ' ') FROM "
                     "(SELECT * FROM SHOPLIST ORDER BY PARTNO)");
    }
};

} // namespace

TEST(JobToShop, PartNumberJobWholeOrMarkedLines) {
    JobWindow j;
    j.job("A", kJobModePartNo);
    j.jobLine("A", "P1", "X", 2, "Van", "B200");
    j.jobLine("A", "P2", "Y", 3);
    j.jobLine("A", "", "Z", 1); // no part number: skipped
    j.open();
    EXPECT_EQ(j.w->panJob->lblSelJobCode->text(), "A");
    ASSERT_EQ(j.w->panJob->sprJobList->maxRows(), 3);
    // The lines are marked when the job opens, so taking the mark off row 1 leaves rows 2 and 3.
    // Row 3 has no part number, which leaves P2 alone to be added.
    j.w->panJob->sprJobList->setRowSelected(1, false);
    j.w->panJob->btnJob2ShopSelect_Click();
    EXPECT_EQ(j.bag(), "P2:3:A100") << "only the marked lines";
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("FORM", 37));

    // The answer has to be queued before the click, because the question about P2, already in the
    // bag, comes up while the click is being handled. Yes adds the job's 3 to the 3 in the bag and
    // gives 6; P1 is new and enters with 2.
    platform::Dialogs::queueAnswer(platform::MsgAnswer::Yes);
    j.w->panJob->btnJob2Shop_Click();
    EXPECT_EQ(j.bag(), "P1:2:B200 P2:6:A100") << "the whole job; P2 raised after the question";
}

TEST(JobToShop, ConvertsTheJobOnScreen) {
    JobWindow j;
    j.job("A", kJobModePartNo);
    j.jobLine("A", "P1", "X");
    j.job("B", kJobModePartNo);
    j.jobLine("B", "P2", "X");
    j.open();
    j.w->panJob->sprJobTitle_Click(1, 2);              // B on screen
    j.w->panJob->sprJobTitle->setRowSelected(1, true); // while A's row is the selected one
    // The lines come from the job whose lines are displayed. Were the selected title row used
    // instead, the bag would hold P1.
    j.w->panJob->btnJob2Shop_Click();
    EXPECT_EQ(j.bag(), "P2:1:A100");
}

TEST(JobToShop, PncJobResolvesEachLineForTheVehicle) {
    JobWindow j;
    j.vehicle("KMHVIN00000000001", "*A*", "20200615");
    j.job("F", kJobModePnc);
    // The job quantity of 5 is chosen to differ from both results below, so it would show up if it
    // were carried into the bag for a PNC line.
    j.jobLine("F", "", "ONE", 5);
    j.jobLine("F", "", "TWO", 5);
    j.jobLine("F", "", "NONE", 5);
    // Its period ended in 2010, long before the production day in 2020. A single candidate is
    // taken without a chooser and without regard to its fit.
    j.catalogLine({"G1", "1", "ONE", "P-ONE", "Filter", 0, "", "20100101"}); // does not fit: added anyway
    // Needs option C, which the vehicle lacks, so its row is the one that does not fit. Its
    // catalogue quantity "02" is what the chooser passes on as 2.
    j.catalogLine({"G1", "2", "TWO", "P-RED", "Pump", 0, "", "", {"+C"}, {}, "", "02"});
    j.catalogLine({"G1", "3", "TWO", "P-BLUE", "Pump", 0});
    QList<bool> colours;
    // Plays the user: it notes the fit of both rows, marks the first and confirms. Key 2 sorts
    // before key 3, so row 1 is P-RED.
    j.choose = [&colours](frmAddShopPNC& c) {
        ASSERT_EQ(c.sprPNoList->maxRows(), 2);
        colours << c.rowFits(1) << c.rowFits(2);
        EXPECT_EQ(c.sprPNoList->cellText(6, 1), "TWO");
        c.sprPNoList->setRowSelected(1, true); // a red row is added like a blue one
        c.btnOK_Click();
    };
    j.open();
    j.w->panJob->btnJob2ShopSelect_Click(); // a PNC job converts all its lines with either button
    // One chooser for three lines: ONE has a single candidate, NONE has no candidate and is passed
    // over, and only TWO leaves a choice.
    EXPECT_EQ(j.choosers, 1);
    EXPECT_EQ(colours, (QList<bool>{false, true}));
    EXPECT_EQ(j.bag(), "P-ONE:1:A100 P-RED:2:A100") << "one candidate: quantity 1; the chooser: its own";
    EXPECT_EQ(j.value("SELECT CARNAME || '/' || PNC || '/' || PARTNAME FROM SHOPLIST WHERE PARTNO = 'P-RED'"),
              "Sedan/TWO/Pump");
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("FORM", 37));
}

TEST(JobToShop, NothingAddedIsToldSo) {
    JobWindow j;
    j.vehicle();
    j.job("F", kJobModePnc);
    j.jobLine("F", "", "TWO", 1);
    j.catalogLine({"G1", "2", "TWO", "P-A", "Pump", 0});
    j.catalogLine({"G1", "3", "TWO", "P-B", "Pump", 0});
    j.choose = [](frmAddShopPNC& c) { c.btnCancel_Click(); };
    j.open();
    j.w->panJob->btnJob2Shop_Click();
    EXPECT_EQ(j.choosers, 1);
    EXPECT_EQ(j.bag(), "");
    EXPECT_EQ(frmtest::messages().back(), testsupport::LabelText("SHOPMSG", 8))
        << "a cancelled chooser adds nothing";

    // without lines in the grid neither button does anything
    platform::Dialogs::clearRequests();
    // The earlier requests were cleared first, so an empty message list below proves that this
    // click was silent and not just that nothing new was looked at.
    j.w->panJob->sprJobList->setMaxRows(0);
    j.w->panJob->btnJob2Shop_Click();
    EXPECT_TRUE(frmtest::messages().isEmpty());
}
