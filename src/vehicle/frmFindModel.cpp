/*
 * Lets the user pick the current vehicle, by VIN or by region, car type, car name and attribute
 * codes. Each choice narrows the next: the region and car type fill the car names, a car name
 * loads its catalogue into m_s.car, and the catalogue decides which attribute buttons appear. The
 * OK button then passes the result to the main window through VehicleHost. Region, car type and
 * large group are saved to the INI file as they change and restored from it. Because change
 * handlers save and rebuild, the code that refills a combo blocks its signals meanwhile. One
 * window serves two layouts, with the VIN panel or with the attribute columns.
 */
#include "frmFindModel.h"
#include "core/TextRoutines.h"

#include "ModelLookups.h"
#include "VehicleHost.h"
#include "VinDecoding.h"
#include "VinHistoryList.h"

#include "core/AppState.h"
#include "core/CatalogDb.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/SharedMaps.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmWait.h"
#include "ui/DataText.h"
#include "ui/FormLayout.h"
#include "ui/GridFit.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace vehicle {

using core::GetLabel;
using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using ui::PlaceTwips;

namespace {

// Colours are stored as blue-green-red numbers: 12947053 is 0xC58E6D, read from the right as 109,
// 142, 197. paintEvent converts this one with colorFromBgr.
constexpr int kBackColor = 12947053; // RGB(109, 142, 197)
constexpr int kBoxColor = 15461355;  // RGB(235, 235, 235)
constexpr int kDetailColor = 0xFFFFFF;

// twips of the layout
constexpr int kPanelLeft = 390;
constexpr int kPanelWidth = 7995;
constexpr int kVinTop = 975;
constexpr int kCarTopFirst = 2460;
constexpr int kCarHeightFirst = 1860;
// The attribute area starts at 1950 twips in a panel that is first 1860 high, so it is clipped out
// of sight until ShowModelDetail makes the panel taller.
constexpr int kBaseTop = 1950;
constexpr int kColumnTop = 480;
constexpr int kOptionStep = 435;
constexpr int kColumnBase = 555;
// Indexed by attribute column: entry 0, the drive type, stands at the far right, and entries 1 to
// 5 run from the left.
constexpr std::array<int, 6> kColumnLeft{7140, 90, 1500, 2910, 4320, 5730};
// the drive-type column, the rightmost, reaches to the panel's edge
constexpr std::array<int, 6> kColumnWidth{855, 1425, 1425, 1425, 1425, 1425};
// the captions of the model panel stand in a column wide enough for the longest language; the
// lists follow it
constexpr int kCaptionWidth = 1860;
constexpr int kListLeft = 2040;
constexpr int kCarTypeLeft = 1500, kCarTypeWidth = 1900, kCarTypeStep = 1950;

const char* const kCaption = "TAV of Torvanik ";
// The dynamic property under which a radio button keeps its code, apart from the caption in the
// user's language.
const char* const kCodeProperty = "code";

// The large groups in the main window's order; the last entry stands for none.
const std::array<const char*, 7> kBuiltInLargeGroups{"ENGINE", "TRANS MISSION", "CHASSIS",   "BODY",
                                                     "TRIM",   "ELECTRONIC",    "--Select--"};
// Search values for CarNamesOf, which do not change with the language; the captions come from the
// labels.
const std::array<const char*, 3> kCarTypes{"Passenger", "Commercial", "R/V"};

// An option button is unchecked even when it is the checked one of its exclusive group.
void uncheck(QRadioButton* b) {
    if (!b->isChecked()) return;
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

// The small arrow of the history button (20 x 20 pixels, 300 twips).
ui::ButtonPictures historyArrow() {
    auto draw = [](const QColor& fill, const QColor& arrow) {
        QPixmap pm(20, 20);
        pm.fill(fill);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // A pen outline covers one pixel more than the given size, so 19 draws the border on the
        // edge of the 20-pixel picture.
        p.drawRect(0, 0, 19, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        p.drawPolygon(QPolygon({QPoint(5, 7), QPoint(15, 7), QPoint(10, 13)}));
        return pm;
    };
    ui::ButtonPictures pics;
    pics.up = draw(Qt::white, QColor(0x3F, 0x6F, 0xB5));
    pics.hover = draw(QColor(0xE8, 0xF0, 0xFA), QColor(0x1F, 0x3D, 0x66));
    pics.disabled = draw(QColor(0xF0, 0xF0, 0xF0), QColor(0xB0, 0xB0, 0xB0));
    return pics;
}

} // namespace

// The order matters. The controls come first, then the signal connections, and only then SetRegion
// and FillLargeGroupCombos, because these rely on the change handlers to fill the car names and to
// keep both large-group combos alike. The bottom buttons are placed last, from the finished window
// size.
frmFindModel::frmFindModel(core::AppState& s, VehicleHost& host, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmFindModel", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             -1, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                            parent),
      m_s(s), m_host(host) {
    // Modal dialogs of this window open through this function object, so what it does can be
    // replaced in one place.
    showModal = [](QDialog& d) { return ui::ShowModal(d); };

    auto button = [&](const char* picture, const char* name, QWidget* parentWidget, int backColor) {
        auto* b = new ui::imgButton(ui::LoadButtonPictures(s, QString::fromLatin1(picture)), parentWidget);
        b->setObjectName(QString::fromLatin1(name));
        b->setBackColor(backColor);
        return b;
    };
    auto label = [](const char* name, QWidget* parentWidget) {
        auto* l = new QLabel(parentWidget);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    // the title band
    lbl_SelCar = label("lbl_SelCar", this);
    PlaceTwips(lbl_SelCar, 240, 120, 5500, 330);
    ui::StyleBandCaption(lbl_SelCar);
    btnClose = button("btn_close", "btnClose", this, kBackColor);
    btnModelHelp = button("btn_help", "btnModelHelp", this, kBackColor);

    // the VIN panel
    lblVIN = label("lblVIN", this);
    PlaceTwips(lblVIN, kPanelLeft, 735, 4000, 240);
    panVIN = new QWidget(this);
    panVIN->setObjectName(QStringLiteral("panVIN"));
    PlaceTwips(panVIN, kPanelLeft, kVinTop, kPanelWidth, 1050);
    ui::FillBackground(panVIN, kDetailColor);
    lbl_VIN = label("lbl_VIN", panVIN);
    PlaceTwips(lbl_VIN, 120, 330, 1000, 300);
    cboFindText = new QLineEdit(panVIN);
    cboFindText->setObjectName(QStringLiteral("cboFindText"));
    PlaceTwips(cboFindText, 1155, 300, 3600, 330);
    // Routes focus and key events of the box through eventFilter, which selects the text, limits
    // the length and writes capitals.
    cboFindText->installEventFilter(this);
    imgFindCarNm = new ui::imgButton(historyArrow(), panVIN);
    imgFindCarNm->setObjectName(QStringLiteral("imgFindCarNm"));
    ui::MoveTwips(imgFindCarNm, 4785, 315);
    btnFindVin = button("btn_search", "btnFindVin", panVIN, kDetailColor);
    ui::MoveTwips(btnFindVin, 5190, 240);
    lblVINCarNm = label("lblVINCarNm", panVIN);
    PlaceTwips(lblVINCarNm, 1155, 690, 4400, 270);
    lbl_LGr[0] = label("lbl_LGr_0", panVIN);
    PlaceTwips(lbl_LGr[0], 6000, 60, 1900, 240);
    cboUGrType = new QComboBox(panVIN);
    cboUGrType->setObjectName(QStringLiteral("cboUGrType"));
    PlaceTwips(cboUGrType, 6000, 300, 1900, 330);

    // the model panel
    lblModel = label("lblModel", this);
    PlaceTwips(lblModel, kPanelLeft, 2220, 4000, 240);
    panCar = new QWidget(this);
    panCar->setObjectName(QStringLiteral("panCar"));
    PlaceTwips(panCar, kPanelLeft, kCarTopFirst, kPanelWidth, kCarHeightFirst);
    ui::FillBackground(panCar, kBoxColor);
    cboCMREG = new QComboBox(panCar);
    cboCMREG->setObjectName(QStringLiteral("cboCMREG"));
    PlaceTwips(cboCMREG, 120, 150, 1200, 330);
    for (int i = 0; i < 3; ++i) {
        optCarType[size_t(i)] = new QRadioButton(panCar);
        optCarType[size_t(i)]->setObjectName(QStringLiteral("optCarType_%1").arg(i));
        PlaceTwips(optCarType[size_t(i)], kCarTypeLeft + i * kCarTypeStep, 150, kCarTypeWidth, 330);
        // clicked reports the user's click but not a setChecked() from code, so code that checks a
        // button calls the handler itself.
        connect(optCarType[size_t(i)], &QRadioButton::clicked, this, [this, i] { optCarType_Click(i); });
    }
    lbl_CarName = label("lbl_CarName", panCar);
    PlaceTwips(lbl_CarName, 120, 660, kCaptionWidth, 270);
    cboCarName = new QComboBox(panCar);
    cboCarName->setObjectName(QStringLiteral("cboCarName"));
    PlaceTwips(cboCarName, kListLeft, 630, 4300, 330);
    // A hidden twin of cboCarName: row i holds the catalogue number of car name i. The two must be
    // filled, cleared and selected together.
    cboBPCNO = new QComboBox(panCar);
    cboBPCNO->setObjectName(QStringLiteral("cboBPCNO"));
    cboBPCNO->hide();
    lbl_LGr[1] = label("lbl_LGr_1", panCar);
    PlaceTwips(lbl_LGr[1], 120, 1140, kCaptionWidth, 270);
    cboUGrTypeMI = new QComboBox(panCar);
    cboUGrTypeMI->setObjectName(QStringLiteral("cboUGrTypeMI"));
    PlaceTwips(cboUGrTypeMI, kListLeft, 1110, 2400, 330);
    // This button and btnfindModel2 run the same handler; the second belongs to the detail layout.
    btnfindModel = button("btn_ok", "btnfindModel", panCar, kBoxColor);
    ui::MoveTwips(btnfindModel, 7200, 1080);

    panBase = new QWidget(panCar);
    panBase->setObjectName(QStringLiteral("panBase"));
    PlaceTwips(panBase, 0, kBaseTop, kPanelWidth, 2595);
    ui::FillBackground(panBase, kBoxColor);
    panBase->installEventFilter(this);
    lblViewUccDetail = label("lblViewUccDetail", panBase);
    PlaceTwips(lblViewUccDetail, 90, 30, 7800, 210);
    for (int k = 0; k < kAttributeColumns; ++k) {
        panUCC[size_t(k)] = new QWidget(panBase);
        panUCC[size_t(k)]->setObjectName(QStringLiteral("panUCC_%1").arg(k));
        PlaceTwips(panUCC[size_t(k)], kColumnLeft[size_t(k)], kColumnTop, kColumnWidth[size_t(k)],
                   kColumnBase);
    }
    for (int h = 0; h < 6; ++h) {
        // headings 0..4 stand over the columns 01..05, heading 5 over the drive type
        const int column = h < 5 ? h + 1 : 0;
        lblUCCHead[size_t(h)] = label(qPrintable(QStringLiteral("lblUCCHead_%1").arg(h)), panBase);
        PlaceTwips(lblUCCHead[size_t(h)], kColumnLeft[size_t(column)], 240, kColumnWidth[size_t(column)],
                   225);
    }

    // the bottom buttons of the detail layout
    btnViewVIN = button("btn_vindetail", "btnViewVIN", this, kBoxColor);
    btnfindModel2 = button("btn_ok", "btnfindModel2", this, kBoxColor);
    btnViewVIN->hide();
    btnfindModel2->hide();

    // the VIN history list, over the panels
    sprCarNm = vin_history::Make(this, QRect(1545, 1650, 6525, 600), 40,
                                 [this](int row) { sprCarNm_Click(1, row); });

    connect(btnClose, &ui::imgButton::Click, this, &frmFindModel::btnClose_Click);
    connect(btnModelHelp, &ui::imgButton::Click, this, &frmFindModel::btnModelHelp_Click);
    connect(imgFindCarNm, &ui::imgButton::Click, this, &frmFindModel::imgFindCarNm_Click);
    connect(btnFindVin, &ui::imgButton::Click, this, &frmFindModel::btnFindVin_Click);
    connect(btnfindModel, &ui::imgButton::Click, this, &frmFindModel::btnfindModel_Click);
    connect(btnfindModel2, &ui::imgButton::Click, this, &frmFindModel::btnfindModel_Click);
    connect(btnViewVIN, &ui::imgButton::Click, this, &frmFindModel::btnViewVIN_Click);
    // The signal also comes with -1 when a combo loses its selection, which is no choice. It does
    // not come when the entry already selected is picked again.
    connect(cboCMREG, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboCMREG_Click();
    });
    connect(cboCarName, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboCarName_Click();
    });
    connect(cboUGrType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboUGrType_Click();
    });
    connect(cboUGrTypeMI, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboUGrTypeMI_Click();
    });

