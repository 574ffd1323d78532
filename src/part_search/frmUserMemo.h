#pragma once

#include "part_search/Memos.h"
#include "ui/CaptionlessDialog.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
}
namespace ui {
class imgButton;
}

namespace part_search {

// The memo editor: a small modal dialog listing the dated memos of one part or of one callout of
// an illustration page. Add appends the memo box text as a new memo (today's date, last place),
// Update replaces the selected memo's text and date, Delete removes the selected memo and closes
// the gap in the numbering. Every change is stored at once; a change the database refuses is told
// and the list shows what is stored. However the window closes (Close or Esc), onClosed learns
// whether the key still carries memos, after the memo maps of the state were brought up to date.
class frmUserMemo : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 10980;
    static constexpr int kHeightTwips = 7800;

    frmUserMemo(core::AppState& s, const MemoKey& key, QWidget* parent = nullptr);
    ~frmUserMemo() override;

    // Lists the stored memos of the key.
    void ViewMemos();
    void SetLang() override;
    void SetMemoButtons();

    void btnAdd_Click();
    void btnUpdate_Click();
    void btnDel_Click();
    void btnClose_Click();
    void sprUMemo_Click(int col, int row);

    const MemoKey& key() const { return m_key; }
    // The memos the list shows.
    const std::vector<StoredMemo>& memos() const { return m_memos; }

    // Runs once when the window closes, with the memo presence of the key.
    std::function<void(bool hasMemo)> onClosed;
    // Today as "YYYYMMDD" (tests set a fixed day).
    std::function<QString()> today = TodayText;

    QLabel* lblFormCaption = nullptr;
    ui::imgButton* btnDel = nullptr;
    platform::Grid* sprUMemo = nullptr;
    ui::imgButton* btnAdd = nullptr;
    ui::imgButton* btnUpdate = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    ui::imgButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillList();
    void txtMemo_Change();
    void reportPresence();
    void showDbError(const QString& text);

    core::AppState& m_s;
    MemoKey m_key;
    std::vector<StoredMemo> m_memos;
    QString m_acceptedText; // the memo box text within the limit
    bool m_reported = false;
};

// Opens the memo editor modally on a key (owned by `owner`); onClosed gets the memo presence when
// it closes. A key of a catalogue page's callout names the current catalogue.
void EditMemos(core::AppState& s, QWidget* owner, const MemoKey& key, std::function<void(bool)> onClosed);

} // namespace part_search
