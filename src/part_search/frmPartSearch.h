#pragma once

#include "core_windows/frmWait.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"

#include "platform/FtpClient.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
}
namespace ui {
class imgButton;
class Label_VCenter;
} // namespace ui

namespace part_search {

class frmPartList;

// What the catalogue page is asked to show after a jump from the where-used list: the group on
// its first illustration page, with the first line of the part selected.
struct CataloguePageRequest {
    QString groupNo;
    QString groupName;
    QString partNo;
};

// The part search window, the child window behind the frame's tab 3. The user types a part number
// (or picks one of the last 20 searched); the window shows the part's name code, validity, name,
// memos and price, and the catalogues, groups and name codes that list it. When no part has
// exactly that number the prefix list offers the numbers that begin with it. A double-click on a
// where-used row makes that catalogue the current vehicle and opens the row's group. The part's
// photos come from the cache, or, while the user is logged in to the web service, from the
// service's photo index, fetched over FTP into the cache first.
class frmPartSearch : public QWidget, public ui::FrameChild, public ui::Localized {
    Q_OBJECT
public:
    static constexpr int kTab = 3; // the frame's tab of this window
    static constexpr int kValueBoxes = 12;
    static constexpr int kCaptions = 10;

    frmPartSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent = nullptr);
    ~frmPartSearch() override;

    // ---- public operations ----
    // Clears the found part and searches the text. A caller first writes the same text into
    // cboPtNo: the memos and the catalogue jump read the part number there.
    void G_FindPartNo(const QString& text);
    void SetLang() override;
    QWidget* childWidget() override { return this; }

    // The found part number ("" while none is shown).
    QString foundPartNo() const;
    // The prefix list while it is open (null otherwise).
    frmPartList* partList() const { return m_list.get(); }

    // ---- hooks the frame sets ----
    // The catalogue page's part of the jump: load the page, show the group on its first page and
    // select the part's first line. Unset: the jump changes the vehicle and opens no page.
    std::function<void(const CataloguePageRequest&)> openCataloguePage;
    // Shows the current vehicle in the frame's vehicle panel.
    std::function<void()> showVehicle;
    // Shows a dialog modally (default: ui::ShowModal).
    std::function<int(QDialog&)> showModal;
    // How the photo fetch talks to the photo server (time-outs, passive or active mode); the
    // settings of the photo server add the total time-out and the size limit.
    platform::FtpOptions photoFtpOptions;
    // The wait window of the photo fetch under way, with its Cancel (null when none runs).
    core_windows::frmWait* photoWait() const { return m_photoWait.data(); }
    // The photo client's last error text ("" before the first fetch).
    QString lastPhotoError() const;

    // ---- the shopping bag and the price editor ----
    // What the bag button adds: the found part, with the catalogue and car of the first
    // where-used row.
    struct BagEntry {
        QString partNo, catalogNo, carName, pnc, partName;
    };
    // The shopping bag's add rule (it asks before it raises a quantity); true when the bag
    // changed.
    bool AddPartToBag(const BagEntry& entry);
    // Opens the price editor on the found part (modal, owned by the frame); a stored price shows
    // in the price box at once.
    void OpenPriceEditor(const QString& partNo);

    // ---- event handlers ----
    void btnPartFind_Click();
    void cboPtNo_Enter();
    void btnAddShop_Click();
    void btnPtPrice_Click();
    void txtPinfo_DblClick(int index);
    void sprPCParts_DblClick(int col, int row);
    void btnPtSearchHelp_Click();
    void btnPrev_Click();
    void btnNext_Click();
    void imgNowPart_Click();
    void Form_Activate();
    void Form_Resize();

    // ---- controls ----
    QLabel* lblPtNo = nullptr;
    QComboBox* cboPtNo = nullptr;
    ui::imgButton* btnPartFind = nullptr;
    ui::imgButton* btnAddShop = nullptr;
    ui::imgButton* btnPtPrice = nullptr;
    ui::imgButton* btnPtSearchHelp = nullptr;
    QWidget* panPtSearch = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lbl_PartInfoCaption = nullptr;
    std::array<QLabel*, kCaptions> lblPinfo{};
    std::array<ui::Label_VCenter*, kValueBoxes> txtPinfo{};
    QLabel* imgNowPart = nullptr;
    ui::imgButton* btnPrev = nullptr;
    ui::imgButton* btnNext = nullptr;
    QListWidget* lstPartImg = nullptr; // hidden: the photo files of the found part
    QLabel* imgNoImg = nullptr;        // hidden: the no-photo picture
    // The photo window opened last (null once it is closed).
    QWidget* photoWindow() const;
    QLabel* lblFindPartNo = nullptr; // hidden: the found part number
    platform::Grid* sprPCParts = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindPartNo(const QString& text);
    void resetResult();
    void showPart(const struct PartDetails& part, const QString& text);
    void fillWhereUsed(const QString& partNo);
    void showPartList(const QString& text);
    void updateButtons();
    void LoadLocalPartImages();
    void LoadRemotePartImages();
    void DownloadPartImages(const QString& partNo);
    void showNoPhoto();
    void showPhotoFile(const QString& fileName, bool keepWhenMissing);
    void selectPhoto(int index);

    core::AppState& m_s;
    ui::FrameHost& m_host;
    std::unique_ptr<frmPartList> m_list;
    std::unique_ptr<platform::FtpClient> m_ftp; // the photo server's client of the last fetch
    bool m_fetching = false;                    // photos are being fetched (events run meanwhile)
    QPointer<core_windows::frmWait> m_photoWait;
    QPointer<QWidget> m_photoWindow;
};

} // namespace part_search