    mover()->setEscapeAction([this] { Form_Escape(); });

    // load
    ui::SetDataText(lblVINCarNm, QString());
    ui::SetComboDropHeight(cboCarName);
    SetRegion();
    // Runs with all controls in place; the large-group combos are still empty here and are filled
    // on the next line.
    finishSetup();
    FillLargeGroupCombos(s.g_Lang);
    sprCarNm->raise();
    placeBottomButtons();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmFindModel::~frmFindModel() {
    if (m_wait) m_wait->Unload();
}

// ---- settings and language ----

int frmFindModel::savedLargeGroup() const {
    bool ok = false;
    const int v = core::ReadIni(core::keys::kTav, core::keys::kLargeGroup, m_s.g_IniPath).toInt(&ok);
    return ok && v >= 0 && v <= kNoLargeGroup ? v : kNoLargeGroup;
}

// A change of index runs cboUGrType_Click, which brings the second combo into line and saves the
// value. An index beyond the list leaves the selection as it is.
void frmFindModel::selectLargeGroup(int index) {
    if (index < cboUGrType->count()) cboUGrType->setCurrentIndex(index);
}

void frmFindModel::SetLang() {
    lbl_SelCar->setText(GetLabel(m_s, "MAIN", 1));
    lblVIN->setText(GetLabel(m_s, "FRMFINDMODEL", 1));
    lblModel->setText(GetLabel(m_s, "FRMFINDMODEL", 2));
    lbl_VIN->setText(GetLabel(m_s, "FRMFINDMODEL", 3));
    lbl_LGr[0]->setText(GetLabel(m_s, "FRMFINDMODEL", 4));
    lbl_LGr[1]->setText(GetLabel(m_s, "FRMFINDMODEL", 4));
    lbl_CarName->setText(GetLabel(m_s, "FRMFINDMODEL", 5));
    lblViewUccDetail->setText(GetLabel(m_s, "FRMFINDMODEL", 6));
    btnfindModel->setToolTip(GetLabel(m_s, "ICON", 2));
    btnfindModel2->setToolTip(GetLabel(m_s, "ICON", 2));
    btnFindVin->setToolTip(GetLabel(m_s, "ICON", 2));
    btnModelHelp->setToolTip(GetLabel(m_s, "ICON", 8));
    btnClose->setToolTip(GetLabel(m_s, "BUTTON", 2));
    imgFindCarNm->setToolTip(GetLabel(m_s, "FRMFINDMODEL", 7));
    btnViewVIN->setToolTip(GetLabel(m_s, "FRMFINDMODEL", 8));
    const QString none = QStringLiteral("--") + GetLabel(m_s, "FORM", 62) + QStringLiteral("--");
    // The entry for "none" gets its caption from the labels, in the form "--text--". Shorter lists
    // have no such entry and are left alone.
    for (QComboBox* c : {cboUGrType, cboUGrTypeMI}) {
        if (c->count() > kNoLargeGroup) c->setItemText(kNoLargeGroup, none);
    }
    setCarTypeCaptions();
    selectLargeGroup(savedLargeGroup());
}

// The code property is set together with the caption, so optCarType_Click can read it whatever the
// language.
void frmFindModel::setCarTypeCaptions() {
    optCarType[0]->setText(GetLabel(m_s, "SPREAD", 19));
    optCarType[1]->setText(GetLabel(m_s, "SPREAD", 15));
    optCarType[2]->setText(GetLabel(m_s, "SPREAD", 40));
    for (int i = 0; i < 3; ++i)
        optCarType[size_t(i)]->setProperty(kCodeProperty, QString::fromLatin1(kCarTypes[size_t(i)]));
}

// Without names in the label table for this language, the built-in English ones are used, and
// these include the entry for "none".
void frmFindModel::FillLargeGroupCombos(const QString& lang) {
    QStringList names = LargeGroupNames(m_s, lang);
    if (names.isEmpty()) {
        for (const char* n : kBuiltInLargeGroups)
            names << QString::fromLatin1(n);
    }
    {
        // The blockers end with the inner braces. Filling the lists therefore saves nothing, while
        // selectLargeGroup below is meant to run the handler.
        const QSignalBlocker b1(cboUGrType), b2(cboUGrTypeMI);
        cboUGrType->clear();
        cboUGrTypeMI->clear();
        cboUGrType->addItems(names);
        cboUGrTypeMI->addItems(names);
        const QString none = QStringLiteral("--") + GetLabel(m_s, "FORM", 62) + QStringLiteral("--");
        for (QComboBox* c : {cboUGrType, cboUGrTypeMI}) {
            if (c->count() > kNoLargeGroup) c->setItemText(kNoLargeGroup, none);
            // Adding items to an empty combo selects the first one. Back at -1, a saved index of 0
            // counts as a change and reaches the handler.
            c->setCurrentIndex(-1);
        }
    }
    selectLargeGroup(savedLargeGroup());
}

// cboUGrType leads and cboUGrTypeMI follows. The blocker keeps the copied index from coming back
// through cboUGrTypeMI_Click.
void frmFindModel::cboUGrType_Click() {
    const int i = cboUGrType->currentIndex();
    {
        const QSignalBlocker block(cboUGrTypeMI);
        cboUGrTypeMI->setCurrentIndex(i);
    }
    core::WriteIniQuoted(core::keys::kTav, core::keys::kLargeGroup, QString::number(i), m_s.g_IniPath);
}

// Passes the choice to the leading combo, whose own handler saves it.
void frmFindModel::cboUGrTypeMI_Click() {
    cboUGrType->setCurrentIndex(cboUGrTypeMI->currentIndex());
}

// ---- activation, region, car type, car name ----

void frmFindModel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example after minimising; they must
    // not reload the history or reset the car choice.
    if (!event->spontaneous()) Form_Activate();
}

