#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace vehicle {

// What the vehicle windows (model finder, catalogue chooser, VIN search, attribute codes) ask of
// the main window. The main window implements it; tests use a recording stand-in.
class VehicleHost {
public:
    virtual ~VehicleHost() = default;

    // The window that owns the vehicle dialogs.
    virtual QWidget* hostWindow() = 0;

    // The VIN part of the vehicle panel (production date, colours, detail button): shown for a
    // vehicle found by VIN, hidden for one chosen by model. Showing it also hides the start
    // picture.
    virtual void ShowVinPanel(bool visible) = 0;
    // Fills the vehicle panel from the current vehicle and marks the vehicle as shown.
    virtual void DispCarInfo() = 0;
    // Builds the part-line maps of the current vehicle (a VIN vehicle with an option string).
    virtual void GetMatchParts() = 0;
    // Acts as a left click on the large-group picture of that index (0..5).
    virtual void SelectLargeGr(int index) = 0;
    // Acts as a left click on the large group shown now (after the attribute codes changed).
    virtual void G_LGrClick() = 0;
    // Marks picture tab `index` (0..3) as selected (a vehicle window came to the front).
    virtual void G_LeftTab_Click(int index) = 0;
    // The attribute codes changed: the active working window shows its content again.
    virtual void RefreshActiveChild() = 0;
    // Shows the start picture over the vehicle panel (a new VIN is being looked up).
    virtual void ShowStartPicture() = 0;
    // Closes the working windows that show the old vehicle (group browser, catalogue page,
    // vehicle information).
    virtual void CloseVehicleWindows() = 0;

    // The colour swatches of the vehicle panel.
    virtual void HideExteriorSwatches() = 0;
    virtual void ClearExteriorTips() = 0;
    virtual void ShowExterior(const QString& code1, const QString& code2, const QString& tip,
                              const QColor& tone1, const QColor& tone2) = 0;
    virtual void HideInteriorSwatch() = 0;
    virtual void ShowInterior(const QString& code, const QString& tip, const QColor& colour) = 0;
};

} // namespace vehicle
