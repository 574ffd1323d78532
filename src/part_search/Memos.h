#pragma once

#include <QString>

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