// Runs whenever the program shows the window. It reloads the history and applies the saved car
// type again; with no valid saved type the car names stay as the region left them.
void frmFindModel::Form_Activate() {
    LoadVinHistory();
    if (QWidget* main = m_host.hostWindow()) main->setWindowTitle(QString::fromLatin1(kCaption));
    bool ok = false;
    const int carType = core::ReadIni(core::keys::kTav, core::keys::kCarType, m_s.g_IniPath).toInt(&ok);
    if (ok && carType >= 0 && carType < 3) {
        optCarType[size_t(carType)]->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly.
        optCarType_Click(carType);
    }
    raise();
}

void frmFindModel::SetRegion() {
    setCarTypeCaptions();
    const QStringList regions = RegionChoices(m_s);
    // Has to be read before an entry is selected, because selecting the first one below runs
    // cboCMREG_Click and overwrites the saved region.
    QString saved = core::ReadIni(core::keys::kTav, core::keys::kRegion, m_s.g_IniPath);
    {
        const QSignalBlocker block(cboCMREG);
        cboCMREG->clear();
        cboCMREG->addItems(regions);
        cboCMREG->setCurrentIndex(-1);
    }
    if (regions.isEmpty()) return;
    if (saved.isEmpty()) saved = regions.first();
    cboCMREG->setCurrentIndex(0);
    // With the saved region at index 2 the handler runs twice, for 0 and then for 2, and the
    // second run saves the old value again. A saved region that is not offered gives -1, so the
    // first region stays and becomes the saved one.
    const int at = int(regions.indexOf(saved));
    if (at > 0) cboCMREG->setCurrentIndex(at);
}

