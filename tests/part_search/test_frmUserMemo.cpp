// The memo editor on the offscreen platform and its stored memos: add, update and delete with the
// numbering kept dense, dates, quotes, the length limit with line breaks, an insert the database
// refuses (nothing is lost), and the presence reported back however the window closes.

#include "../core_windows/test_frmWindows.h"

#include "core/SharedMaps.h"
#include "part_search/Memos.h"
#include "part_search/frmUserMemo.h"
#include "platform/Database.h"
#include "platform/widgets/Grid.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace part_search;
using frmtest::ModalWindows;

namespace {

// Drives the memo editor through its own widgets and checks the rows left in the user database.
// The key decides the table: kPart goes to PARTMEMO by part number, kCallout to GRMEMO by
// catalogue, group, page and callout key. Rows are seeded before open(), which returns with the
// window still up; the test then types, clicks and compares stored() with the expected strings.
// Whether memos remain comes back through the callback that fills reported.
const MemoKey kPart = MemoKey::part(QStringLiteral("281132B000"));
const MemoKey kCallout =
    MemoKey::ofCallout(QStringLiteral("B200"), QStringLiteral("281"), 2, QStringLiteral("28113"));

// The callback given to EditMemos captures this object and runs when the window closes, long after
// open() has returned, so the Editor must outlive the window. reported stays empty until the first
// report, which keeps "no report" apart from "reported false".
struct Editor : frmtest::StartedApp {
    ModalWindows modal;
    std::optional<bool> reported;
    int reports = 0;

    // Returns the window opened last, or null when none was opened or it is of another class.
    // Callers assert on the result before they use it.
    frmUserMemo* open(const MemoKey& key) {
        EditMemos(s, nullptr, key, [this](bool has) {
            reported = has;
            ++reports;
        });
        if (modal.opened().isEmpty()) return nullptr;
        auto* d = qobject_cast<frmUserMemo*>(modal.opened().back().data());
        // Pins the date that Add and Update stamp, so that expected rows do not depend on the day
        // of the run.
        if (d) d->today = [] { return QStringLiteral("20261231"); };
        return d;
    }
    platform::Database& db() { return s.userDb(); }
    // "seq:date:memo" of the stored memos of the key in their order.
    QStringList stored(const MemoKey& key) {
        QStringList rows;
        // The order is taken as ListMemos gives it, so a comparison checks the order as well as
        // the numbers. Date and memo go in by a single arg call, because a chained call would
        // replace a %3 that is part of the memo text.
        for (const StoredMemo& m : ListMemos(db(), key))
            rows << QStringLiteral("%1:%2:%3").arg(m.seq).arg(m.date, m.memo);
        return rows;
    }
    // Writes straight to the table, past the editor, so that a test can set up numbering with
    // gaps.
    void seed(const MemoKey& key, const QList<std::tuple<int, const char*, const char*>>& memos) {
        for (const auto& [seq, date, memo] : memos) {
            if (key.callout)
                db().execute(
                    "INSERT INTO GRMEMO (GMBPNO, GMGRNO, GMILPG, GMPNCD, GMSEQ, GMDATE, GMMEMO) VALUES "
                    "(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                    {key.catalogNo, key.groupNo, key.page, key.calloutKey, seq, date, memo});
            else
                db().execute("INSERT INTO PARTMEMO (PMPTNO, PMSEQ, PMDATE, PMMEMO) VALUES (?1, ?2, ?3, ?4)",
                             {key.partNo, seq, date, memo});
        }
    }
    // Sends key events instead of setting the text, so that what the box does on typing, such as
    // refusing characters over the limit, takes part.
    static void typeMemo(frmUserMemo* d, const QString& text) {
        d->txtMemo->clear();
        QTest::keyClicks(d->txtMemo, text);
    }
    // Rows count from 1. The click handler is called directly, after the row is selected, and it
    // is what brings the memo into the box.
    static void selectRow(frmUserMemo* d, int row) {
        d->sprUMemo->setRowSelected(row, true);
        d->sprUMemo_Click(2, row);
    }
};

} // namespace

TEST(frmUserMemo, AddRewritesTheKeyDenseWithOlderDatesKept) {
    for (const MemoKey& key : {kPart, kCallout}) {
        Editor e;
        // The numbers 1, 3, 4 have a gap. Add has to write them back as 1, 2, 3 with their own
        // dates and put the new memo at 4 with the pinned date.
        e.seed(key, {{1, "20240101", "first"}, {3, "20250202", "second"}, {4, "20250303", "third"}});
        frmUserMemo* d = e.open(key);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->sprUMemo->maxRows(), 3);
        // The apostrophe is stored and shown in the grid as a grave accent.
        Editor::typeMemo(d, "it's new");
        frmtest::click(d->btnAdd);
        EXPECT_EQ(e.stored(key), QStringList({"1:20240101:first", "2:20250202:second", "3:20250303:third",
                                              "4:20261231:it`s new"}))
            << key.callout;
        EXPECT_EQ(d->sprUMemo->cellText(2, 4), "it`s new");
        EXPECT_TRUE(d->txtMemo->toPlainText().isEmpty());
        // a later Add keeps the grave accent
        Editor::typeMemo(d, "fifth");
        frmtest::click(d->btnAdd);
        EXPECT_EQ(e.stored(key).at(3), "4:20261231:it`s new");
        EXPECT_EQ(e.stored(key).size(), 5);
    }
}

