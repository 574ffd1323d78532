#pragma once

#include "catalogue_page/PartsListRules.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPrinter;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
class IllustrationViewer;
} // namespace platform
namespace ui {
class imgButton;
class frmTTip;
} // namespace ui

namespace catalogue_page {

// What the page shows (its Tag): nothing yet, a group page with its illustration ("ILL" in the
// catalogue's texts) or the hits of a text search ("TXT").
enum class PageTag { None, Illustration, TextSearch };
// What the page was filled by (its fState): a unit group ("UGR") or a text search ("TXT").
enum class PageFill { None, UnitGroup, TextSearch };

// The catalogue page, the working window behind picture tab 1: the parts list of one group page
// beside its illustration, or the hits of a text search from the main window's find box.
//
// Two states, told by Tag: a group page or a text search (none after load). Every fill of
// the parts list goes through dispGR (a group) or dispTxt (the find box's text) in the current
// match mode. A database error in a fill empties the list and says in the status bar what failed.
//
// Sizes and places are twips, as the window's layout rules give them.
class frmTxtSearch : public QWidget, public ui::FrameChild, public ui::Localized {
    Q_OBJECT
public:
    frmTxtSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent = nullptr);
    ~frmTxtSearch() override;

    // ---- ui::FrameChild ----
    QWidget* childWidget() override { return this; }
    void FrameResized() override { G_FormResize(); }
    // The attribute codes changed: the list is filled again for what is on screen.
    void VehicleChanged() override { RefreshList(); }
    // The price columns follow the price switches.
    void PriceSwitchesChanged() override;

    // ---- entries of the other windows ----
    // Opens a group page: Tag Illustration, fState UnitGroup, the key-parts list hidden, the caption, page 1
    // of the group's illustration and its parts list; shown in front. A group the user picked in the group
    // chooser (`chosen`) fills its list before its illustration and leaves the split alone.
    void G_OpenGroup(const QString& groupNo, const QString& caption, bool chosen = false);
    // The main window's find box: a text search of its text in the current match mode; Tag and
    // fState TextSearch, the illustration area closed; shown in front.
    void G_TextSearch();

    // Fills the parts list with a group's lines under the wait window.
    void dispGR(const QString& groupNo);
    // Fills it with the find box's text search.
    void dispTxt();
    // The three fills of the parts list from the catalogue's detail database, one per match mode:
    // the lines of a group, or for an empty group those of the find box's text search. ON lists
    // the fitting lines, UCC those that fit by option or by attribute codes, ALL every line.
    void datMatch_Plus(const QString& groupNo);
    void datMatch_UCC(const QString& groupNo);
    void datMatchAll_Plus(const QString& groupNo);
    // The list from the web catalogue service, while the user is logged in to it: the lines of a
    // group (or, for an empty group, of the find box's text search), with the vehicle filters in
    // the request when `match` is set. A failed search empties the list and says so in the status
    // bar; a search that asks nothing leaves the list as it is.
    void QEV_datMatch(bool match, const QString& groupNo);
    // dispGR with the group on screen when Tag is Illustration, else dispTxt.
    void RefreshList();

    // ---- the illustration ----
    // Sizes the page selector for the group's pages and shows one of them; false when that page
    // shows no image.
    bool ShowTIF(const QString& groupNo, int page);
    // Shows one page: the page memo map, the page labels, the image fitted and its hotspots
    // coloured by memo. A page without its row keeps the picture shown; false when no image shows.
    bool ShowIllustPage(const QString& catalogNo, const QString& groupNo, int page);
    // The part names of a group's hotspot keys.
    void LoadHotspotNames(const QString& catalogNo, const QString& groupNo);
    // Highlights the hotspots of a key (the one highlighted before gets its own colour back).
    void ShowHS(const QString& key);
    // Fits the page as its image code says and goes back to pointer mode.
    void FitIllust();
    // Selects the parts-list rows of a hotspot's block and scrolls them into view.
    void SelectKeyRows(const QString& groupNo, const QString& key);
    void ZoomIn();
    void ZoomOut();
    // Prints the page on a printer already chosen, in the orientation its image code asks for;
    // false when nothing was printed.
    bool PrintIllustration(QPrinter& printer);
    // The key shortcuts of the illustration; the key goes on to the control either way.
    void Form_KeyPress(const QString& text);

    // ---- the key-parts list ----
    // The lines of one hotspot key of the group on screen, in the key-parts list.
    void ShowKeyParts(const QString& groupNo, const QString& key);

    // ---- the lists ----
    // A click on a row of the parts list, as the part search makes one.
    void G_sprPartClick(int col, int row);
    // The part search's jump to a part of the group on screen: its first row selected, scrolled to
    // five rows from the top and clicked; false when the list has no row of the part.
    bool G_ShowPartRow(const QString& partNo);
    // A memo of a part was written or removed: the memo mark of every row with that part in both
    // lists and the part memo map follow.
    void G_PartMemoChanged(const QString& partNo, bool hasMemo);
    // A callout memo of the page on screen was written or removed: its hotspots and the page memo
    // map follow.
    void G_CalloutMemoChanged(const QString& key, bool hasMemo);

    // Layout.
    void G_FormResize();
    void G_HGubun();
    void G_YGubunExe();

    void SetLang() override;
    void ShowMatchMode();

    // Save and print of a list of this page (the parts list or the key-parts list).
    void saveSpread(platform::Grid* grid);
    void prtSpread(platform::Grid* grid);