// A new region starts with the names of all car types, so no type button may stay checked. The
// saved car type is left as it is and comes back when the window is next shown.
void frmFindModel::cboCMREG_Click() {
    for (QRadioButton* b : optCarType)
        uncheck(b);
    const QString region = cboCMREG->currentText();
    core::WriteIniQuoted(core::keys::kTav, core::keys::kRegion, region, m_s.g_IniPath);
    PCView(region, QString());
}

// An empty `carType` lists the names of all types.
void frmFindModel::PCView(const QString& region, const QString& carType) {
    const auto names = CarNamesOf(m_s, region, carType);
    // Without the blockers the first name added would become current and run cboCarName_Click,
    // which would load a catalogue the user has not chosen.
    const QSignalBlocker b1(cboCarName), b2(cboBPCNO);
    cboCarName->clear();
    cboBPCNO->clear();
    for (const CarNameEntry& e : names) {
        cboCarName->addItem(e.carName);
        cboBPCNO->addItem(e.catalogNo);
    }
    // nothing chosen until the user picks a car name
    cboCarName->setCurrentIndex(-1);
    cboBPCNO->setCurrentIndex(-1);
}

// Shows the names of one car type and drops what belonged to the car chosen before, its attribute
// buttons included.
void frmFindModel::optCarType_Click(int index) {
    if (index < 0 || index >= 3) return;
    PCView(cboCMREG->currentText(), optCarType[size_t(index)]->property(kCodeProperty).toString());
    core::WriteIniQuoted(core::keys::kTav, core::keys::kCarType, QString::number(index), m_s.g_IniPath);
    ClearFrm();
    for (int k = 0; k < kAttributeColumns; ++k)
        hideOptionArray(k);
    // isHidden tells whether the panel itself was hidden, so it also answers correctly while the
    // window is not on screen. With columns of 555 twips the attribute area takes 1125, the panel
    // 3075 and the window 3075 + 975 + 660 = 4710.
    if (panVIN->isHidden()) { // detail layout: the empty columns shrink
        setColumnHeights(kColumnBase);
        panCar->resize(panCar->width(),
                       twipsToPixels(pixelsToTwips(panBase->height()) + kCarHeightFirst + 90));
        setWindowHeightTwips(pixelsToTwips(panCar->height()) + pixelsToTwips(panCar->y()) + 660);
    }
}