TEST(frmUserMemo, BlankBoxAddsNothingAndUpdateStoresEvenEmpty) {
    Editor e;
    e.seed(kPart, {{1, "20200101", "old"}, {2, "20200202", "other"}});
    frmUserMemo* d = e.open(kPart);
    ASSERT_NE(d, nullptr);
    // Blanks alone count as no memo. The box is not cleared either, while an Add that stores
    // something empties it.
    Editor::typeMemo(d, "   ");
    frmtest::click(d->btnAdd);
    EXPECT_EQ(d->txtMemo->toPlainText(), "   ");
    EXPECT_EQ(e.stored(kPart).size(), 2);

    Editor::selectRow(d, 1);
    EXPECT_EQ(d->txtMemo->toPlainText(), "old");
    // Update changes the memo and its date, 20200101 to 20261231, and leaves the number and the
    // other row alone.
    Editor::typeMemo(d, "changed 'x'");
    frmtest::click(d->btnUpdate);
    EXPECT_EQ(e.stored(kPart), QStringList({"1:20261231:changed `x`", "2:20200202:other"}));
    EXPECT_EQ(d->txtMemo->toPlainText(), "changed 'x'"); // the box keeps its text

    Editor::selectRow(d, 2);
    // Unlike Add, Update takes an empty box: the row stays, with an empty memo and the new date.
    d->txtMemo->clear();
    frmtest::click(d->btnUpdate);
    EXPECT_EQ(e.stored(kPart), QStringList({"1:20261231:changed `x`", "2:20261231:"}));
}

TEST(frmUserMemo, DeleteClosesTheGap) {
    Editor e;
    // With the second memo gone, c, d and e move from 3, 4, 5 to 2, 3, 4 and keep their dates.
    e.seed(kCallout, {{1, "20200101", "a"},
                      {2, "20200101", "b"},
                      {3, "20200101", "c"},
                      {4, "20200101", "d"},
                      {5, "20200101", "e"}});
    // another callout of the page keeps its memos
    const MemoKey other = MemoKey::ofCallout("B200", "281", 2, "28114");
    // This key differs in the callout key only, and its single memo has number 2. Renumbering that
    // reached beyond the edited key would turn it into 1.
    e.seed(other, {{2, "20200101", "x"}});
    frmUserMemo* d = e.open(kCallout);
    ASSERT_NE(d, nullptr);
    frmtest::click(d->btnDel); // nothing selected: nothing deleted
    EXPECT_EQ(e.stored(kCallout).size(), 5);
    Editor::selectRow(d, 2);
    frmtest::click(d->btnDel);
    EXPECT_EQ(e.stored(kCallout),
              QStringList({"1:20200101:a", "2:20200101:c", "3:20200101:d", "4:20200101:e"}));
    EXPECT_EQ(d->sprUMemo->maxRows(), 4);
    EXPECT_EQ(e.stored(other), QStringList({"2:20200101:x"}));
}

