#pragma once

#include "groups/GroupOpener.h"
#include "part_search/frmPartSearch.h"
#include "platform/widgets/Grid.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"
#include "vehicle/VehicleHost.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;

namespace ui {
class imgButton;
}

namespace core {
struct AppState;
}

namespace catalogue_page {
class frmTxtSearch;
}

namespace platform {
class MessageHook;
}

namespace shopping {
class frmUpdate;
}

namespace main_window {

using PictureStock = ui::PictureStock;

// The frame window of the program: the vehicle panel, the web log-in and reload pictures, the
// find box and the six large-group pictures along the top; the four picture tabs and the bag and
// job pictures down the left; the working windows as maximised children in the middle; the
// status bar below; the menus, and the hidden parts popup that the parts lists show.
//
// It registers itself as "mdiMain" in the WindowRegistry (with its area of child windows), and
// takes over the state's hooks for the status text, the bag picture and the colour captions.
//
// Its working windows are made through hooks that the program sets and reached through their
// typed interfaces (ui::FrameChild, ui::GroupBrowserChild); they reach the frame through
// ui::FrameHost. A command whose hook is unset does nothing and is disabled (UpdateCommands).
class mdiMain : public QMainWindow, public vehicle::VehicleHost, public ui::FrameHost, public ui::Localized {
    Q_OBJECT
public:
    explicit mdiMain(core::AppState& s, QWidget* parent = nullptr);
    ~mdiMain() override;

    // Shows the window and then opens the model finder (openModelFinder) as the first thing the
    // user does.
    void Start();

    // ---- hooks the program sets (an unset hook opens nothing; a command that would only open
    // its window is disabled) ----

    // The model finder, modal; opened at the start and by the reload button.
    std::function<void()> openModelFinder;
    // The web log-in window, modal, on webSession; by default frmQEVlogin.
    std::function<void()> openWebLogin;
    // The vehicle information window: opened with its top-left corner at a screen position and
    // its option list shown as a list (true) or as a table (false); the window shown.
    std::function<QWidget*(const QPoint& topLeft, bool listView)> openVehicleInfo;
    // The group browser of tab 0, made when it is not loaded.
    std::function<ui::GroupBrowserChild*()> groupBrowserWindow;
    // Opens a group on the catalogue page (the group browser and the large-group popup open their
    // groups through it); nothing opens while it is unset.
    groups::GroupPageHook openGroupPage;
    // The child window of the other picture tabs (1 catalogue page, 2 VIN search, 3 part search),
    // made when it is not loaded; the main window shows it in its area.
    std::array<std::function<ui::FrameChild*()>, 4> tabWindow;
    // The part search of tab 3, made when it is not loaded (in place of a hook of tabWindow, so
    // that the frame can hand it a part number).
    std::function<part_search::frmPartSearch*()> partSearchWindow;
    // Ends the program once the window has closed; by default the event loop ends.
    std::function<void()> endProgram;
    // Completes a catalogue page the frame has just made (its hooks to the windows of other
    // subsystems).
    std::function<void(catalogue_page::frmTxtSearch&)> setUpCataloguePage;

    // The catalogue page of tab 1, made when it is not loaded.
    catalogue_page::frmTxtSearch* CataloguePage();

    // Enables the commands whose hooks are set and disables those whose are not.
    void UpdateCommands();

    // ---- public operations ----

    void SetLang() override;
    // A left click on the large-group picture of that index.
    void SelectLargeGr(int index) override;
    // A left click on the large group that lblNowIDX holds (after the attribute codes changed).
    void G_LGrClick() override;
    // Marks tab `index` as selected and the others as not (child windows call it when they come
    // to the front).
    void G_LeftTab_Click(int index) override;
    // Marks large group `index` as selected and the others as not (-1: none).
    void G_TopTab_Click(int index) override;