// Makes the chosen catalogue current. The header must be loaded before the headings and buttons,
// which depend on the option class and car group it brings, and the buttons must be built before
// ShowModelDetail, which measures their area.
void frmFindModel::cboCarName_Click() {
    cboFindText->clear();
    {
        const QSignalBlocker block(cboBPCNO);
        // Brings the hidden twin to the same row first, since the catalogue number is read from it
        // just below.
        cboBPCNO->setCurrentIndex(cboCarName->currentIndex());
    }
    ClearFrm();
    auto& c = m_s.car;
    c.i_BPCNo = cboBPCNO->currentText();
    c.i_CarNm = cboCarName->currentText();
    LoadCatalogHeader(m_s, c.i_BPCNo);
    // without its detail database the catalogue is chosen all the same; the user learns which
    // file could not be opened
    if (!core::OpenPcDb(m_s, c.i_BPCNo) && !c.i_BPCNo.isEmpty())
        tellUser(DetailDbNotOpenedText(m_s, c.i_BPCNo));
    const auto headings = core::UccHeadings(m_s, c.i_optCarGB);
    // A heading without a value keeps the text its label already shows.
    for (size_t i = 0; i < headings.size(); ++i)
        if (headings[i] && lblUCCHead[i]) ui::SetDataText(lblUCCHead[i], *headings[i]);
    buildUccOptions(c.i_BPCNo, c.i_CarGB);
    ShowModelDetail();
}

