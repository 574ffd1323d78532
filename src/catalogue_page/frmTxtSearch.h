#pragma once

#include "catalogue_page/PartsListRules.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
class IllustrationViewer;
} // namespace platform
namespace ui {
class imgButton;
}

namespace catalogue_page {

// The catalogue page, the working window behind picture tab 1: the parts list of one group page
// beside its illustration, or the hits of a text search from the main window's find box.
//
// Two states, told by Tag: "ILL" a group page, "TXT" a text search ("" after load). Every fill of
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
    // Opens a group page: Tag "ILL", fState "UGR", the key-parts list hidden, the caption, page 1 of
    // the group's illustration and its parts list; shown in front.
    void G_OpenGroup(const QString& groupNo, const QString& caption);
    // The main window's find box: a text search of its text in the current match mode; Tag and
    // fState "TXT", the illustration area closed; shown in front.
    void G_TextSearch();

    // Fills the parts list with a group's lines under the wait window.
    void dispGR(const QString& groupNo);
    // Fills it with the find box's text search.
    void dispTxt();
    // dispGR with the group on screen when Tag is "ILL", else dispTxt.
    void RefreshList();

    // Shows page `page` of a group's illustration (fitted); false when the page has no image.
    bool ShowTIF(const QString& groupNo, int page);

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

    // ---- hooks ----
    // Opens the attribute-code dialog beside a point of the screen (unset: the button does nothing).
    std::function<void(const QPoint& topLeft)> openAttributeDialog;

    // ---- state ----
    QString fState;
    QString Tag;
    // trimmed group number + trimmed first key -> the last parts-list row of the block
    QHash<QString, int> rowIndex;
    // The lines of the last fill, in list order, and the list's rows.
    const std::vector<PageLine>& lines() const { return m_lines; }
    const ListPlan& plan() const { return m_plan; }
    // What the last fill failed with ("" when it did not).
    QString lastFillError() const { return m_fillError; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutRight();
    void setMatchMode(const QString& mode);
    // Reads the lines of a condition, plans them in the current mode and writes the list; a
    // database error empties the list and shows what failed.
    void fillList(const std::optional<LineCondition>& condition);
    bool frameMinimised() const;
    void fitIllustration();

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
};

} // namespace catalogue_page
