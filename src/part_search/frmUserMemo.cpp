/*
 * Runs a dialog that edits the memos stored under one key. Adding, updating and deleting write to
 * the user database and then reload through ViewMemos, which refills m_memos and the grid
 * together, so both follow what is stored. The hidden number column ties a grid row to its stored
 * memo. When the dialog finishes, reportPresence derives the shared memo marks from m_memos and
 * calls the callback, so the list has to be loaded before the dialog can close.
 */
#include "part_search/frmUserMemo.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/FormLayout.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace part_search {

using platform::Grid;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kBackColor = 0xE5E5E5; // RGB(229,229,229)
// Blue sits in the high byte: 0xCE is 206 blue, 0xA3 is 163 green and 0x53 is 83 red.
constexpr int kBandColor = 0xCEA353; // RGB(83,163,206)
// Grid columns count from 1. The third one is hidden and holds the memo number that update and
// delete read back.
constexpr int kColDate = 1, kColMemo = 2, kColSeq = 3;

imgButton* pictureButton(core::AppState& s, QWidget* parent, const char* name, const char* picture, int left,
                         int top) {
    auto* b = NewControl<imgButton>(parent, name, LoadButtonPictures(s, QString::fromLatin1(picture)));
    b->setBackColor(kBackColor);
    MoveTwips(b, left, top);
    return b;
}

} // namespace

frmUserMemo::frmUserMemo(core::AppState& s, const MemoKey& key, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmUserMemo", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                         kBackColor, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true,
                         true},
                        parent),
      m_s(s), m_key(key) {
    lblFormCaption = NewControl<QLabel>(this, "lblFormCaption", 570, 300, 9000, 255);
    ui::StyleBandCaption(lblFormCaption);

    btnDel = pictureButton(s, this, "btnDel", "btn_shopdel", 150, 840);
    sprUMemo = NewControl<Grid>(this, "sprUMemo", 120, 1260, 10755, 4035);
    sprUMemo->setMaxCols(3);
    sprUMemo->setRowHeadersShow(false);
    sprUMemo->setSelectMode(Grid::SelectMode::SingleRow);
    sprUMemo->setColWidth(kColDate, 14.5);
    sprUMemo->setColWidth(kColMemo, 72.75);
    sprUMemo->setColHidden(kColSeq, true);
    sprUMemo->setRowHeight(0, 18);
    btnAdd = pictureButton(s, this, "btnAdd", "btn_ok", 150, 5520);
    btnUpdate = pictureButton(s, this, "btnUpdate", "btn_save", 600, 5520);
    // The left position given at creation is provisional: the button goes 75 twips to the right of
    // btnAdd, whose width is known only once it exists.
    btnUpdate->move(btnAdd->x() + btnAdd->width() + twipsToPixels(75), btnAdd->y());
    txtMemo = NewControl<QPlainTextEdit>(this, "txtMemo", 120, 5940, 10755, 1245);
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab character into the memo.
    txtMemo->setTabChangesFocus(true);
    btnClose = pictureButton(s, this, "btnClose", "btn_close", 5265, 7320);
    btnClose->move((width() - btnClose->width()) / 2, btnClose->y());

    connect(btnAdd, &imgButton::Click, this, &frmUserMemo::btnAdd_Click);
    connect(btnUpdate, &imgButton::Click, this, &frmUserMemo::btnUpdate_Click);
    connect(btnDel, &imgButton::Click, this, &frmUserMemo::btnDel_Click);
    connect(btnClose, &imgButton::Click, this, &frmUserMemo::btnClose_Click);
    connect(sprUMemo, &Grid::Click, this, &frmUserMemo::sprUMemo_Click);
    connect(txtMemo, &QPlainTextEdit::textChanged, this, &frmUserMemo::txtMemo_Change);
    // Esc, the window's close and Close all end here
    connect(this, &QDialog::finished, this, &frmUserMemo::reportPresence);

    finishSetup();
    if (parent) move(parent->geometry().center() - rect().center());
    // The list is still empty here, so this turns Update and Delete off until ViewMemos brings
    // rows.
    SetMemoButtons();
}

frmUserMemo::~frmUserMemo() = default;

void frmUserMemo::SetLang() {
    lblFormCaption->setText(core::GetLabel(m_s, "FRMOTHERSEARCH", 13));
    btnAdd->setToolTip(core::GetLabel(m_s, "ICON", 9));
    btnUpdate->setToolTip(core::GetLabel(m_s, "ICON", 1));
    btnDel->setToolTip(core::GetLabel(m_s, "ICON", 13));
    btnClose->setToolTip(core::GetLabel(m_s, "BUTTON", 2));
    sprUMemo->setCellText(kColDate, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 5));
    sprUMemo->setCellText(kColMemo, Grid::SpreadHeader, core::GetLabel(m_s, "SPREAD", 6));
}

void frmUserMemo::ViewMemos() {
    m_memos = ListMemos(m_s.userDb(), m_key);
    fillList();
}

void frmUserMemo::fillList() {
    sprUMemo->setMaxRows(0);
    sprUMemo->setMaxRows(int(m_memos.size()));
    for (int r = 1; r <= int(m_memos.size()); ++r) {
        // Rows count from 1 and the vector from 0: row 3 shows m_memos[2].
        const StoredMemo& m = m_memos[size_t(r - 1)];
        sprUMemo->setCellText(kColDate, r, m.date);
        sprUMemo->setCellText(kColMemo, r, m.memo);
        sprUMemo->setCellText(kColSeq, r, QString::number(m.seq));
    }
    SetMemoButtons();
}

