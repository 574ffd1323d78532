// The job rules: listing, making a job of the bag, deleting, descriptions, the line editor's
// changes and quantities.

#include "JobTestSupport.h"

#include "shopping/Jobs.h"

#include <gtest/gtest.h>

using namespace shopping;
using shoptest::JobState;

namespace {

QStringList codes(const std::vector<JobTitle>& titles) {
    QStringList out;
    // The order of the titles is kept, so a comparison with the result checks the order of the
    // listing as well as its content.
    for (const JobTitle& t : titles)
        out << t.code;
    return out;
}

} // namespace

TEST(Jobs, PncJobsAreListedOnlyWhileAVehicleIsChosen) {
    JobState j;
    // "50%OFF" is inserted last and expected last, although it would come first if the codes were
    // sorted as text.
    j.job("BRAKES", kJobModePartNo, "Front brakes");
    j.job("FILTERS", kJobModePnc, "All filters");
    j.job("50%OFF", kJobModePartNo, "Sale");
    struct Case {
        bool vehicle;
        const char *code, *desc;
        QStringList expected;
    };
    // A filter matches anywhere in the text: "brake" finds "Front brakes" and "0%" finds "50%OFF".
    // The lone "%" is the telling case, because as a wildcard it would list all three jobs and as
    // a plain character it finds one.
    const Case cases[] = {
        {false, "", "", {"BRAKES", "50%OFF"}},
        {true, "", "", {"BRAKES", "FILTERS", "50%OFF"}},
        {true, "fil", "", {"FILTERS"}}, // letter case ignored
        {false, "fil", "", {}},         // a PNC job needs a vehicle, filter or not
        {true, "", "brake", {"BRAKES"}},
        {true, "B*S", "", {"BRAKES"}}, // the user's wildcard
        {true, "0%", "", {"50%OFF"}},  // a typed % is no wildcard
        {true, "%", "", {"50%OFF"}},
        {true, "XYZ", "", {}},
    };
    for (const Case& c : cases) {
        // All cases share one state, so each has to set or clear the vehicle itself. An empty
        // catalogue number is what counts as no vehicle.
        if (c.vehicle)
            j.vehicle();
        else
            j.s.car.i_BPCNo.clear();
        EXPECT_EQ(codes(FindJobTitles(j.s, c.code, c.desc)), c.expected) << c.code << "/" << c.desc;
    }
}

TEST(Jobs, JobFromTheBagInBothModes) {
    JobState j;
    j.line("P1", 2);
    j.line("P2", 2);
    j.line("P3", 5);
    // the lines' part names and PNCs as the bag holds them: P1 and P2 share name and PNC
    j.s.g_DbUser->execute("UPDATE SHOPLIST SET PNC = 'X', PARTNAME = 'Filter' WHERE PARTNO IN ('P1', 'P2')");
    EXPECT_EQ(MakeJobFromShopList(j.s, "  JOB1  ", "  Service  ", kJobModePartNo), NewJobResult::Made);
    EXPECT_EQ(j.value("SELECT JTCODE || '/' || JTDESC || '/' || JTDATE || '/' || JTMODE FROM JOBTITLE"),
              "JOB1/Service/20261231/PART NUMBER")
        << "code and description trimmed";
    EXPECT_EQ(j.jobLines("JCCODE = 'JOB1'"), 3);
    EXPECT_EQ(j.value("SELECT JCBPCNO || '/' || JCCARNM || '/' || JCQTY FROM JOBLIST WHERE JCPTNO = 'P3'"),
              "A100/Sedan/5");

    // By PNC the three bag lines shrink to two: P1 and P2 agree in name, PNC and quantity 2, while
    // P3 has quantity 5. Part number, catalogue and car name are stored empty, as such a line is
    // resolved for a vehicle only when the job is converted.
    EXPECT_EQ(MakeJobFromShopList(j.s, "JOB2", "", kJobModePnc), NewJobResult::Made);
    EXPECT_EQ(j.jobLines("JCCODE = 'JOB2'"), 2) << "one line per distinct name, PNC and quantity";
    EXPECT_EQ(j.jobLines("JCCODE = 'JOB2' AND JCPTNO = '' AND JCBPCNO = '' AND JCCARNM = ''"), 2);

    // The code is trimmed before it is tested, so blanks alone count as empty, and "job1" collides
    // with "JOB1" because letter case is ignored.
    const std::pair<const char*, NewJobResult> refused[] = {
        {"", NewJobResult::EmptyCode}, {"   ", NewJobResult::EmptyCode}, {"job1", NewJobResult::CodeExists}};
    for (const auto& [code, result] : refused) {
        EXPECT_EQ(MakeJobFromShopList(j.s, code, "x", kJobModePartNo), result) << code;
    }
    // Still the two jobs made above: a refused call leaves no title behind.
    EXPECT_EQ(j.s.g_DbUser->scalar("SELECT COUNT(*) FROM JOBTITLE").toInt(), 2);
    EXPECT_EQ(MakeJobFromShopList(j.s, "O'NEIL", "", kJobModePartNo), NewJobResult::Made)
        << "a quote in a code";
}

