#pragma once

#include "core/AppState.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
class Label_VCenter;
} // namespace ui
namespace platform {
class Grid;
}

namespace vehicle {

class VehicleHost;
class frmFindModel;
class frmVINList;

// The VIN search window, the child window of the main window's tab 2. It looks a VIN up in D_VIN
// and OLD_VIN and shows, inside this window only, the vehicle's data, its option codes and the
// catalogues that fit it; the shared current vehicle is never written here. A double-click on a
// catalogue row hands the VIN to the model finder's FindVin, which sets the vehicle. Input that
// is not a whole VIN opens the VIN candidate list, which comes back here with the chosen VIN.
class frmVinSearch : public QWidget, public ui::FrameChild, public ui::Localized {
    Q_OBJECT
public:
    frmVinSearch(core::AppState& s, VehicleHost& host, QWidget* parent = nullptr);
    ~frmVinSearch() override;

    // Looks the typed text up: a whole VIN in D_VIN, then OLD_VIN; a serial (up to six digits)
    // or a VIN beginning through the candidate list. A database that cannot answer is told
    // (SYSTEM 22) and leaves the window cleared.
    void FindVin(const QString& vin);
    // Empties the option and catalogue lists, the vehicle panel and the window's vehicle record.
    void ClearFrm();
    // The vehicle panel from the window's vehicle record.
    void DispCarInfo();
    void SetLang() override;
    QWidget* childWidget() override { return this; }
    void LoadVinHistory();

    // The window's own vehicle record (the fields of a current vehicle, kept apart from it).
    const core::CurrentVehicle& record() const { return m_car; }
    // The candidate list while it is open (null otherwise).
    frmVINList* candidateList() const { return m_list.get(); }

    // ---- hooks ----
    // Shows a window modally (default: ui::ShowModal).
    std::function<int(QDialog&)> showModal;
    // The model finder that a chosen catalogue row goes to (loaded, not shown). By default the
    // window keeps one of its own on the same host.
    std::function<frmFindModel*()> loadModelFinder;

    // ---- event handlers ----
    void txtVIN_Enter();
    void btnVinFind_Click();
    void imgFindCarNm_Click();
    void sprCarNm_Click(int col, int row);
    void sprBPCNO_DblClick(int col, int row);
    void btnVinSearchHelp_Click();
    void Form_Activate();

    // ---- controls ----
    QLabel* lbl_Title1 = nullptr;
    QLabel* lbl_Title2 = nullptr;
    QLabel* lblVIN = nullptr;
    QLineEdit* txtVIN = nullptr;
    ui::imgButton* imgFindCarNm = nullptr;
    ui::imgButton* btnVinFind = nullptr;
    ui::imgButton* btnVinSearchHelp = nullptr;
    platform::Grid* sprCarNm = nullptr;
    QWidget* panVin1 = nullptr;
    QLabel* lbl_Pdate = nullptr;
    QLabel* lbl_MI = nullptr;
    QLabel* lbl_EngNo = nullptr;
    QLabel* lbl_ExColor = nullptr;
    QLabel* lbl_InColor = nullptr;
    QLabel* lbl_UccDesc = nullptr;
    QLabel* lbl_Nation = nullptr;
    ui::Label_VCenter* clbl_Pdate = nullptr;
    ui::Label_VCenter* clbl_MI = nullptr;
    ui::Label_VCenter* clbl_EngNo = nullptr;
    std::array<ui::Label_VCenter*, 2> clbl_ExColor{};
    std::array<QLabel*, 2> picExColor{};
    ui::Label_VCenter* clbl_ExColorNm = nullptr;
    ui::Label_VCenter* clbl_InColor = nullptr;
    QLabel* picInColor = nullptr;
    ui::Label_VCenter* clbl_InColorNm = nullptr;
    ui::Label_VCenter* clbl_UccDesc = nullptr;
    ui::Label_VCenter* clbl_Nation = nullptr;
    QLabel* lblNowVIN = nullptr; // hidden: the VIN last shown
    QWidget* panVin2 = nullptr;
    platform::Grid* sprBPCNO = nullptr;
    platform::Grid* sprVinOpt = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Vin, OldVin };
    // The grids and the help button follow the window's size.
    void layOut();
    void findVin(const QString& text);
    void findCandidates(const QString& text);
    bool GetVinData(const QString& vin);
    bool GetOldVinData(const QString& vin);
    bool GetVinCatalog(Mode mode);
    bool GetLaterVinCatalog(Mode mode);
    void readOptions();
    void addOptionRow(const QString& code);
    void GetExColorInfo(const QString& code, const QString& keyGroup);
    void GetInColorInfo(const QString& code);
    void showList();

    core::AppState& m_s;
    VehicleHost& m_host;
    core::CurrentVehicle m_car;
    std::unique_ptr<frmVINList> m_list;
    std::unique_ptr<frmFindModel> m_finder;
};

} // namespace vehicle