// Update and Delete depend on there being rows, not on a row being selected, which is why their
// handlers test the selection themselves.
void frmUserMemo::SetMemoButtons() {
    const bool any = sprUMemo->maxRows() > 0;
    btnUpdate->setEnabled(any);
    btnDel->setEnabled(any);
    btnAdd->setEnabled(true);
    btnClose->setEnabled(true);
}

// Clicks outside the memo rows leave the box as it is. The text set here passes through
// txtMemo_Change like typed text and so meets the same length limit.
void frmUserMemo::sprUMemo_Click(int, int row) {
    if (row < 1 || row > sprUMemo->maxRows()) return;
    txtMemo->setPlainText(MemoBoxText(sprUMemo->cellText(kColMemo, row)));
}

// Enforces the limit after the fact: m_acceptedText keeps the last text that fitted, and a longer
// one is replaced by it as a whole.
void frmUserMemo::txtMemo_Change() {
    const QString text = txtMemo->toPlainText();
    if (MemoLength(text) > kMemoMaxLength) {
        // the box refuses what goes beyond the limit, typed or pasted
        const int at = std::min(int(m_acceptedText.size()), txtMemo->textCursor().position());
        // Without the blocker, setPlainText would emit textChanged and enter this method again.
        const QSignalBlocker block(txtMemo);
        txtMemo->setPlainText(m_acceptedText);
        // setPlainText puts the cursor at the start, so it is set back, but not past the end of
        // the restored text. If 30 characters pasted at the end of a 100-character text are
        // refused, position 130 becomes 100.
        QTextCursor c = txtMemo->textCursor();
        c.setPosition(std::min(at, int(m_acceptedText.size())));
        txtMemo->setTextCursor(c);
        return;
    }
    m_acceptedText = text;
    if (sprUMemo->maxRows() > 0) btnUpdate->setEnabled(true);
}

void frmUserMemo::showDbError(const QString& text) {
    platform::Dialogs::message(this, text, core::GetLabel(m_s, "MEMOEDIT", 1), platform::MsgIcon::Critical);
}

// Stores a new memo by handing ReplaceMemos the full list with the new one last. The list is a
// copy, so m_memos does not hold the new memo before the database has accepted it. Blank text is
// ignored.
void frmUserMemo::btnAdd_Click() {
    const QString text = txtMemo->toPlainText();
    if (text.trimmed().isEmpty()) return;
    if (m_key.complete()) {
        std::vector<StoredMemo> memos = m_memos;
        // The number follows from the count: with three memos listed, the new one gets 4.
        memos.push_back({today(), text, int(memos.size()) + 1});
        try {
            ReplaceMemos(m_s.userDb(), m_key, memos);
        } catch (const platform::DbError& e) {
            // nothing was changed: the list keeps the stored memos and the box the typed text
            showDbError(e.text());
            ViewMemos();
            return;
        }
        ViewMemos();
    }
    txtMemo->clear();
    SetMemoButtons();
}

void frmUserMemo::btnUpdate_Click() {
    const QList<int> rows = sprUMemo->selectedRows();
    if (rows.isEmpty() || !m_key.complete()) return;
    try {
        // The box text goes to each selected row, found by its hidden number. An error ends the
        // loop, and the reload below runs in either case, so rows already written show their new
        // text.
        for (int row : rows)
            UpdateMemo(m_s.userDb(), m_key, sprUMemo->cellText(kColSeq, row).toInt(),
                       StoredMemoText(txtMemo->toPlainText()), today());
    } catch (const platform::DbError& e) {
        showDbError(e.text());
    }
    ViewMemos();
}

void frmUserMemo::btnDel_Click() {
    const QList<int> rows = sprUMemo->selectedRows();
    if (rows.isEmpty() || !m_key.complete()) return; // no memo chosen: nothing to delete
    try {
        // The number comes from the hidden column and not from the row position; only the first
        // selected row is deleted.
        DeleteMemo(m_s.userDb(), m_key, sprUMemo->cellText(kColSeq, rows.front()).toInt());
    } catch (const platform::DbError& e) {
        showDbError(e.text());
    }
    ViewMemos();
}

void frmUserMemo::btnClose_Click() {
    accept();
}

void frmUserMemo::reportPresence() {
    // finished can be emitted again if the dialog is shown and closed once more; the flag keeps
    // the callback to a single run.
    if (m_reported) return;
    m_reported = true;
    const bool hasMemo = !m_memos.empty();
    if (m_key.callout) {
        // Callout memos are marked under a key built from catalogue, group, page and callout, part
        // memos under the part number alone. An entry stands for "has memos", so it is removed,
        // not blanked, when none are left.
        const QString mapKey =
            core::groupMemoKey(m_key.catalogNo, m_key.groupNo, m_key.page, m_key.calloutKey);
        if (hasMemo)
            m_s.groupMemoMap.insert(mapKey, QStringLiteral("O"));
        else
            m_s.groupMemoMap.remove(mapKey);
    } else if (hasMemo) {
        m_s.partMemoMap.insert(m_key.partNo, QStringLiteral("O"));
    } else {
        m_s.partMemoMap.remove(m_key.partNo);
    }
    if (onClosed) onClosed(hasMemo);
}

void frmUserMemo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    // The band keeps a margin of 120 twips on both sides, hence the width less 240.
    DrawRoundBox(p, true, true, true, true, 120, 120, platform::pixelsToTwips(width()) - 240, 525, 105,
                 kBandColor, kBandColor);
}

void EditMemos(core::AppState& s, QWidget* owner, const MemoKey& key, std::function<void(bool)> onClosed) {
    auto* editor = new frmUserMemo(s, key, owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The callback and the memos must be in place before showing: closing with an unloaded list
    // would count as "no memos" and remove the key's mark.
    editor->onClosed = std::move(onClosed);
    editor->ViewMemos();
    ShowModal(*editor);
}

} // namespace part_search