TEST(frmUserMemo, ARefusedInsertLosesNothing) {
    Editor e;
    e.seed(kPart, {{1, "20200101", "keep me"}, {2, "20200202", "and me"}});
    // The trigger refuses the new memo only, so the older rows can be written back before the
    // failure. In SQLite, ABORT undoes just the failing statement; the earlier ones are undone
    // only when the surrounding transaction is rolled back.
    e.db().executeScript("CREATE TRIGGER refuse BEFORE INSERT ON PARTMEMO WHEN NEW.PMMEMO = 'boom' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    frmUserMemo* d = e.open(kPart);
    ASSERT_NE(d, nullptr);
    Editor::typeMemo(d, "boom");
    frmtest::click(d->btnAdd);
    EXPECT_EQ(e.stored(kPart), QStringList({"1:20200101:keep me", "2:20200202:and me"}));
    EXPECT_EQ(d->sprUMemo->maxRows(), 2);
    EXPECT_EQ(d->txtMemo->toPlainText(), "boom"); // the typed text stays for another try
    const QStringList shown = frmtest::messages();
    // Ends the test when there is no message, since front() must not be called on an empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("refused")) << shown.front().toStdString();
}

TEST(frmUserMemo, ARewriteRefusedHalfWayLosesNothing) {
    Editor e;
    e.seed(kPart, {{1, "20200101", "keep me"}, {2, "20200202", "and me"}});
    // the second of the three rows the rewrite writes back is refused, after the first went in
    e.db().executeScript("CREATE TRIGGER refuse BEFORE INSERT ON PARTMEMO WHEN NEW.PMSEQ = 2 "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    frmUserMemo* d = e.open(kPart);
    ASSERT_NE(d, nullptr);
    Editor::typeMemo(d, "new");
    frmtest::click(d->btnAdd);
    EXPECT_EQ(e.stored(kPart), QStringList({"1:20200101:keep me", "2:20200202:and me"}));
    EXPECT_EQ(d->sprUMemo->maxRows(), 2);
    EXPECT_EQ(d->txtMemo->toPlainText(), "new");
    EXPECT_EQ(frmtest::messages().size(), 1);
}

TEST(frmUserMemo, LengthLimitCountsLineBreaksAsTwo) {
    struct Case {
        QString typed;
        int kept; // characters of the box after typing
    };
    // The limit counts a break as two, the box holds it as one. 98 letters and a break are 99
    // characters in the box but 100 towards the limit, so a further b is refused. 99 letters and a
    // break would count 101, so the break is refused and 99 remain.
    const Case cases[] = {
        {QString(100, 'a'), 100},       {QString(101, 'a'), 100}, {QString(98, 'a') + "\n", 99}, // 98 + 2
        {QString(98, 'a') + "\nb", 99}, // the character after the break is refused
        {QString(99, 'a') + "\n", 99},  // the break does not fit
    };
    Editor e;
    frmUserMemo* d = e.open(kPart);
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        d->txtMemo->clear();
        for (QChar ch : c.typed) {
            if (ch == '\n')
                QTest::keyClick(d->txtMemo, Qt::Key_Return);
            else
                QTest::keyClicks(d->txtMemo, QString(ch));
        }
        EXPECT_EQ(d->txtMemo->toPlainText().size(), c.kept) << c.typed.size();
        EXPECT_LE(MemoLength(d->txtMemo->toPlainText()), kMemoMaxLength);
    }
    // a line break is stored as CR LF and comes back as one
    Editor::typeMemo(d, "two");
    QTest::keyClick(d->txtMemo, Qt::Key_Return);
    QTest::keyClicks(d->txtMemo, "lines");
    frmtest::click(d->btnAdd);
    EXPECT_EQ(e.stored(kPart), QStringList({"1:20261231:two\r\nlines"}));
    Editor::selectRow(d, 1);
    EXPECT_EQ(d->txtMemo->toPlainText(), "two\nlines");
}

TEST(frmUserMemo, ButtonsFollowTheList) {
    Editor e;
    frmUserMemo* d = e.open(kPart);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->btnUpdate->isEnabled());
    EXPECT_FALSE(d->btnDel->isEnabled());
    Editor::typeMemo(d, "x");
    EXPECT_FALSE(d->btnUpdate->isEnabled()); // typing enables Update only beside a memo
    frmtest::click(d->btnAdd);
    EXPECT_TRUE(d->btnUpdate->isEnabled());
    EXPECT_TRUE(d->btnDel->isEnabled());
    EXPECT_TRUE(d->btnAdd->isEnabled());
}

