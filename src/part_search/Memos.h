#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace platform {
class Database;
}

namespace part_search {

// The longest memo: a line break counts as two characters (it is stored as CR LF).
constexpr int kMemoMaxLength = 100;

// Whose memos: one part number, or one callout of one illustration page of a catalogue.
struct MemoKey {
    bool callout = false;
    QString partNo;    // part mode
    QString catalogNo; // callout mode: catalogue, group, page and the callout's hotspot key
    QString groupNo;
    int page = 0;
    QString calloutKey;

    static MemoKey part(const QString& partNo) { return {false, partNo, {}, {}, 0, {}}; }
    static MemoKey ofCallout(const QString& catalogNo, const QString& groupNo, int page, const QString& key) {
        return {true, {}, catalogNo, groupNo, page, key};
    }
    // False while a part of the key is missing: nothing is stored under such a key.
    bool complete() const;
};

// One stored memo: date "YYYYMMDD", text as stored (CR LF line breaks, no single quotes) and its
// position among the memos of its key.
struct StoredMemo {
    QString date;
    QString memo;
    int seq = 0;
};

// The text as it is stored: single quotes become grave accents, line breaks become CR LF.
QString StoredMemoText(const QString& typed);
// The text as the memo box shows it (line breaks as LF).
QString MemoBoxText(const QString& stored);
// The length the limit counts: a line break as two characters.
int MemoLength(const QString& typed);
// The local date of today as "YYYYMMDD".
QString TodayText();

// The memos of the key ordered by their position.
std::vector<StoredMemo> ListMemos(platform::Database& db, const MemoKey& key);
// True when the key has at least one memo.
bool HasMemos(platform::Database& db, const MemoKey& key);
// Replaces every memo of the key by `memos` in their order, numbered 1 to n (their own numbers
// are ignored), in one transaction: when a row is refused, nothing changes. Raises DbError.
void ReplaceMemos(platform::Database& db, const MemoKey& key, const std::vector<StoredMemo>& memos);
// Sets text and date of the memo at position seq.
void UpdateMemo(platform::Database& db, const MemoKey& key, int seq, const QString& storedText,
                const QString& date);
// Deletes the memo at position seq and closes the gap, in one transaction.
void DeleteMemo(platform::Database& db, const MemoKey& key, int seq);

} // namespace part_search

namespace part_search {

// ---- the memo manager's searches ----

// A row of the part memo list and of the callout memo list, as stored.
struct PartMemoRow {
    QString date, partNo;
    int seq = 0;
    QString memo;
};
struct CalloutMemoRow {
    QString date, catalogNo, groupNo;
    int page = 0;
    QString callout;
    int seq = 0;
    QString memo;
};

// Which rows a search asks for: a condition with bound parameters (empty: every row).
struct MemoFilter {
    QString where;
    std::vector<QVariant> params;
};

// The LIKE pattern of a typed text: the text anywhere, its "*" any run of characters; "%", "_"
// and "\" match themselves (escaped with "\").
QString ContainsPattern(const QString& typed);
// Dates compared as text, both ends included.
MemoFilter DateFilter(bool callout, const QString& from, const QString& to);
// The memo text search: the text as the store writes it (a single quote as a grave accent).
MemoFilter MemoTextFilter(bool callout, const QString& text);
MemoFilter PartNoFilter(const QString& text);
// The callout search: catalogue text and the group number (byKey false) or callout key text; an
// empty (blank) text sets no condition.
MemoFilter CalloutFilter(const QString& catalogText, const QString& findText, bool byKey);

std::vector<PartMemoRow> FindPartMemos(platform::Database& db, const MemoFilter& filter);
std::vector<CalloutMemoRow> FindCalloutMemos(platform::Database& db, const MemoFilter& filter);
// Deletes the memos in one transaction, the numbers of the others unchanged. Raises DbError.
void DeletePartMemos(platform::Database& db, const std::vector<PartMemoRow>& rows);
void DeleteCalloutMemos(platform::Database& db, const std::vector<CalloutMemoRow>& rows);
// The catalogues that carry callout memos: (car name, catalogue number) ordered by car name.
std::vector<std::pair<QString, QString>> MemoCatalogues(platform::Database& user,
                                                        platform::Database& catalog);

} // namespace part_search
