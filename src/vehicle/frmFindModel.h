#pragma once

#include "CatalogMatch.h"
#include "ui/CaptionlessDialog.h"

#include "core/AppState.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
} // namespace core
namespace core_windows {
class frmWait;
}
namespace platform {
class Grid;
}

namespace vehicle {

class VehicleHost;

// The model finder: the modal, caption-less window in which the user picks the vehicle, either by
// its VIN (panVIN: typed or taken from the VIN history, then FindVin) or by model (panCar: region,
// car type, car name and the catalogue's attribute codes). The large group chosen in either panel
// is the one the main window opens once the vehicle is set. Everything it asks of the main window
// goes through the VehicleHost.
//
// Modal windows it opens (the catalogue chooser, the diagnostics and the help window) are shown
// through showModal, which runs the window's own event loop unless a test replaces it.
//
// A text that is not a whole VIN (a serial, the beginning of a VIN) is handed to showCandidates,
// the VIN candidate list. While no list is connected, the user is told that whole VINs are needed.
class frmFindModel : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    // Design size in twips.
    static constexpr int kWidthTwips = 8760;
    static constexpr int kHeightTwips = 4665;
    // The last entry of both large-group lists: no large group chosen.
    static constexpr int kNoLargeGroup = 6;

    frmFindModel(core::AppState& s, VehicleHost& host, QWidget* parent = nullptr);
    ~frmFindModel() override;

    // ---- the VIN path ----

    // Decodes a VIN against the VIN databases, matches its catalogue (asking the user when several
    // fit), builds its option string and hands the vehicle to the main window: vehicle panel,
    // part-line map (when the vehicle has an option string), large group; the VIN goes into the
    // history and the window closes with Accepted. A VIN that is not found, or has no catalogue,
    // leaves the window open without a message; closing the catalogue chooser without a choice
    // ends the look-up without a vehicle. The catalogue number is passed by every caller as "" and
    // changes nothing.
    void FindVin(const QString& vin, const QString& catalogNo = QString());
    // Resets the current vehicle (the second date and the VIN source too), its part-line map and
    // the main window's colour captions.
    void ClearFrm();
    // The colour swatches of the main window's vehicle panel from the catalogue master.
    void GetExColorInfo(const QString& code, const QString& keyGroup);
    void GetInColorInfo(const QString& code);

    // ---- the model path ----

    // Fills the region list and selects the saved region (setting REGION), which fills the car names.
    void SetRegion();
    // The car names (and, parallel to them, the catalogue numbers) of a region and car type.
    void PCView(const QString& region, const QString& carType);
    void SetLang() override;
    // The two large-group lists from the label table in a language.
    void FillLargeGroupCombos(const QString& lang);
    // The attribute codes checked in the six columns into the current vehicle.
    void GetSelectedUcc();
    // Reads the VIN history into sprCarNm.
    void LoadVinHistory();
    // Closes the VIN candidate list (through closeCandidates).
    void G_UnloadVinList();

    // ---- hooks ----

    // The VIN candidate list: shows the VINs of a serial ("N", six digits or more) or a VIN
    // beginning ("C"); the list hands a chosen VIN back through cboFindText and FindVin. Returns
    // whether it had candidates to show.
    std::function<bool(const QString& key, const QString& kind)> showCandidates;
    // Closes the candidate list when a vehicle was set.
    std::function<void()> closeCandidates;
    // Shows a window modally and returns its result (default: ui::ShowModal).
    std::function<int(QDialog&)> showModal;

    // ---- event handlers ----

    // Every time the window is shown: the VIN history, the main window's caption and the saved
    // car type.
    void Form_Activate();
    void cboCMREG_Click();
    void optCarType_Click(int index);
    void cboCarName_Click();
    void optUCC_Click(int column, int index);
    void cboUGrType_Click();
    void cboUGrTypeMI_Click();
    void btnfindModel_Click();
    void btnFindVin_Click();
    void imgFindCarNm_Click();
    void sprCarNm_Click(int col, int row);
    void btnViewVIN_Click();
    void btnModelHelp_Click();
    void btnClose_Click();
    void panBase_Click();
    void Form_Escape();