TEST(frmUserMemo, PresenceIsReportedOnCloseAndOnEsc) {
    enum class End { Close, Esc };
    struct Case {
        MemoKey key;
        bool seeded;
        bool add;
        bool deleteFirst;
        End end;
        bool expected;
    };
    // In each case the presence at the end is the opposite of the one at the start, so reporting
    // the state found on opening would fail.
    const Case cases[] = {
        {kPart, false, true, false, End::Close, true},    {kPart, false, true, false, End::Esc, true},
        {kPart, true, false, true, End::Close, false},    {kPart, true, false, true, End::Esc, false},
        {kCallout, false, true, false, End::Close, true}, {kCallout, false, true, false, End::Esc, true},
        {kCallout, true, false, true, End::Close, false}, {kCallout, true, false, true, End::Esc, false},
    };
    for (const Case& c : cases) {
        Editor e;
        const QString mapKey =
            core::groupMemoKey(c.key.catalogNo, c.key.groupNo, c.key.page, c.key.calloutKey);
        if (c.seeded) {
            e.seed(c.key, {{1, "20200101", "only"}});
            // Both maps are marked whatever the key; the check below reads only the one that
            // belongs to it.
            e.s.partMemoMap.insert(c.key.partNo, "O");
            e.s.groupMemoMap.insert(mapKey, "O");
        }
        frmUserMemo* d = e.open(c.key);
        ASSERT_NE(d, nullptr);
        if (c.add) {
            Editor::typeMemo(d, "new");
            frmtest::click(d->btnAdd);
        }
        if (c.deleteFirst) {
            Editor::selectRow(d, 1);
            frmtest::click(d->btnDel);
        }
        if (c.end == End::Close)
            frmtest::click(d->btnClose);
        else
            QTest::keyClick(d, Qt::Key_Escape);
        ModalWindows::settle();
        EXPECT_EQ(e.reports, 1);
        // An empty optional must not be dereferenced, so a missing report ends the test here.
        ASSERT_TRUE(e.reported.has_value());
        EXPECT_EQ(*e.reported, c.expected) << c.key.callout << " " << int(c.end);
        // Absence looks different in the two maps: the group map must have no entry, while for the
        // part map anything but "O" will do.
        if (c.key.callout)
            EXPECT_EQ(e.s.groupMemoMap.contains(mapKey), c.expected);
        else
            EXPECT_EQ(e.s.partMemoMap.value(c.key.partNo) == "O", c.expected);
        EXPECT_EQ(HasMemos(e.db(), c.key), c.expected);
    }
}

TEST(frmUserMemo, IncompleteKeyStoresNothing) {
    Editor e;
    frmUserMemo* d = e.open(MemoKey::ofCallout("B200", "", 2, "28113"));
    ASSERT_NE(d, nullptr);
    Editor::typeMemo(d, "lost?");
    frmtest::click(d->btnAdd);
    // Counts the whole table, so a row stored under any other key would show up too.
    EXPECT_EQ(e.db().scalar("SELECT COUNT(*) FROM GRMEMO").toInt(), 0);
    EXPECT_TRUE(d->txtMemo->toPlainText().isEmpty());
}