// ---- attribute codes ----

void frmFindModel::hideOptionArray(int column) {
    for (QRadioButton* b : optUCC[size_t(column)])
        b->hide();
}

// Lays out the six columns anew for one catalogue and gives all of them the height of the longest.
void frmFindModel::buildUccOptions(const QString& catalogNo, const QString& carGroup) {
    for (int k = 0; k < kAttributeColumns; ++k)
        hideOptionArray(k);
    int tallest = 0;
    for (int k = 0; k < kAttributeColumns; ++k) {
        // `n` is the index of the last button offered, -1 for none. It grows only when a button
        // was really added, so a code without a description leaves no gap.
        int n = -1;
        for (const QString& code : AttributeCodesOf(m_s, catalogNo, k)) {
            if (addUccOption(carGroup, k, code, n + 1)) ++n;
        }
        if (n == 0) { // a single code offered is taken without a click
            optUCC[size_t(k)][0]->setChecked(true);
            optUCC_Click(k, 0);
        }
        tallest = std::max(tallest, n);
    }
    // Three codes in the longest column give tallest = 2 and 2 * 435 + 555 = 1425 twips. The last
    // button then starts at 930 and ends at 1335.
    setColumnHeights(tallest * kOptionStep + kColumnBase);
}

// `n` may be at most the number of buttons the column already has, since one call adds one button
// at the most.
bool frmFindModel::addUccOption(const QString& carGroup, int column, const QString& code, int n) {
    const QString text = m_s.uccNameMap.value(core::uccNameKey(carGroup, AttributePosition(column), code));
    if (text.isEmpty()) return false; // a code without a description is not offered
    auto& buttons = optUCC[size_t(column)];
    if (int(buttons.size()) < n + 1) {
        auto* b = new QRadioButton(panUCC[size_t(column)]);
        b->setObjectName(QStringLiteral("optUC%1_%2").arg(AttributePosition(column)).arg(n));
        b->setFont(optCarType[0]->font());
        // The connection is made once and captures only the position. A click reads the code from
        // the property, so a button used again for another catalogue gives the new code.
        connect(b, &QRadioButton::clicked, this, [this, column, n] { optUCC_Click(column, n); });
        buttons.push_back(b);
    }
    QRadioButton* b = buttons[size_t(n)];
    ui::SetDataText(b, text);
    b->setProperty(kCodeProperty, code);
    // A button used again may still be checked from the catalogue before.
    uncheck(b);
    PlaceTwips(b, 60, n * kOptionStep + 60, kColumnWidth[size_t(column)] - 90, 405);
    // a text from data has the room up to the column's edge
    b->resize(std::max(b->width(), panUCC[size_t(column)]->width() - b->x()), b->height());
    b->show();
    return true;
}

// Column 0 goes to the drive type and columns 1 to 5 to i_VinUCC under the same index; a position
// without a button is ignored.
void frmFindModel::optUCC_Click(int column, int index) {
    if (column < 0 || column >= kAttributeColumns || index < 0 || index >= int(optUCC[size_t(column)].size()))
        return;
    const QString code = optUCC[size_t(column)][size_t(index)]->property(kCodeProperty).toString();
    if (column == 0)
        m_s.car.i_DT = code;
    else
        m_s.car.i_VinUCC[size_t(column)] = code;
}