TEST(Jobs, JobTitleAndLinesAreOneChange) {
    JobState j;
    j.line("P1", 1);
    // The trigger lets the title through and refuses the first line, so the failure falls between
    // the two halves of the change. The error must reach the caller and the title must be taken
    // back.
    j.s.g_DbUser->execute(
        "CREATE TRIGGER full BEFORE INSERT ON JOBLIST BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(MakeJobFromShopList(j.s, "JOB1", "", kJobModePartNo), platform::DbError);
    EXPECT_FALSE(j.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE").isValid()) << "no title without its lines";
}

TEST(Jobs, DeletingJobsAndLines) {
    JobState j;
    j.job("A", kJobModePartNo);
    j.jobLine("A", "P1", "X");
    j.jobLine("A", "P1", "X"); // the same part twice
    j.jobLine("A", "P2", "Y");
    j.job("B", kJobModePnc);
    j.jobLine("B", "", "X");
    j.jobLine("B", "", "");
    j.jobLine("B", "", "");

    // The key is the part number or the PNC, depending on the job's mode. Of the six lines two go
    // here, none with the empty part number and two with the empty PNC, which leaves P2 in A and
    // "X" in B.
    EXPECT_EQ(DeleteJobLines(j.s, "A", kJobModePartNo, {"P1"}), 2) << "every line of the part";
    EXPECT_EQ(DeleteJobLines(j.s, "A", kJobModePartNo, {""}), 0) << "an empty part number deletes nothing";
    EXPECT_EQ(DeleteJobLines(j.s, "B", kJobModePnc, {""}), 2) << "an empty PNC deletes the lines without one";
    EXPECT_EQ(j.jobLines(), 2);

    DeleteJob(j.s, "B");
    EXPECT_EQ(j.jobLines("JCCODE = 'B'"), 0);
    EXPECT_FALSE(j.s.g_DbUser->scalar("SELECT 1 FROM JOBTITLE WHERE JTCODE = 'B'").isValid());
    // Unlike the description given when a job is made from the bag, this one is stored with its
    // blanks.
    SetJobDescription(j.s, "A", "  as typed ");
    EXPECT_EQ(j.value("SELECT JTDESC FROM JOBTITLE WHERE JTCODE = 'A'"), "  as typed ");
}

TEST(Jobs, LineEditorAddsWithSequenceAndEditsEveryLineOfThePart) {
    JobState j;
    j.job("A", kJobModePartNo);
    j.jobLine("A", "P1", "X"); // lines made from the bag have no month
    JobLineEdit add{"A", "", "B200", "Van's", "P9", "28113", "Filter", 4};
    // The sequence runs within a job and a month, so the two calls get 1 and 2. The P1 line has no
    // month and uses up no number.
    AddJobLine(j.s, add);
    AddJobLine(j.s, add);
    EXPECT_EQ(j.value("SELECT group_concat(JCYM || ':' || JCSEQ) FROM JOBLIST WHERE JCPTNO = 'P9'"),
              "202612:1,202612:2");
    // An apostrophe in the car name is stored as a backquote, so a search for the name as typed
    // would not find the line.
    EXPECT_EQ(j.value("SELECT JCCARNM FROM JOBLIST WHERE JCPTNO = 'P9' LIMIT 1"), "Van`s");
    // The month is taken from the state's date. Moving it on to January 2027 makes the next number
    // 1, not 3.
    j.s.today = QDate(2027, 1, 1);
    AddJobLine(j.s, add);
    EXPECT_EQ(GetMaxJobSeq(j.s, "A"), 1) << "a new month starts again";

    // The second value is the part number to look for, the fifth the one to write. All three P9
    // lines change, from both months, and the empty catalogue given here does not overwrite the
    // stored B200.
    JobLineEdit edit{"A", "P9", "", "Sedan", "P8", "999", "Pump", 7};
    EXPECT_EQ(EditJobLines(j.s, edit), 3);
    EXPECT_EQ(j.jobLines("JCPTNO = 'P8' AND JCQTY = 7 AND JCPNC = '999' AND JCBPCNO = 'B200'"), 3)
        << "the catalogue stays";
}

TEST(Jobs, JobQuantitiesAndDates) {
    // Whole numbers from 1 to 32767, the largest signed 16-bit value, are accepted. Everything
    // else gives no value at all, so the caller can tell a refused text from a quantity.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1}, {"32767", 32767}, {"32768", {}}, {"0", {}}, {"", {}}, {"-1", {}}, {"2.5", {}}, {"x", {}}};
    for (const auto& [text, q] : cases)
        EXPECT_EQ(ReadJobQuantity(text), q) << text;
    EXPECT_EQ(JobDateText("20261231"), "2026/12/31");
    // An empty date keeps its slashes, with four, two and two blanks in place of the digits.
    EXPECT_EQ(JobDateText(""), "    /  /  ");
}
