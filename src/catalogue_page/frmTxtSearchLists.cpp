// The two lists of the catalogue page at work: the key-parts list of a hotspot, and what clicks,
// double clicks, right clicks, cell tips and the Down key do on the lists.

#include "catalogue_page/frmTxtSearch.h"

#include "catalogue_page/PartsList.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/TextRoutines.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"

#include <QFontMetrics>
#include <QLabel>

namespace catalogue_page {

using platform::Grid;
using platform::pixelsToTwips;

namespace {

// These two repeat the values in frmTxtSearchIllustration.cpp and must change together with them,
// or a hotspot would get another colour on being deselected here than it was drawn with.
constexpr int kMemoHotspot = 0xFF00;
constexpr int kPlainHotspot = 0xFFE7CE;
constexpr int kVkDown = 40;

// The part number without its blanks is the form in which parts are compared and looked up here.
// An empty result is how the handlers below recognise a header row.
QString partOf(const Grid& g, int row) {
    return core::RemoveBlanks(g.cellText(colPartNo, row));
}

} // namespace

// Must run after the controls exist, since it connects them and walks the page's child widgets.
void frmTxtSearch::connectEvents() {
    using platform::IllustrationViewer;
    connect(GroupViewer, &IllustrationViewer::AnnotationClick, this,
            &frmTxtSearch::GroupViewer_AnnotationClick);
    connect(GroupViewer, &IllustrationViewer::AnnotationDblClick, this,
            &frmTxtSearch::GroupViewer_AnnotationDblClick);
    // The signal carries five numbers, of which only the last two, the pointer's place, are passed
    // on.
    connect(GroupViewer, &IllustrationViewer::AnnotationMouseIn, this,
            [this](const QString& key, const QString& text, int, int, int x, int y) {
                GroupViewer_AnnotationMouseIn(key, text, x, y);
            });
    connect(GroupViewer, &IllustrationViewer::AnnotationMouseOut, this, &frmTxtSearch::HideMemoTip);
    connect(GroupViewer, &IllustrationViewer::ViewerMouseMove, this, &frmTxtSearch::HideMemoTip);

    connect(sprParts2, &Grid::Click, this, &frmTxtSearch::sprParts2_Click);
    connect(sprKeyParts, &Grid::Click, this, &frmTxtSearch::sprKeyParts_Click);
    // Both lists share these handlers; each connection captures its own grid, which tells the
    // handler where the event came from.
    for (Grid* g : {sprParts2, sprKeyParts}) {
        connect(g, &Grid::DblClick, this, [this, g](int col, int row) { spr_DblClick(g, col, row); });
        connect(g, &Grid::RightClick, this, [this, g](int, int, int row, int x, int y) {
            // The grid reports the place within itself, while the popup needs it on the screen.
            spr_RightClick(g, row, g->mapToGlobal(QPoint(x, y)));
        });
    }
    connect(sprParts2, &Grid::TextTipFetch, this, &frmTxtSearch::sprParts2_TextTipFetch);
    connect(sprParts2, &Grid::KeyDown, this,
            [this](int& keyCode, int shift) { sprParts2_KeyDown(keyCode, shift); });
    connect(sprParts2, &Grid::MouseMove, this, &frmTxtSearch::HideMemoTip);

    // the window sees key presses before its controls
    installEventFilter(this);
    // This reaches nested widgets too, but only those that exist now. A control added later needs
    // its own filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ---- the key-parts list ----

void frmTxtSearch::ShowKeyParts(const QString& groupNo, const QString& key) {
    Grid& g = *sprKeyParts;
    std::vector<PageLine> lines;
    try {
        // A failed read leaves lines empty, so after the status message the branch below empties
        // the list as it does for a key without lines.
        lines =
            ReadPageLines(m_s.pcDb(), m_s.car, {QStringLiteral("CDGRNO = ? AND CDKEY1 = ?"), {groupNo, key}},
                          m_s.g_Lang, core::LineList::KeyParts);
    } catch (const platform::DbError& e) {
        showStatus(3, e.text());
    }
    if (lines.empty()) {
        g.setMaxRows(0);
        return;
    }
    const MatchMode mode = MatchModeOf(m_s.g_TxtMatchMode);
    const ListPlan plan = PlanKeyParts(mode, m_s.car, m_s.partLineMap, lines);
    const ui::PictureStock& p = m_host.Pictures();
    WriteList(m_s, g, lines, plan, ListPictures{p.imgMemo, p.imgPart});
    // Only the mode that lists every line reports its count in the status bar.
    if (mode == MatchMode::All)
        core::ShowStatusLabel(m_s, "MESSAGE", 3, QStringLiteral("%d"), QString::number(plan.count));
}

// ---- clicks ----

void frmTxtSearch::G_sprPartClick(int col, int row) {
    sprParts2_Click(col, row);
}

bool frmTxtSearch::G_ShowPartRow(const QString& partNo) {
    Grid& g = *sprParts2;
    const QString wanted = core::RemoveBlanks(partNo);
    for (int r = 1; r <= g.maxRows(); ++r) {
        // An empty part number matches no row; without that test it would match the first header
        // row.
        if (partOf(g, r) != wanted || wanted.isEmpty()) continue;
        // The row is selected before the click because sprParts2_Click highlights the hotspot of a
        // selected row and takes the highlight off otherwise.
        g.setRowSelected(r, true);
        // Row 12 puts row 7 at the top. Rows 1 to 5 cause no scrolling.
        if (r > 5) g.setTopRow(r - 5);
        G_sprPartClick(colPartNo, r);
        return true;
    }
    return false;
}

void frmTxtSearch::sprParts2_Click(int col, int row) {
    Grid& g = *sprParts2;
    if (row < 1 || row > g.maxRows()) return;
    // The key-parts list belongs to the hotspot clicked last, so a click on any row of this list
    // empties it.
    sprKeyParts->setMaxRows(0);
    if (partOf(g, row).isEmpty()) {
        // a header row stands for the part row below it
        if (row >= g.maxRows()) return;
        // The header passes its own selection state down before the click is repeated on the part
        // row, so the pair is selected or deselected together. A header in the last row has no
        // part row and ends above.
        g.setRowSelected(row + 1, g.rowSelected(row));
        sprParts2_Click(col, row + 1);
        return;
    }
    const bool selected = g.rowSelected(row);
    // The other direction of the same rule: the header above takes over the state of the part row.
    if (row > 1 && partOf(g, row - 1).isEmpty()) g.setRowSelected(row - 1, selected);
    int keyRow = row;
    // A row without a group key takes group and hotspot from the row below it.
    if (g.cellText(colGroupKey, row).isEmpty() && row < g.maxRows()) keyRow = row + 1;
    const QString group = g.cellText(colGroupKey, keyRow), key = g.cellText(colHotspot, keyRow);
    // Clicks on the memo and photo columns only select; what these columns open is left to the
    // double click.
    if (col == colMemo || col == colPhoto) return;

    // A splitter within 1000 twips of the right edge counts as a closed illustration: at an inner
    // width of 15000, anywhere beyond 14000. It is moved to 8200 so that the hotspot can be seen.
    if (m_s.g_IllView && pixelsToTwips(picHGubun->x()) > scaleWidth() - 1000) {
        picHGubun->move(platform::twipsToPixels(8200), picHGubun->y());
        G_HGubun();
    }
    QString page = QStringLiteral("1");
    try {
        page = core::GetCalloutPage(m_s, group, key);
    } catch (const platform::DbError&) {
        // the hotspot's page is taken as the first
    }
    // The page is loaded only when another one is on screen, which keeps the user's zoom while
    // clicking through parts of one page. It has to come before the highlight, since loading a
    // page replaces its hotspots.
    if (page != lblPage->text() || group != lblGrNo->text()) ShowTIF(group, page.toInt());
    if (g.rowSelected(keyRow)) {
        // A click that deselected the row takes the other branch, which gives the hotspot back its
        // memo or plain colour.
        ShowHS(key);
    } else {
        GroupViewer->SelectAnnotation(key);
        GroupViewer->SetSelectedColor(m_s.pageMemoMap.value(key) == QLatin1String("O") ? kMemoHotspot
                                                                                       : kPlainHotspot);
        GroupViewer->Redraw();
    }
}

void frmTxtSearch::sprKeyParts_Click(int, int row) {
    Grid& g = *sprKeyParts;
    if (row < 1 || row > g.maxRows()) return;
    // Selects the clicked row's partner, the header above or the part row below. This list leaves
    // the illustration as it is.
    if (!partOf(g, row).isEmpty()) {
        if (row > 1 && partOf(g, row - 1).isEmpty()) g.setRowSelected(row - 1, true);
    } else if (row < g.maxRows()) {
        g.setRowSelected(row + 1, true);
    }
}

void frmTxtSearch::spr_DblClick(Grid* grid, int col, int row) {
    if (!grid || row < 1 || row > grid->maxRows()) return;
    const QString part = partOf(*grid, row);
    if (col == colPhoto) {
        // The photo column reacts only for parts known to have a photo.
        if (!part.isEmpty() && m_s.partPhotoSet.contains(part)) m_host.ShowPartSearch(part);
    } else if (col == colMemo) {
        // A memo needs a part, and the row must carry its group key.
        if (part.isEmpty() || grid->cellText(colGroupKey, row).isEmpty()) return;
        if (openPartMemo) openPartMemo(*grid, row, part);
    }
}

void frmTxtSearch::G_PartMemoChanged(const QString& partNo, bool hasMemo) {
    if (hasMemo)
        m_s.partMemoMap.insert(partNo, QStringLiteral("O"));
    else
        m_s.partMemoMap.remove(partNo);
    // every row of the part in both lists, not the same row number of the other list
    const QPixmap& mark = m_host.Pictures().imgMemo[hasMemo ? 1 : 0];
    for (Grid* g : {sprParts2, sprKeyParts}) {
        for (int r = 1; r <= g->maxRows(); ++r) {
            // The rows are compared without blanks, so partNo has to come without them too.
            if (partOf(*g, r) != partNo) continue;
            // setCellPicture takes no cell, so the current row and column are set first.
            g->setRow(r);
            g->setCol(colMemo);
            g->setCellPicture(mark);
        }
    }
}

void frmTxtSearch::spr_RightClick(Grid* grid, int row, const QPoint& globalPos) {
    if (!grid || row < 1 || row > grid->maxRows()) return;
    grid->setRowSelected(row, true);
    QString part = partOf(*grid, row);
    int popRow = row;
    if (!part.isEmpty()) {
        if (row > 1 && partOf(*grid, row - 1).isEmpty()) grid->setRowSelected(row - 1, true);
    } else {
        // A right click on a header in row 4 selects row 5 as well and opens the popup for the
        // part in row 5.
        popRow = row + 1;
        if (popRow <= grid->maxRows()) grid->setRowSelected(popRow, true);
        part = partOf(*grid, popRow);
    }
    m_host.ShowPartsPopup(part, popRow, grid, globalPos);
}

// ---- cell tips and keys ----

void frmTxtSearch::sprParts2_TextTipFetch(int col, int row, int& tipWidth, QString& tipText, bool& showTip) {
    // Set first, so that every early return below means no tip.
    showTip = false;
    if (row < 1 || (col != colPartNo && col != colMemo)) return;
    const QString part = partOf(*sprParts2, row);
    if (part.isEmpty()) return;
    QString text;
    try {
        auto rs = m_s.userDb().query(QStringLiteral("SELECT PMDATE, PMMEMO FROM PARTMEMO WHERE PMPTNO = ?1"),
                                     {part});
        bool first = true;
        while (rs.next()) {
            QString memo = rs.field(1);
            if (first) {
                // No name stands above the memos here, so the first one starts without a line
                // break, unlike in the hotspot tip.
                text = rs.field(0) + QStringLiteral(" : ") + memo;
            } else {
                memo.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n") + QString(11, u' '));
                text += QStringLiteral("\r\n") + rs.field(0) + QStringLiteral(" : ") + memo;
            }
            first = false;
        }
    } catch (const platform::DbError&) {
        // A failed read shows no tip and no message, since merely resting the pointer on a cell
        // leads here.
        return;
    }
    if (text.isEmpty()) return;
    // as wide as its longest line, in the grid's tip font
    const QFontMetrics metrics(sprParts2->font());
    int widest = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The extra 300 twips leave room beside the text: where a pixel is 15 twips, a longest line of
    // 200 pixels gives 3000 + 300 = 3300.
    tipWidth = pixelsToTwips(widest) + 300;
    tipText = text;
    showTip = true;
}

void frmTxtSearch::sprParts2_KeyDown(int keyCode, int shift) {
    // With a modifier key held the selection stays as the grid has it; the plain Down key reduces
    // it to the active row.
    if (keyCode != kVkDown || shift != 0) return;
    sprParts2->clearSelection();
    sprParts2->setRowSelected(sprParts2->activeRow(), true);
}

} // namespace catalogue_page