// Reads the choice from the buttons once more before the vehicle is shown. A column without a
// checked button leaves its field in m_s.car as it is.
void frmFindModel::GetSelectedUcc() {
    for (int k = 0; k < kAttributeColumns; ++k) {
        // only the buttons the current catalogue offers: a hidden one may still be checked from
        // the catalogue chosen before
        for (QRadioButton* b : optUCC[size_t(k)]) {
            if (b->isHidden() || !b->isChecked()) continue;
            const QString code = b->property(kCodeProperty).toString();
            if (k == 0)
                m_s.car.i_DT = code;
            else
                m_s.car.i_VinUCC[size_t(k)] = code;
            break;
        }
    }
}

// All columns share one height. The attribute area is 570 twips taller: 480 above the columns and
// 90 below. The enclosing panel and the window are left to the caller.
void frmFindModel::setColumnHeights(int height) {
    for (QWidget* p : panUCC)
        p->resize(p->width(), twipsToPixels(height));
    panBase->resize(panBase->width(), twipsToPixels(height + 570));
}

void frmFindModel::setWindowHeightTwips(int height) {
    // A real change of height leads to resizeEvent, which moves the bottom buttons along.
    setFixedHeight(twipsToPixels(height));
}

// ---- model OK ----

void frmFindModel::btnfindModel_Click() {
    if (cboCarName->currentText().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 2), QString(), MsgIcon::Information);
        return;
    }
    if (cboUGrType->currentIndex() == kNoLargeGroup) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 1), QString(), MsgIcon::Information);
        return;
    }
    if (m_s.car.i_BPCNo.isEmpty() || !m_s.car.i_VIN.isEmpty()) return;
    m_host.ShowVinPanel(false);
    // Must come before DispCarInfo, which fills the main window's panel from the current vehicle.
    GetSelectedUcc();
    m_host.DispCarInfo();
    // Both combos hold the same index, so the check above on cboUGrType covers this one too.
    m_host.SelectLargeGr(cboUGrTypeMI->currentIndex());
    G_UnloadVinList();
    accept();
}

// ---- layouts ----

void frmFindModel::ShowModelDetail() {
    panCar->setGeometry(panCar->x(), twipsToPixels(kVinTop), panCar->width(),
                        twipsToPixels(pixelsToTwips(panBase->height()) + kCarHeightFirst + 90));
    ui::FillBackground(panCar, kDetailColor);
    ui::FillBackground(panBase, kDetailColor);
    lblModel->move(lblModel->x(), twipsToPixels(750));
    panVIN->hide();
    lblVIN->hide();
    m_detail = true;
    btnViewVIN->show();
    btnfindModel2->show();
    setWindowHeightTwips(pixelsToTwips(panCar->height()) + pixelsToTwips(panCar->y()) + 660);
}

// Restores the first layout: the panel height of 1860 clips the attribute area again, and the
// window becomes 1860 + 2460 + 360 = 4680 twips high. The detail layout adds 660 instead of 360,
// which leaves room for the bottom buttons.
void frmFindModel::ShowVinAndModel() {
    panCar->setGeometry(panCar->x(), twipsToPixels(kCarTopFirst), panCar->width(),
                        twipsToPixels(kCarHeightFirst));
    ui::FillBackground(panCar, kBoxColor);
    ui::FillBackground(panBase, kBoxColor);
    lblModel->move(lblModel->x(), twipsToPixels(2220));
    panVIN->show();
    lblVIN->show();
    m_detail = false;
    btnViewVIN->hide();
    btnfindModel2->hide();
    setWindowHeightTwips(pixelsToTwips(panCar->height()) + pixelsToTwips(panCar->y()) + 360);
}

void frmFindModel::btnViewVIN_Click() {
    ShowVinAndModel();
}

// Works from the window's present size and the buttons' own widths, so it has to run after each
// resize. btnClose is placed before btnModelHelp, which stands to the left of it.
void frmFindModel::placeBottomButtons() {
    const int top = height() - twipsToPixels(510);
    btnViewVIN->move(twipsToPixels(kPanelLeft), top);
    btnfindModel2->move(width() - twipsToPixels(kPanelLeft) - btnfindModel2->width(), top);
    const int bandMiddle = twipsToPixels(270);
    btnClose->move(width() - twipsToPixels(150) - btnClose->width(), bandMiddle - btnClose->height() / 2);
    btnModelHelp->move(btnClose->x() - twipsToPixels(60) - btnModelHelp->width(),
                       bandMiddle - btnModelHelp->height() / 2);
}