    // ---- event handlers ----
    void Form_Activate();
    void btnMatchOn_Click();
    void btnMatchUCC_Click();
    void btnMatchAll_Click();
    void btnSetUCC_Click();
    void btnTxtSearchHelp_Click();
    void imgChkView_Click();
    // The splitters; x and y in twips within the splitter, as the mouse events give them.
    void picHGubun_MouseDown(int x);
    void picHGubun_MouseMove(int x);
    void picHGubun_MouseUp();
    void picYGubun_MouseDown(int y);
    void picYGubun_MouseMove(int y);
    void picYGubun_MouseUp();
    void lblNowPage_Click(int index);
    void btnillSave_Click();
    void btnillPrint_Click();
    void GroupViewer_AnnotationClick(const QString& key, const QString& text);
    void GroupViewer_AnnotationDblClick(const QString& key, const QString& text);
    // x and y in twips from the viewer's top-left corner
    void GroupViewer_AnnotationMouseIn(const QString& key, const QString& text, int x, int y);
    // Hides the memo tooltip of the illustration (pointer out, pointer over the page or the list).
    void HideMemoTip();
    void sprParts2_Click(int col, int row);
    void sprKeyParts_Click(int col, int row);
    void spr_DblClick(platform::Grid* grid, int col, int row);
    void spr_RightClick(platform::Grid* grid, int row, const QPoint& globalPos);
    void sprParts2_TextTipFetch(int col, int row, int& tipWidth, QString& tipText, bool& showTip);
    void sprParts2_KeyDown(int keyCode, int shift);

    // ---- hooks ----
    // Opens the attribute-code dialog beside a point of the screen and gives it (unset: the button
    // does nothing). The page keeps one at a time: a second click replaces it, and it closes with
    // the page.
    std::function<QWidget*(const QPoint& topLeft)> openAttributeDialog;
    // The memo editor, modal, on a callout of the page on screen and on a part of a list row;
    // unset: the memo gestures do nothing. The editor reports what it changed through
    // G_CalloutMemoChanged and G_PartMemoChanged.
    std::function<void(const QString& groupNo, int page, const QString& key)> openCalloutMemo;
    std::function<void(platform::Grid& grid, int row, const QString& partNo)> openPartMemo;

    // ---- state ----
    PageFill fState = PageFill::None;
    PageTag Tag = PageTag::None;
    // trimmed group number + trimmed first key -> the last parts-list row of the block
    QHash<QString, int> rowIndex;
    // The lines of the last fill, in list order, and the list's rows.
    const std::vector<PageLine>& lines() const { return m_lines; }
    const ListPlan& plan() const { return m_plan; }
    // What the last fill failed with ("" when it did not).
    QString lastFillError() const { return m_fillError; }
    // the keys highlighted last (one after every highlight)
    QStringList lstNowHS;
    // hotspot key -> part name, of the group on screen
    QHash<QString, QString> hotspotNames;
    // the memo tooltip of the illustration is up
    bool fTipShown = false;
    // The memo tooltip window (null until first shown).
    ui::frmTTip* memoTip() const;

    // ---- controls ----
    platform::Grid* sprParts2 = nullptr;
    platform::Grid* sprKeyParts = nullptr;
    QWidget* picYGubun = nullptr;
    QWidget* picHGubun = nullptr;
    QWidget* panImgView = nullptr;
    platform::IllustrationViewer* GroupViewer = nullptr;
    QLabel* lblGrNo = nullptr;
    QLabel* lblPage = nullptr;
    QWidget* panGroupViewerTool = nullptr;
    ui::imgButton* btnCursorDefalt = nullptr;
    ui::imgButton* btnPan = nullptr;
    ui::imgButton* btnZoomBox = nullptr;
    ui::imgButton* btnZoomIn = nullptr;
    ui::imgButton* btnZoomOut = nullptr;
    ui::imgButton* btnZoomFit = nullptr;
    ui::imgButton* btnillSave = nullptr;
    ui::imgButton* btnillPrint = nullptr;
    QWidget* panIPage = nullptr;
    std::array<QLabel*, 10> lblNowPage{};
    QLabel* lblGrNmDesc = nullptr;
    QLabel* btnMatchOn = nullptr;
    QLabel* btnMatchUCC = nullptr;
    QLabel* btnMatchAll = nullptr;
    ui::imgButton* btnSetUCC = nullptr;
    QLabel* imgChkView = nullptr;
    ui::imgButton* btnTxtSearchHelp = nullptr;

    // Sizes in twips of the window's inner area.
    int scaleWidth() const;
    int scaleHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutRight();
    void setMatchMode(const QString& mode);
    // Reads the lines of a condition, plans them in the current mode and writes the list; a
    // database error empties the list and shows what failed.
    void fillList(MatchMode mode, const QString& groupNo);
    // The local fill of a mode.
    void datMatch(MatchMode mode, const QString& groupNo);
    // The find box's text search, from the web service while logged in to it, else local.
    void fillTextSearch();
    bool frameMinimised() const;
    void connectEvents();
    bool isActiveChild() const;
    void restoreHotspotColour(const QString& key);
    void showStatus(int label, const QString& what);

    core::AppState& m_s;
    ui::FrameHost& m_host;
    std::vector<PageLine> m_lines;
    ListPlan m_plan;
    QString m_fillError;
    bool m_hDragging = false;
    int m_hGrab = 0;
    bool m_yDragging = false;
    int m_yGrab = 0;
    int m_fitMode = 1;
    QPointer<ui::frmTTip> m_tip;
    QPointer<QWidget> m_setUCC;
};

} // namespace catalogue_page