    // The layout after a car-name choice (the attribute codes shown) and the first one.
    void ShowModelDetail();
    void ShowVinAndModel();
    bool detailLayout() const { return m_detail; }

    // ---- controls ----

    QWidget* panVIN = nullptr;
    QLineEdit* cboFindText = nullptr;
    QLabel* lblVINCarNm = nullptr;
    ui::imgButton* imgFindCarNm = nullptr;
    ui::imgButton* btnFindVin = nullptr;
    QComboBox* cboUGrType = nullptr;
    platform::Grid* sprCarNm = nullptr;

    QWidget* panCar = nullptr;
    QComboBox* cboCMREG = nullptr;
    std::array<QRadioButton*, 3> optCarType{};
    QComboBox* cboCarName = nullptr;
    QComboBox* cboBPCNO = nullptr; // hidden, parallel to cboCarName
    QComboBox* cboUGrTypeMI = nullptr;
    ui::imgButton* btnfindModel = nullptr;
    QWidget* panBase = nullptr;
    // panUCC(0) holds the drive-type column, panUCC(1..5) the attribute columns 01..05.
    std::array<QWidget*, 6> panUCC{};
    // The option buttons of each column: [0] = optUCDT, [k] = optUC0k. Each keeps its code in the
    // property "code".
    std::array<std::vector<QRadioButton*>, 6> optUCC;
    // Column headings: 0..4 over panUCC(1..5), 5 over panUCC(0).
    std::array<QLabel*, 6> lblUCCHead{};

    ui::imgButton* btnfindModel2 = nullptr;
    ui::imgButton* btnViewVIN = nullptr;
    ui::imgButton* btnModelHelp = nullptr;
    ui::imgButton* btnClose = nullptr;
    QLabel* lbl_SelCar = nullptr;
    QLabel* lblVIN = nullptr;
    QLabel* lblModel = nullptr;
    QLabel* lbl_VIN = nullptr;
    std::array<QLabel*, 2> lbl_LGr{};
    QLabel* lbl_CarName = nullptr;
    QLabel* lblViewUccDetail = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Lookup { NotFound, Found, Abandoned };
    enum class Match { None, Taken, Abandoned };

    // the VIN path: each look-up decodes into a vehicle value of its own, which becomes the
    // current vehicle only when a catalogue was taken for it
    struct Found {
        Lookup lookup = Lookup::NotFound;
        bool decoded = false; // in its table (with a catalogue or not)
        core::CurrentVehicle car;
        bool detailOpen = false; // the detail database of its catalogue opened
    };
    void findVin(const QString& text);
    Found findDomesticVin(const QString& vin);
    Found findExportVin(const QString& vin);
    Found findOldVin(const QString& vin);
    // The catalogue of a VIN decoded from its table, then its option row when it has one.
    Found matchFoundVin(std::optional<core::CurrentVehicle> decoded, MatchMode mode,
                        void (*applyOptions)(core::AppState&, core::CurrentVehicle&));
    Match matchCatalogue(core::CurrentVehicle& car, MatchMode mode, bool& detailOpen);
    Match offerCatalogues(core::CurrentVehicle& car, std::vector<CatalogCandidate> candidates,
                          TakeOptions options, bool& detailOpen);
    void takeColours(const core::CurrentVehicle& car);
    void makeCurrent(const core::CurrentVehicle& car);
    void showVinVehicle(bool detailOpen);
    void finishOldVin();
    void tellUser(const QString& text);
    QPointer<core_windows::frmWait> m_wait; // the wait window of the hand-over, kept between look-ups

    // the model path
    void setCarTypeCaptions();
    void buildUccOptions(const QString& catalogNo, const QString& carGroup);
    bool addUccOption(const QString& carGroup, int column, const QString& code, int n);
    void hideOptionArray(int column);
    void setColumnHeights(int height);
    void setWindowHeightTwips(int height);
    int savedLargeGroup() const;
    void selectLargeGroup(int index);
    bool vinBoxKeyPress(QKeyEvent* event);
    void placeBottomButtons();

    core::AppState& m_s;
    VehicleHost& m_host;
    bool m_detail = false;
};

} // namespace vehicle