void frmFindModel::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeBottomButtons();
    // The box in paintEvent depends on the whole window size, so everything is painted again.
    update();
}

void frmFindModel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    // Leaves a margin of 60 twips at the sides and below, and 540 at the top for the title band.
    ui::DrawRoundBox(p, false, false, true, true, 60, 540, w - 120, h - 600, 120, kBoxColor, kBoxColor);
}

// ---- the VIN box and the history ----

bool frmFindModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboFindText) {
        if (event->type() == QEvent::FocusIn) {
            // Selection waits for the event loop, because the mouse press that gave the focus
            // would otherwise set the cursor afterwards and clear it.
            QTimer::singleShot(0, cboFindText, [box = cboFindText] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            return vinBoxKeyPress(static_cast<QKeyEvent*>(event));
        }
    } else if (watched == panBase && event->type() == QEvent::MouseButtonPress &&
               ui::OnBareBackground(panBase, static_cast<QMouseEvent*>(event))) {
        panBase_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is dealt with here and the box must not see it, false to let the box
// handle it as usual.
bool frmFindModel::vinBoxKeyPress(QKeyEvent* event) {
    // key down: every key empties the car name of a history row; Enter searches, Down opens the
    // history
    ui::SetDataText(lblVINCarNm, QString());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnFindVin_Click();
        return true;
    }
    if (event->key() == Qt::Key_Down) {
        imgFindCarNm_Click();
        return true;
    }
    // key press: the character the key types, Ctrl+letter as its control code
    int code = 0;
    QString typed = event->text();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        // Ctrl+C gives 3, Ctrl+V 22 and Ctrl+X 24, which are the codes compared below.
        code = event->key() - Qt::Key_A + 1;
    } else if (!typed.isEmpty()) {
        code = typed.at(0).unicode();
    }
    if (code == 0 || code == 127) return false; // no character: cursor and editing keys
    constexpr int kEnter = 13, kBackspace = 8, kPaste = 22, kCut = 24, kCopy = 3;
    const bool always =
        code == kEnter || code == kBackspace || code == kPaste || code == kCut || code == kCopy;
    // A full box of 17 characters swallows further typing, unless a selection is there to be
    // replaced. Enter, Backspace and the clipboard keys still pass.
    if (!always && cboFindText->text().size() >= kVinLength && !cboFindText->hasSelectedText()) return true;
    if (!control && code >= 'a' && code <= 'z') {
        // insert() replaces selected text just as typing would, so capitals also work over a
        // selection.
        cboFindText->insert(typed.toUpper());
        return true;
    }
    return false;
}

void frmFindModel::LoadVinHistory() {
    vin_history::Load(m_s, *sprCarNm);
}

void frmFindModel::imgFindCarNm_Click() {
    vin_history::Drop(*sprCarNm);
}

// Rows count from 1, so 0 and anything past the last row are ignored. The VIN is only put into the
// box; the search waits for Enter or the button.
void frmFindModel::sprCarNm_Click(int, int row) {
    if (row < 1 || row > sprCarNm->maxRows()) return;
    cboFindText->setText(sprCarNm->cellText(1, row));
    // Stays visible until the next key in the VIN box, as setText above causes no key event.
    ui::SetDataText(lblVINCarNm, sprCarNm->cellText(2, row));
    sprCarNm->hide();
    cboFindText->setFocus();
}

// A large group has to be chosen before a VIN search too. The text goes to FindVin just as it
// stands in the box.
void frmFindModel::btnFindVin_Click() {
    if (cboUGrType->currentIndex() == kNoLargeGroup) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 1), QString(), MsgIcon::Information);
        return;
    }
    FindVin(cboFindText->text(), QString());
}

// ---- other controls ----

void frmFindModel::btnModelHelp_Click() {
    core_windows::frmHelp help(m_s, this);
    help.setSizeTwips(core_windows::frmHelp::kDefaultSize);
    help.Navigate(core::HelpPagePath(m_s, QStringLiteral("vhelp00.htm")));
    // The dialog lives on the stack, so showModal has to return only after it is closed.
    showModal(help);
}

void frmFindModel::btnClose_Click() {
    close();
}

void frmFindModel::panBase_Click() {
    core_windows::frmChkMem diagnostics(m_s, this);
    showModal(diagnostics);
}

// Closes one thing at a time: an open history list first, and the window with the next Escape.
void frmFindModel::Form_Escape() {
    if (sprCarNm->isVisible())
        sprCarNm->hide();
    else
        close();
}

void frmFindModel::G_UnloadVinList() {
    // The callback may be unset, in which case there is nothing to close.
    if (closeCandidates) closeCandidates();
}

} // namespace vehicle