    // A vehicle is on screen: the start picture is hidden and a catalogue is chosen.
    bool VehicleShown() const;
    // The web log-in state, "ON" or "OFF" (the hidden text of btnQEVLogIn).
    QString QevLoginState() const;
    // Shows a working window maximised in the area of child windows and brings it to the front.
    QMdiSubWindow* ShowChildWidget(QWidget* child);
    // The working window of a tab when it is loaded (null when not).
    ui::FrameChild* loadedChild(int tab) const;
    // The tab whose window is the active child (-1 when none is).
    int activeTab() const;

    // ---- ui::FrameHost ----
    QWidget* frameWindow() override { return this; }
    void ShowChild(ui::FrameChild& child) override { ShowChildWidget(child.childWidget()); }
    int CurrentLargeGroup() const override;
    QString FindText() const override;
    int FindType() const override;
    const ui::PictureStock& Pictures() const override { return pictures; }
    core::WebSession& Web() override;
    // Shows the parts popup for a row of a parts grid (the popup context is written first).
    void ShowPartsPopup(const QString& partNo, int row, platform::Grid* grid,
                        const QPoint& globalPos) override;
    void RefreshActiveChild() override;
    void ShowStartPicture() override;
    void CloseVehicleWindows() override;
    void ShowPartSearch(const QString& partNo) override;

    // ---- vehicle::VehicleHost ----
    QWidget* hostWindow() override { return this; }
    void ShowVinPanel(bool visible) override;
    void DispCarInfo() override;
    void GetMatchParts() override;
    void HideExteriorSwatches() override;
    void ClearExteriorTips() override;
    void ShowExterior(const QString& code1, const QString& code2, const QString& tip, const QColor& tone1,
                      const QColor& tone2) override;
    void HideInteriorSwatch() override;
    void ShowInterior(const QString& code, const QString& tip, const QColor& colour) override;

    // ---- event handlers ----
    void imgLeftTab_Click(int index);
    void imgTopGr_MouseUp(int index, Qt::MouseButton button);
    void btnGo_Click();
    void btnReload_Click();
    void btnQEVLogIn_Click();
    void btnVinDetail_Click();
    void imgLogo_Click();
    void cboFindType_Click();
    // A key pressed in cboFindStr; true when the box must not handle it itself.
    bool cboFindStr_KeyDown(QKeyEvent* event);
    void mnuLogin_Click();
    void mnuLogout_Click();
    void mnuSelLang_Click(int item);
    void mnuOpt_Click();
    void mnuExit_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuChkMem_Click();
    void mnuClipPart_Click(); // also mnuPNITEM
    void mnuOrder_Click();
    void mnuTxtSave_Click();
    void mnuTxtPrint_Click();
    // The bag picture: the shopping window on its bag tab, modal.
    void imgShop_Click();
    // The job picture: the same window on its job tab.
    void imgJob_Click();
    // "update price" of the parts popup: the price editor on the popup's part; a stored price
    // shows in the popup's row.
    void mnuUpdatePrice_Click();
    // "Data Update": the price list window, modeless (the open one comes to the front).
    void mnuDataUp_Click();
    // "MEMO" of the parts popup: the memo editor on the popup's part; the page's lists show the
    // part's memo mark once it closes.
    void mnutxtMEMO_Click();
    // The catalogue page's memo gestures: the editor on a part of a list row, on a callout.
    void OpenPartMemo(const QString& partNo);
    // The memo manager, modeless (the open one comes to the front); its deletes reach the marks
    // of the catalogue page.
    void mnuMemoManager_Click();
    void OpenCalloutMemo(const QString& groupNo, int page, const QString& key);

    // ---- the popup context, written by a parts list before it shows mnuShopbag ----
    QString g_PopPartNo;
    int g_PopRow = 0;
    QPointer<platform::Grid> g_PopSpread;

    PictureStock pictures;

