// The vehicle panel of the main window and what the vehicle windows ask of it.

#include "mdiMain.h"

#include "mdiMainRules.h"

#include "core/AppState.h"
#include "core/Lookups.h"
#include "core/PartLineMatch.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/SafePath.h"
#include "ui/DataText.h"
#include "ui/FormLayout.h"
#include "ui/imgButton.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>

namespace main_window {

namespace {

void fillSwatch(QLabel* swatch, const QColor& colour) {
    ui::FillBackground(swatch, colour);
    swatch->update();
}

// The car picture of a catalogue from the data folder's CARIMG folder; a null picture when the
// catalogue names none or its file is missing or unreadable.
QImage carPicture(core::AppState& s, const QString& catalogNo) {
    const QString name = core::GetCarImageName(s, catalogNo).trimmed();
    if (!platform::SafePath::isSafeName(name)) return {};
    const QString path = s.dataFile(QStringLiteral("CARIMG/") + name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QImageReader reader(path);
    return reader.read();
}

} // namespace

void mdiMain::DispCarInfo() {
    const core::CurrentVehicle& car = m_s.car;
    ui::SetDataText(lblCarName, car.i_CarNm);
    setWindowTitle(VehicleCaption(car.i_VIN, car.i_BPCNo));
    lblPdate->setText(FormatProductionDate(car.i_PDate));
    // a vehicle without colours (chosen by model or by the part search's jump) keeps no swatch of
    // the vehicle before
    if (car.i_ExColor.isEmpty()) {
        HideExteriorSwatches();
        ClearExteriorTips();
    }
    if (car.i_InColor.isEmpty()) HideInteriorSwatch();
    const QString attributes = UccDescription(m_s.uccNameMap, car.i_CarGB, car.i_VinUCC);
    ui::SetDataText(lblUCCDesc, attributes);
    showCarPicture();
    picExImage->hide();
    btnVinDetail->setVisible(!car.i_OptStr.isEmpty() && !car.i_VIN.isEmpty());
    layOutVehiclePanel();
    UpdateCommands();
}

void mdiMain::showCarPicture() {
    QImage picture;
    try {
        picture = carPicture(m_s, m_s.car.i_BPCNo);
    } catch (const std::exception&) {
        picture = QImage(); // no catalogue database: no picture name
    }
    if (picture.isNull()) {
        imgCar->setPixmap(pictures.imgNoCar);
    } else {
        const QSize box = imgCar->size() * imgCar->devicePixelRatioF();
        QPixmap shown =
            QPixmap::fromImage(picture.size().boundedTo(box) == picture.size()
                                   ? picture
                                   : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        shown.setDevicePixelRatio(imgCar->devicePixelRatioF());
        imgCar->setPixmap(shown);
    }
    imgCar->repaint();
}

void mdiMain::ShowVinPanel(bool visible) {
    panVinInfo->setVisible(visible);
    if (visible) picExImage->hide();
}

void mdiMain::GetMatchParts() {
    // the wait window repaints while the map is built; the user's input waits
    core::GetMatchParts(m_s, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void mdiMain::HideExteriorSwatches() {
    for (QLabel* swatch : picExColor)
        swatch->hide();
}

void mdiMain::ClearExteriorTips() {
    for (int i = 0; i < 2; ++i) {
        lblExColor[size_t(i)]->setToolTip(QString());
        picExColor[size_t(i)]->setToolTip(QString());
    }
}

void mdiMain::ShowExterior(const QString& code1, const QString& code2, const QString& tip,
                           const QColor& tone1, const QColor& tone2) {
    lblExColor[0]->setText(code1);
    lblExColor[1]->setText(code2);
    const std::array<QColor, 2> tones{tone1, tone2};
    for (int i = 0; i < 2; ++i) {
        lblExColor[size_t(i)]->setToolTip(tip);
        picExColor[size_t(i)]->setToolTip(tip);
        fillSwatch(picExColor[size_t(i)], tones[size_t(i)]);
        picExColor[size_t(i)]->show();
    }
    layOutVehiclePanel();
}

void mdiMain::HideInteriorSwatch() {
    picInColor->hide();
}

void mdiMain::ShowInterior(const QString& code, const QString& tip, const QColor& colour) {
    lblInColor->setText(code);
    lblInColor->setToolTip(tip);
    picInColor->setToolTip(tip);
    fillSwatch(picInColor, colour);
    picInColor->show();
    layOutVehiclePanel();
}

void mdiMain::clearColourCaptions() {
    lblExColor[0]->clear();
    lblExColor[1]->clear();
    lblInColor->clear();
}

void mdiMain::btnVinDetail_Click() {
    if (!openVehicleInfo) return;
    // beside the panel's bottom-right corner, the panel's place in the frame added to the frame's
    const QRect panel(panVinInfo->mapTo(this, QPoint(0, 0)) +
                          (geometry().topLeft() - frameGeometry().topLeft()),
                      panVinInfo->size());
    const QPoint at = VehicleInfoPosition(frameGeometry().topLeft(), panel);
    const bool listView =
        VehicleInfoListView(core::ReadIni(core::keys::kTav, core::keys::kOptViewType, m_s.g_IniPath));
    m_vehicleInfo = openVehicleInfo(at, listView);
}

} // namespace main_window