    // ---- controls ----
    QFrame* mPanTop = nullptr;
    QLabel* picExImage = nullptr;
    QLabel* imgCar = nullptr;
    QLabel* lblCarName = nullptr;
    QLabel* lblUCCDesc = nullptr;
    QFrame* panVinInfo = nullptr;
    QLabel* lbl_Pdate = nullptr;
    QLabel* lbl_ExColor = nullptr;
    QLabel* lbl_InColor = nullptr;
    QLabel* lblPdate = nullptr;
    std::array<QLabel*, 2> picExColor{};
    std::array<QLabel*, 2> lblExColor{};
    QLabel* picInColor = nullptr;
    QLabel* lblInColor = nullptr;
    ui::imgButton* btnVinDetail = nullptr;
    QLabel* btnQEVLogIn = nullptr;
    ui::imgButton* btnReload = nullptr;
    QFrame* panTGr = nullptr;
    QComboBox* cboFindType = nullptr;
    QComboBox* cboFindStr = nullptr;
    ui::imgButton* btnGo = nullptr;
    QLabel* imgLogo = nullptr;
    std::array<QLabel*, 6> imgTopGr{};
    QLabel* lblNowIDX = nullptr;
    QFrame* mPanLeft = nullptr;
    std::array<QLabel*, 4> imgLeftTab{};
    QLabel* imgShop = nullptr;
    QLabel* imgJob = nullptr;
    QMdiArea* mdiArea = nullptr;
    QStatusBar* msgBar = nullptr;
    QLabel* msgBarText = nullptr; // panel 1 of the status bar

    // ---- menus ----
    QMenu* mnuMlogin = nullptr;
    QAction* mnuLogin = nullptr;
    QAction* mnuLogout = nullptr;
    QMenu* mnuLang = nullptr;
    std::array<QAction*, 8> mnuSelLang{};
    QAction* mnuDataUp = nullptr;
    QAction* mnuMemoManager = nullptr;
    QAction* mnuOpt = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelpTop = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuChkMem = nullptr;
    QMenu* mnuShopbag = nullptr;
    QAction* mnuPNITEM = nullptr;
    QAction* mnuOrder = nullptr;
    QAction* mnuUpdatePrice = nullptr;
    QAction* mnutxtMEMO = nullptr;
    QAction* mnuClipPart = nullptr;
    QAction* mnuPartInfo = nullptr;
    QAction* mnuTxtSave = nullptr;
    QAction* mnuTxtPrint = nullptr;

    // The hook that tells when the user stopped moving or sizing the frame.
    platform::MessageHook* windowHook = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopStrip();
    void buildLeftStrip();
    void buildMenus();
    void loadPictures();
    void paintTopStrip(QPainter& p);
    void layOutTopStrip();
    // The vehicle panel at the design's places while its texts fit; texts that need more widen it
    // (with its reload and web buttons beside it) into the free strip before the find box.
    void layOutVehiclePanel();
    void layOutLeftStrip();
    void checkLanguageItem(int item);
    void restoreFindType();
    void applyWebLoginState();
    void showCarPicture();
    void layOutCataloguePage();
    // Closes loaded working windows and takes them out of the frame.
    void unloadWindows(const QList<QWidget*>& windows);
    QWidget* loadedTabWidget(int tab) const;
    void clearColourCaptions();
    void showBagPicture(bool full);
    ui::FrameChild* tabChild(int tab);

    core::AppState& m_s;
    // the working windows made through the hooks, by tab (the widget goes when it closes)
    std::array<QPointer<QWidget>, 4> m_tabWidgets;
    std::array<ui::FrameChild*, 4> m_tabChildren{};
    QPointer<QWidget> m_vehicleInfo;
    int m_panelGrow = 0; // pixels the vehicle panel is wider than the design for its texts
    QPointer<catalogue_page::frmTxtSearch> m_page;
    QPointer<part_search::frmPartSearch> m_partSearch; // the part search, while it is loaded
    QPointer<QWidget> m_webLogin;
    QPointer<QWidget> m_options;
    QPointer<QWidget> m_diagnostics;
    QPointer<shopping::frmUpdate> m_priceList;
    QPointer<QWidget> m_memoManager;
    QString m_sizeText; // the last size seen in normal state, width ":" height
};

} // namespace main_window
