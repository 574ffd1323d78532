/*
 * Builds the program's main frame and routes the user's clicks and keys to the windows inside it.
 * The picture labels of the two strips act as buttons: eventFilter turns their mouse releases into
 * the click methods, which reach a tab's window through tabChild. That method returns the loaded
 * window or makes one with a hook, and ShowChildWidget places it in the MDI area. The current
 * vehicle lives in the shared AppState, into which the constructor puts callbacks that the
 * destructor takes out again. The hooks set from outside have to be in place before Start, which
 * shows the frame and opens the model finder.
 */
#include "mdiMain.h"

#include "mdiMainRules.h"

#include "catalogue_page/frmTxtSearch.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/SharedMaps.h"
#include "groups/LargeGroupPopup.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/MessageHook.h"
#include "shopping/ShopOrder.h"
#include "ui/DataText.h"
#include "ui/FormLayout.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

namespace main_window {

using platform::Dialogs;
using platform::MsgIcon;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using ui::WindowRegistry;

namespace {

// The strip's buttons get the same colour as 0xC58E6D, with blue in the highest byte: C5 = 197, 8E
// = 142, 6D = 109. A change here has to be repeated in those setBackColor calls. The panel grey is
// the same in either order, since 227 is E3 three times.
const QColor kStripColour(109, 142, 197);
const QColor kPanelGrey(227, 227, 227);

using ui::TwipsRect;

QSize twipsOf(const QSize& pixels) {
    return QSize(platform::pixelsToTwips(pixels.width()), platform::pixelsToTwips(pixels.height()));
}

// A panel of the frame that paints itself and lays its controls out when its size changes.
class StripPanel : public QFrame {
public:
    explicit StripPanel(QWidget* parent) : QFrame(parent) {}
    // Both hooks may stay empty; the panel is then an ordinary QFrame.
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The frame paints itself first, so whatever onPaint draws lies on top of it. The painter
        // is opened after that and ends with this block, because a widget can have one active
        // painter at a time.
        QFrame::paintEvent(event);
        if (onPaint) {
            QPainter p(this);
            onPaint(p);
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        if (onResize) onResize();
    }
};

// A QLabel has no click signal, so a picture that is to work as a button also needs
// installEventFilter(this) and a branch in mdiMain::eventFilter. Callers that number their
// pictures pass an empty name and set the object name afterwards.
QLabel* pictureBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* caption(QWidget* parent, const QString& name, const QRect& geometry, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (bold) {
        // Changes a copy of the label's own font, so that family and size stay and the weight
        // alone differs.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The object name of one member of a numbered row of controls: indexed("imgTopGr", 2) gives
// "imgTopGr(2)".
QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

// ---- load ----

mdiMain::mdiMain(core::AppState& s, QWidget* parent) : QMainWindow(parent), m_s(s) {
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("TAV"));
    WindowRegistry::Register(this, QStringLiteral("mdiMain"));
    // The default end of the program, called last in closeEvent. Being a hook, it can be replaced
    // by a caller that must outlive the window.
    endProgram = [] { QCoreApplication::quit(); };
    tabWindow[kTabPage] = [this]() -> ui::FrameChild* {
        // The page is made at the first call and handed out again until unloadWindows sets m_page
        // to null; the next call then makes a new one.
        if (!m_page) {
            m_page = new catalogue_page::frmTxtSearch(m_s, *this);
            m_page->openPartMemo = [this](platform::Grid&, int, const QString& partNo) {
                OpenPartMemo(partNo);
            };
            m_page->openCalloutMemo = [this](const QString& groupNo, int page, const QString& key) {
                OpenCalloutMemo(groupNo, page, key);
            };
            // Runs once for each page made, before the page is returned to tabChild, so outside
            // hooks such as its attribute-code button are set before anyone uses it.
            if (setUpCataloguePage) setUpCataloguePage(*m_page);
        }
        return m_page;
    };
    // the groups of the group browser and of the large-group popup open on the page
    openGroupPage = [this](const groups::GroupPageOpen& open) {
        // CataloguePage makes the page when none is loaded, so a group can be opened before the
        // user has ever clicked the page's tab.
        if (catalogue_page::frmTxtSearch* page = CataloguePage())
            page->G_OpenGroup(open.group, open.caption, open.chosen);
    };

    // the end of a move or resize lays the catalogue page out once
    windowHook = new platform::MessageHook(this);
    windowHook->setObjectName(QStringLiteral("WindowSubclass"));
    windowHook->Attach(this);
    connect(windowHook, &platform::MessageHook::Message, this,
            [this](const platform::HookMessage& msg, bool&) {
                if (msg.kind == platform::HookMessage::EndMoveResize) layOutCataloguePage();
            });

    // Has to come before the two strips are built: they copy their first pixmaps out of
    // `pictures`, and would copy null ones if it were still empty.
    loadPictures();
    setWindowIcon(QIcon(ui::Picture(m_s, QStringLiteral("icon_app"))));
    ui::FillBackground(this, Qt::white);

    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("MDIForm"));
    auto* rows = new QVBoxLayout(centre);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Creates mPanTop, which the next line needs. The panel starts as a child of the frame and
    // becomes a child of `centre` when the layout takes it in.
    buildTopStrip();
    rows->addWidget(mPanTop);
    auto* below = new QHBoxLayout;
    below->setContentsMargins(0, 0, 0, 0);
    below->setSpacing(0);
    // `below` belongs to no widget yet, so mPanLeft stays a child of the frame until
    // rows->addLayout further down moves it to `centre`.
    buildLeftStrip();
    below->addWidget(mPanLeft);
    mdiArea = new QMdiArea(centre);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(Qt::white);
    mdiArea->setFrameShape(QFrame::NoFrame);
    below->addWidget(mdiArea, 1);
    rows->addLayout(below, 1);
    setCentralWidget(centre);
    WindowRegistry::instance().setMdiArea(mdiArea);

    msgBar = new QStatusBar(this);
    msgBar->setObjectName(QStringLiteral("msgBar"));
    msgBar->setSizeGripEnabled(true);
    // The text sits in a label of its own with stretch 1 and fills the bar. It stays until it is
    // replaced, unlike a QStatusBar message, which can time out.
    msgBarText = new QLabel(msgBar);
    msgBarText->setObjectName(QStringLiteral("msgBarText"));
    msgBar->addWidget(msgBarText, 1);
    setStatusBar(msgBar);

    // Must precede checkLanguageItem, SetLang and UpdateCommands below, which set the marks, texts
    // and enabled states of the menu items.
    buildMenus();

    // These four callbacks capture `this` while the state is merely referenced and can outlive the
    // frame. Any callback added here needs its counterpart in the destructor.
    m_s.showStatusText = [this](const QString& text) { msgBarText->setText(text); };
    m_s.showBagFull = [this](bool full) { showBagPicture(full); };
    m_s.clearColourCaptions = [this] { clearColourCaptions(); };
    m_s.web.onChanged = [this](const core::WebSession&) { applyWebLoginState(); };

    checkLanguageItem(LanguageItem(m_s.g_Lang));
    applyWebLoginState();
    // Needs the menus and both strips complete: it writes a text to nearly every control and ends
    // by measuring the vehicle panel.
    SetLang();

    // The design size is in twips and is turned into pixels for the screen in use; the frame opens
    // at its smallest size.
    const QSize minimum(twipsToPixels(kMinimumSizeTwips.width()), twipsToPixels(kMinimumSizeTwips.height()));
    setMinimumSize(minimum);
    resize(minimum);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out the task bar. With an area of 1920 x 1040 pixels at the
        // origin the centre is (959, 519), so a frame of 1000 x 700 moves to (459, 169).
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    try {
        // Comes after showBagFull is set and the bag picture exists. An exception is caught here
        // because it would otherwise leave the constructor and the program would have no main
        // window.
        shopping::RefreshShopIcon(m_s);
    } catch (const std::exception&) {
        showBagPicture(false); // no user database: the bag shows empty
    }
    ui::SetFormFont(m_s, this, QStringLiteral("GulimChe"));
    // Works only once the find types have been added to the combo box, as an empty one accepts no
    // index.
    restoreFindType();
    // The outside hooks are not set at this point, so the tabs that depend on them are disabled
    // for now. ShowMainWindow calls this again after setting them, and so does showEvent.
    UpdateCommands();
}

mdiMain::~mdiMain() {
    // The labels these callbacks write to are children of the frame and are destroyed after this
    // body has run. Emptying the callbacks first keeps the state from calling into a frame that is
    // going away.
    m_s.showStatusText = nullptr;
    m_s.showBagFull = nullptr;
    m_s.clearColourCaptions = nullptr;
    m_s.web.onChanged = nullptr;
}

void mdiMain::Start() {
    show();
    // Lets the frame paint itself before the model finder takes over. User input is held back, so
    // no click can reach the frame between its appearance and the opening of the finder.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (openModelFinder) openModelFinder();
}

void mdiMain::loadPictures() {
    PictureStock& p = pictures;
    // These sizes match the labels that show the pictures, at 15 twips a pixel (96 dpi): a large
    // group is 1215 x 705 twips, so 81 x 47 pixels, and a tab is 705 x 870, so 47 x 58. Change a
    // label and its picture size together.
    const QSize groupSize(81, 47), tabSize(47, 58), loginSize(53, 36), bagSize(40, 40);
    for (int i = 0; i < kLargeGroupCount; ++i) {
        const QString base =
            QStringLiteral("lgr_") + QString::fromLatin1(kLargeGroupCodes[size_t(i)]).toLower();
        // In these pairs the X array holds the plain picture and the O array the chosen one, whose
        // name has "_on" at its end.
        p.bsTopGrX[size_t(i)] = ui::Picture(m_s, base, groupSize);
        p.bsTopGrO[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_on"), groupSize);
    }
    // The order is that of the tab numbers: 0 group browser, 1 catalogue page, 2 VIN search, 3
    // part search. The pictures are later picked by that index.
    static const std::array<const char*, 4> tabs{"tab_groups", "tab_page", "tab_vin", "tab_parts"};
    for (int i = 0; i < kLeftTabCount; ++i) {
        const QString base = QString::fromLatin1(tabs[size_t(i)]);
        p.bsLeftX[size_t(i)] = ui::Picture(m_s, base, tabSize);
        p.bsLeftO[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_on"), tabSize);
    }
    p.bsLoginX = ui::Picture(m_s, QStringLiteral("login_off"), loginSize);
    p.bsLoginO = ui::Picture(m_s, QStringLiteral("login_on"), loginSize);
    p.imgShopOn = ui::Picture(m_s, QStringLiteral("bag_full"), bagSize);
    p.imgShopOff = ui::Picture(m_s, QStringLiteral("bag_empty"), bagSize);
    p.imgNoCar = ui::Picture(m_s, QStringLiteral("nocar"), QSize(129, 77));
    static const std::array<const char*, 3> textModes{"on", "ucc", "all"};
    for (int i = 0; i < 3; ++i) {
        const QString base = QStringLiteral("txtmode_") + QLatin1String(textModes[size_t(i)]);
        p.imgTxtMTypeX[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_x"), QSize(24, 24));
        p.imgTxtMTypeO[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_o"), QSize(24, 24));
    }
    static const std::array<const char*, 2> groupModes{"on", "all"};
    for (int i = 0; i < 2; ++i) {
        const QString base = QStringLiteral("ugrmode_") + QLatin1String(groupModes[size_t(i)]);
        p.imgUgrMTypeX[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_x"), QSize(24, 24));
        p.imgUgrMTypeO[size_t(i)] = ui::Picture(m_s, base + QStringLiteral("_o"), QSize(24, 24));
        // The memo and photo pictures have nothing to do with the group modes; they share the loop
        // because they too come in twos, numbered 0 and 1.
        p.imgMemo[size_t(i)] = ui::Picture(m_s, QStringLiteral("memo_%1").arg(i), QSize(16, 16));
        p.imgPart[size_t(i)] = ui::Picture(m_s, QStringLiteral("photo_%1").arg(i), QSize(16, 16));
    }
    p.imgViewX = ui::Picture(m_s, QStringLiteral("view_x"), QSize(48, 23));
    p.imgViewO = ui::Picture(m_s, QStringLiteral("view_o"), QSize(48, 23));
}

void mdiMain::buildTopStrip() {
    auto* top = new StripPanel(this);
    mPanTop = top;
    mPanTop->setObjectName(QStringLiteral("mPanTop"));
    mPanTop->setFrameShape(QFrame::NoFrame);
    mPanTop->setFixedHeight(twipsToPixels(1425));
    ui::FillBackground(mPanTop, kStripColour);
    top->onPaint = [this](QPainter& p) { paintTopStrip(p); };
    // A hidden widget gets its resize event when it is shown, not at once. That is why this can be
    // set here although layOutTopStrip uses controls that are made further down.
    top->onResize = [this] { layOutTopStrip(); };

    // the vehicle panel, on the white and the grey box painted behind it
    imgCar = pictureBox(mPanTop, "imgCar", TwipsRect(60, 120, 1935, 1155));
    lblCarName = caption(mPanTop, QStringLiteral("lblCarName"), TwipsRect(2115, 120, 4035, 255), true);
    // the attribute line: one pixel higher than the design so the letters below the line show
    lblUCCDesc = caption(mPanTop, QStringLiteral("lblUCCDesc"), TwipsRect(2115, 360, 3990, 210));

    panVinInfo = new QFrame(mPanTop);
    panVinInfo->setObjectName(QStringLiteral("panVinInfo"));
    panVinInfo->setGeometry(TwipsRect(2115, 570, 4035, 795));
    ui::FillBackground(panVinInfo, kPanelGrey);
    // Stays hidden until a vehicle has details to show; its children are still placed and measured
    // in the meantime.
    panVinInfo->hide();
    lbl_Pdate = caption(panVinInfo, QStringLiteral("lbl_Pdate"), TwipsRect(60, 30, 1620, 255), true);
    lbl_ExColor = caption(panVinInfo, QStringLiteral("lbl_ExColor"), TwipsRect(60, 285, 1620, 255), true);
    lbl_InColor = caption(panVinInfo, QStringLiteral("lbl_InColor"), TwipsRect(60, 540, 1620, 255), true);
    lblPdate = caption(panVinInfo, QStringLiteral("lblPdate"), TwipsRect(1710, 30, 1800, 255));
    // the first code runs from just after its swatch to the second swatch, wide enough for three
    // capitals
    static constexpr std::array<int, 2> swatchLeft{1710, 2655}, codeLeft{2190, 3135}, codeWidth{465, 420};
    for (int i = 0; i < 2; ++i) {
        // The swatches and codes share their arrays of positions: index 0 is the first exterior
        // colour and index 1 the second.
        picExColor[size_t(i)] = pictureBox(panVinInfo, "", TwipsRect(swatchLeft[size_t(i)], 315, 465, 195));
        picExColor[size_t(i)]->setObjectName(indexed("picExColor", i));
        picExColor[size_t(i)]->setFrameShape(QFrame::Box);
        picExColor[size_t(i)]->hide();
        lblExColor[size_t(i)] = caption(panVinInfo, indexed("lblExColor", i),
                                        TwipsRect(codeLeft[size_t(i)], 285, codeWidth[size_t(i)], 255));
    }
    picInColor = pictureBox(panVinInfo, "picInColor", TwipsRect(1710, 585, 465, 195));
    picInColor->setFrameShape(QFrame::Box);
    picInColor->hide();
    lblInColor = caption(panVinInfo, QStringLiteral("lblInColor"), TwipsRect(2190, 540, 1300, 255));
    btnVinDetail =
        new ui::imgButton(ui::LoadButtonPictures(m_s, QStringLiteral("btn_vindetail")), panVinInfo);
    btnVinDetail->setObjectName(QStringLiteral("btnVinDetail"));
    btnVinDetail->setBackColor(0xE3E3E3);
    btnVinDetail->move(twipsToPixels(3540), twipsToPixels(300));
    connect(btnVinDetail, &ui::imgButton::Click, this, &mdiMain::btnVinDetail_Click);

    // the start picture covers the vehicle panel while no vehicle is shown
    picExImage = pictureBox(mPanTop, "picExImage", TwipsRect(60, 60, 6165, 1305));
    // Made after the car picture, the name and panVinInfo, it lies above them, as later siblings
    // do. Its hidden state is also what VehicleShown reads, so hiding or showing it decides
    // whether the tabs and large groups respond.
    picExImage->setPixmap(ui::Picture(m_s, QStringLiteral("start"), picExImage->size()));

    btnQEVLogIn = pictureBox(mPanTop, "btnQEVLogIn", TwipsRect(6270, 840, 795, 540));
    btnQEVLogIn->setCursor(Qt::PointingHandCursor);
    // The login picture is a plain label too; its click arrives through eventFilter.
    btnQEVLogIn->installEventFilter(this);
    btnReload = new ui::imgButton(ui::LoadButtonPictures(m_s, QStringLiteral("btn_reload")), mPanTop);
    btnReload->setObjectName(QStringLiteral("btnReload"));
    btnReload->setBackColor(0xC58E6D);
    btnReload->move(twipsToPixels(6270), twipsToPixels(60));
    connect(btnReload, &ui::imgButton::Click, this, &mdiMain::btnReload_Click);

    // the find box, the logo and the large groups
    panTGr = new QFrame(mPanTop);
    panTGr->setObjectName(QStringLiteral("panTGr"));
    panTGr->setGeometry(TwipsRect(7710, 60, 7560, 1380));
    ui::FillBackground(panTGr, kStripColour);
    cboFindType = new QComboBox(panTGr);
    cboFindType->setObjectName(QStringLiteral("cboFindType"));
    // the kinds of search are wide enough for the longest language; the find box and its button
    // follow them
    cboFindType->setGeometry(TwipsRect(150, 150, 1860, 300));
    // the four kinds of search (automatic, part number, part name, PNC); their texts come with SetLang
    for (int i = 0; i < kFindTypeCount; ++i)
        cboFindType->addItem(QString());
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // restoring the stored kind in restoreFindType does not pass through here.
    connect(cboFindType, &QComboBox::activated, this, [this](int) { cboFindType_Click(); });
    cboFindStr = new QComboBox(panTGr);
    cboFindStr->setObjectName(QStringLiteral("cboFindStr"));
    cboFindStr->setGeometry(TwipsRect(2055, 150, 2925, 300));
    cboFindStr->setEditable(true);
    // Pressing Enter in the editable box must not add the typed text to its list.
    cboFindStr->setInsertPolicy(QComboBox::NoInsert);
    // Key events can reach either the combo box or the line edit inside it, so both are watched
    // and eventFilter accepts both.
    cboFindStr->installEventFilter(this);
    cboFindStr->lineEdit()->installEventFilter(this);
    ui::SetComboDropHeight(cboFindType);
    ui::SetComboDropHeight(cboFindStr);
    btnGo = new ui::imgButton(ui::LoadButtonPictures(m_s, QStringLiteral("btn_go")), panTGr);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setBackColor(0xC58E6D);
    btnGo->move(twipsToPixels(5055), twipsToPixels(120));
    connect(btnGo, &ui::imgButton::Click, this, &mdiMain::btnGo_Click);
    imgLogo = pictureBox(panTGr, "imgLogo", TwipsRect(5940, 120, 1455, 405));
    imgLogo->setPixmap(ui::Picture(m_s, QStringLiteral("logo"), imgLogo->size()));
    imgLogo->installEventFilter(this);
    // The tiles stand 1230 twips apart and are 1215 wide, which leaves 15 twips between them. The
    // last one ends at 6300 + 1215 = 7515, inside the panel's 7560.
    static constexpr std::array<int, 6> groupLeft{150, 1380, 2610, 3840, 5070, 6300};
    for (int i = 0; i < kLargeGroupCount; ++i) {
        QLabel* g = pictureBox(panTGr, "", TwipsRect(groupLeft[size_t(i)], 675, 1215, 705));
        g->setObjectName(indexed("imgTopGr", i));
        g->setPixmap(pictures.bsTopGrX[size_t(i)]);
        g->setCursor(Qt::PointingHandCursor);
        g->installEventFilter(this);
        imgTopGr[size_t(i)] = g;
    }
    // The number of the current large group is kept as the text of this hidden label. It starts at
    // 0, imgTopGr_MouseUp writes it and LargeGroupIndex turns it back into a number.
    lblNowIDX = new QLabel(QStringLiteral("0"), panTGr);
    lblNowIDX->setObjectName(QStringLiteral("lblNowIDX"));
    lblNowIDX->hide();
}

void mdiMain::buildLeftStrip() {
    auto* left = new StripPanel(this);
    mPanLeft = left;
    mPanLeft->setObjectName(QStringLiteral("mPanLeft"));
    mPanLeft->setFrameShape(QFrame::NoFrame);
    mPanLeft->setFixedWidth(twipsToPixels(765));
    ui::FillBackground(mPanLeft, kStripColour);
    left->onResize = [this] { layOutLeftStrip(); };
    // Each tab is 870 twips high. The first two and the last two are 15 twips apart (870 to 885,
    // 2790 to 2805), with a wider gap of 165 between the pairs (1755 to 1920).
    static constexpr std::array<int, 4> tabTop{0, 885, 1920, 2805};
    for (int i = 0; i < kLeftTabCount; ++i) {
        QLabel* t = pictureBox(mPanLeft, "", TwipsRect(30, tabTop[size_t(i)], 705, 870));
        t->setObjectName(indexed("imgLeftTab", i));
        t->setPixmap(pictures.bsLeftX[size_t(i)]);
        t->installEventFilter(this);
        imgLeftTab[size_t(i)] = t;
    }
    // The top of 0 is provisional for this picture and the next: layOutLeftStrip sets both from
    // the strip's height, so they follow it when the frame is resized.
    imgShop = pictureBox(mPanLeft, "imgShop", TwipsRect(82, 0, 600, 600));
    imgShop->setPixmap(pictures.imgShopOff);
    imgShop->setCursor(Qt::PointingHandCursor);
    imgShop->installEventFilter(this);
    imgJob = pictureBox(mPanLeft, "imgJob", TwipsRect(82, 0, 600, 600));
    imgJob->setPixmap(ui::Picture(m_s, QStringLiteral("job"), imgJob->size()));
    imgJob->setCursor(Qt::PointingHandCursor);
    imgJob->installEventFilter(this);
}

void mdiMain::paintTopStrip(QPainter& p) {
    // the white box behind the car picture, the grey one behind the vehicle texts
    ui::DrawRoundBox(p, true, false, true, false, 60, 60, 1920, 1290, 75, 0xFFFFFF, 0xFFFFFF);
    // The grey box widens by m_panelGrow, which layOutVehiclePanel stores in pixels, so it has to
    // be converted before it is added to the design width of 4200 twips.
    ui::DrawRoundBox(p, false, true, false, true, 2010, 60, 4200 + platform::pixelsToTwips(m_panelGrow), 1290,
                     75, 0xE3E3E3, 0xE3E3E3);
    // A grey line with a white one 15 twips below it forms the edge along the top of the strip.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, mPanTop->width(), 0);
    p.setPen(Qt::white);
    p.drawLine(0, twipsToPixels(15), mPanTop->width(), twipsToPixels(15));
}

void mdiMain::layOutTopStrip() {
    // The rule works in twips, so the width is converted on the way in and the result on the way
    // out.
    const int left = TopStripGroupPanelLeft(pixelsToTwips(mPanTop->contentsRect().width()));
    panTGr->move(twipsToPixels(left), panTGr->y());
    // Must follow the move above: the group panel's new left edge limits how far the vehicle panel
    // may grow.
    layOutVehiclePanel();
}

void mdiMain::layOutVehiclePanel() {
    // The width a text needs in its label's own font, with one pixel to spare. An empty text needs
    // 0, so it never makes the panel grow.
    auto need = [](const QLabel* l, const QString& text) {
        return text.isEmpty() ? 0 : QFontMetrics(l->font()).horizontalAdvance(text) + 1;
    };
    VehiclePanelTexts texts;
    // The name and the attribute line are written with SetDataText and therefore read back with
    // DataText; the colour codes are ordinary label texts.
    texts.name = need(lblCarName, ui::DataText(lblCarName));
    texts.ucc = need(lblUCCDesc, ui::DataText(lblUCCDesc));
    // The first exterior code is not measured: it has a fixed width, since the second swatch
    // begins right behind it.
    texts.code2 = need(lblExColor[1], lblExColor[1]->text());
    texts.interior = need(lblInColor, lblInColor->text());
    texts.nameLeft = lblCarName->x();
    texts.uccLeft = lblUCCDesc->x();
    texts.interiorLeft = lblInColor->x();
    texts.groupPanelLeft = panTGr->x();
    // The reload and login buttons stand in one column, so the wider of the two decides the room
    // they take.
    texts.buttonWidth = std::max(btnReload->width(), btnQEVLogIn->width());
    const VehiclePanelPlaces places = VehiclePanelLayout(texts);
    // Stored for paintTopStrip, which draws the grey box with it. The update at the end is needed
    // because moving the controls does not by itself repaint that whole box.
    m_panelGrow = places.grow;
    btnReload->move(places.buttonsLeft, btnReload->y());
    btnQEVLogIn->move(places.buttonsLeft, btnQEVLogIn->y());
    lblCarName->resize(places.nameWidth, lblCarName->height());
    lblUCCDesc->resize(places.uccWidth, lblUCCDesc->height());
    panVinInfo->resize(places.panelWidth, panVinInfo->height());
    btnVinDetail->move(places.detailLeft, btnVinDetail->y());
    lblExColor[1]->resize(places.code2Width, lblExColor[1]->height());
    lblInColor->resize(places.interiorWidth, lblInColor->height());
    mPanTop->update();
}

void mdiMain::layOutLeftStrip() {
    const LeftStripPictures tops = LeftStripPictureTops(pixelsToTwips(mPanLeft->contentsRect().height()));
    imgShop->move(imgShop->x(), twipsToPixels(tops.shopTop));
    imgJob->move(imgJob->x(), twipsToPixels(tops.jobTop));
}

void mdiMain::UpdateCommands() {
    for (int i = 0; i < kLeftTabCount; ++i) {
        // A tab counts as usable when something can make its window, whether or not the window is
        // loaded. The group browser has a hook of its own, and the part search may come from
        // either of two.
        const bool made = i == kTabGroups
                              ? bool(groupBrowserWindow)
                              : bool(tabWindow[size_t(i)]) || (i == kTabPartSearch && partSearchWindow);
        // eventFilter ignores disabled widgets, so this is what makes a tab without a window dead
        // to clicks; the cursor merely shows it.
        imgLeftTab[size_t(i)]->setEnabled(made);
        imgLeftTab[size_t(i)]->setCursor(made ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    btnVinDetail->setEnabled(bool(openVehicleInfo));
    applyWebLoginState();
    imgShop->setEnabled(true);
    imgJob->setEnabled(true);
    mnuUpdatePrice->setEnabled(true);
    mnuDataUp->setEnabled(true);
    mnuMemoManager->setEnabled(true);
    // The memo command applies to the part held in g_PopPartNo, so it is off while that is empty.
    mnutxtMEMO->setEnabled(!g_PopPartNo.isEmpty());
}

// ---- labels ----

void mdiMain::SetLang() {
    // Sets the texts in place and creates nothing, so it can be repeated whenever the language
    // changes. A new menu item or button with a text or tooltip needs its line here.
    core::AppState& s = m_s;
    mnuMlogin->setTitle(core::GetLabel(s, "MENU", 17));
    mnuLogin->setText(core::GetLabel(s, "MENU", 1));
    mnuLogout->setText(core::GetLabel(s, "MENU", 2));
    mnuLang->setTitle(core::GetLabel(s, "MENU", 21));
    mnuDataUp->setText(core::GetLabel(s, "MENU", 12));
    mnuMemoManager->setText(core::GetLabel(s, "FRMMEMO", 0));
    mnuExit->setText(core::GetLabel(s, "MENU", 4));
    mnuOpt->setText(core::GetLabel(s, "MENU", 19));
    mnuHelpTop->setTitle(core::GetLabel(s, "MENU", 20));
    mnuHelp->setText(core::GetLabel(s, "MENU", 20));
    mnuAbout->setText(core::GetLabel(s, "MENU", 22));
    mnuUpdatePrice->setText(core::GetLabel(s, "FRMUPDATE", 1));
    mnuOrder->setText(core::GetLabel(s, "POPUP", 5));
    mnutxtMEMO->setText(core::GetLabel(s, "POPUP", 4));
    mnuClipPart->setText(core::GetLabel(s, "POPUP", 1));
    mnuTxtSave->setText(core::GetLabel(s, "ICON", 17));
    mnuTxtPrint->setText(core::GetLabel(s, "ICON", 21));
    for (int i = 0; i < kFindTypeCount; ++i)
        cboFindType->setItemText(i, core::GetLabel(s, "FINDTYPE", i));
    core::ShowStatusLabelAgain(s);
    btnGo->setToolTip(core::GetLabel(s, "ICON", 2));
    btnReload->setToolTip(core::GetLabel(s, "MAIN", 1));
    // the log-in picture tells what a click does: log in while off, log out while on
    btnQEVLogIn->setToolTip(m_s.web.loggedIn ? core::GetLabel(s, "MAIN", 3) : core::GetLabel(s, "MAIN", 2));
    btnVinDetail->setToolTip(core::GetLabel(s, "ICON", 30));
    imgShop->setToolTip(core::GetLabel(s, "ICON", 14));
    imgJob->setToolTip(core::GetLabel(s, "ICON", 29));
    lbl_Pdate->setText(core::GetLabel(s, "FRMMLSELECT", 6));
    lbl_ExColor->setText(core::GetLabel(s, "FRMMLSELECT", 7));
    lbl_InColor->setText(core::GetLabel(s, "FRMMLSELECT", 8));
    imgLeftTab[2]->setToolTip(core::GetLabel(s, "FRMFINDMODEL", 1));
    imgLeftTab[3]->setToolTip(core::GetLabel(s, "FRMOTHERSEARCH", 11));
    // the language items in menu order: Korean, English, German, French, Spanish, Japanese,
    // Chinese, Russian
    mnuSelLang[0]->setText(core::GetLabel(s, "COMBO", 7));
    mnuSelLang[1]->setText(core::GetLabel(s, "COMBO", 4));
    mnuSelLang[2]->setText(core::GetLabel(s, "COMBO", 1));
    mnuSelLang[3]->setText(core::GetLabel(s, "COMBO", 2));
    mnuSelLang[4]->setText(core::GetLabel(s, "COMBO", 3));
    mnuSelLang[5]->setText(core::GetLabel(s, "COMBO", 5));
    mnuSelLang[6]->setText(core::GetLabel(s, "COMBO", 6));
    mnuSelLang[7]->setText(core::GetLabel(s, "COMBO", 8));
    layOutVehiclePanel(); // the language's face may need more room
}

// ---- size ----

void mdiMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    try {
        // The rule gets the maximised state, the size in twips and m_sizeText, and decides whether
        // this event lays the page out. While the user drags a border the layout can thus wait for
        // the EndMoveResize message handled in the constructor.
        if (ResizeLaysOutPage(isMaximized(), twipsOf(size()), m_sizeText)) layOutCataloguePage();
    } catch (const std::exception&) {
        // a failing page layout leaves the frame as it is
    }
}

void mdiMain::layOutCataloguePage() {
    // Asks for the loaded page only; tabChild would create one just because the frame changed its
    // size.
    if (ui::FrameChild* page = loadedChild(kTabPage)) page->FrameResized();
}

void mdiMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Hooks may have been set since the constructor ran, so the enabled states are worked out
    // again.
    UpdateCommands();
}

void mdiMain::closeEvent(QCloseEvent* event) {
    // The message hook goes first, so that nothing sent while the window closes can start another
    // page layout. Ending the program comes last, after the base class has handled the event.
    windowHook->Detach();
    event->accept();
    QMainWindow::closeEvent(event);
    if (endProgram) endProgram();
}

// ---- mouse and keys ----

bool mdiMain::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Returning true swallows the key before the line edit sees it; false leaves it to the normal
    // editing. This test stands ahead of the mouse test, which turns all other event types away.
    if (event->type() == QEvent::KeyPress && (watched == cboFindStr || watched == cboFindStr->lineEdit())) {
        return cboFindStr_KeyDown(static_cast<QKeyEvent*>(event));
    }
    if (event->type() != QEvent::MouseButtonRelease || !widget || !widget->isEnabled()) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Qt sends the release to the widget on which the button was pressed, even when the pointer
    // has left it. The position tells whether the user let go over the picture or moved away to
    // cancel.
    const bool inside = widget->rect().contains(mouse->position().toPoint());
    // The large groups are checked before the left-button test because another button has a
    // meaning there: it opens the popup of unit groups.
    for (int i = 0; i < kLargeGroupCount; ++i) {
        if (watched == imgTopGr[size_t(i)]) {
            imgTopGr_MouseUp(i, mouse->button());
            return true;
        }
    }
    if (mouse->button() != Qt::LeftButton || !inside) return false;
    for (int i = 0; i < kLeftTabCount; ++i) {
        if (watched == imgLeftTab[size_t(i)]) {
            imgLeftTab_Click(i);
            return true;
        }
    }
    if (watched == btnQEVLogIn) {
        btnQEVLogIn_Click();
        return true;
    }
    if (watched == imgLogo) {
        imgLogo_Click();
        return true;
    }
    if (watched == imgShop) {
        imgShop_Click();
        return true;
    }
    if (watched == imgJob) {
        imgJob_Click();
        return true;
    }
    return false;
}

// ---- tabs and large groups ----

bool mdiMain::VehicleShown() const {
    // isHidden tells whether the start picture itself was hidden. Testing its visibility would not
    // do, since it is also invisible while the frame has not been shown. The catalogue number must
    // be set as well.
    return picExImage->isHidden() && !m_s.car.i_BPCNo.isEmpty();
}

ui::FrameChild* mdiMain::tabChild(int tab) {
    // The tab must be in range when no window is loaded, because it then indexes tabWindow
    // directly; imgLeftTab_Click checks it first and the other callers pass constants.
    if (ui::FrameChild* loaded = loadedChild(tab)) return loaded;
    ui::FrameChild* child = nullptr;
    if (tab == kTabGroups) {
        if (groupBrowserWindow) child = groupBrowserWindow();
    } else if (tab == kTabPartSearch && partSearchWindow) {
        // Also kept under its own type, which ShowPartSearch needs to reach the part number box
        // and the search. This hook takes precedence over tabWindow for the same tab.
        m_partSearch = partSearchWindow();
        child = m_partSearch.data();
    } else if (const auto& make = tabWindow[size_t(tab)]) {
        child = make();
    }
    // Both pointers are stored together: the first for calling the window, the second to tell
    // whether it still exists. A hook that returns null leaves the tab unloaded, so the next
    // request tries again.
    m_tabChildren[size_t(tab)] = child;
    m_tabWidgets[size_t(tab)] = child ? child->childWidget() : nullptr;
    return child;
}

catalogue_page::frmTxtSearch* mdiMain::CataloguePage() {
    // tabWindow[kTabPage] is a hook that can be replaced; if it makes some other kind of window,
    // the cast gives null, and callers have to test for that.
    return dynamic_cast<catalogue_page::frmTxtSearch*>(tabChild(kTabPage));
}

void mdiMain::mnuTxtSave_Click() {
    if (m_page && g_PopSpread) m_page->saveSpread(g_PopSpread);
}

void mdiMain::mnuTxtPrint_Click() {
    if (m_page && g_PopSpread) m_page->prtSpread(g_PopSpread);
}

ui::FrameChild* mdiMain::loadedChild(int tab) const {
    // The widget pointer is the one tested, as it is a guarded one that becomes null when the
    // window is deleted. The plain child pointer beside it would go on pointing at the old place.
    // A tab of -1, as activeTab may return, gives null.
    if (tab < 0 || tab >= kLeftTabCount || !m_tabWidgets[size_t(tab)]) return nullptr;
    return m_tabChildren[size_t(tab)];
}

QWidget* mdiMain::loadedTabWidget(int tab) const {
    return loadedChild(tab) ? m_tabWidgets[size_t(tab)].data() : nullptr;
}

QMdiSubWindow* mdiMain::ShowChildWidget(QWidget* child) {
    if (!child) return nullptr;
    QMdiSubWindow* sub = nullptr;
    // Looks for a subwindow that already holds this widget, so that showing a tab again brings its
    // window back instead of wrapping it a second time.
    for (QMdiSubWindow* w : mdiArea->subWindowList()) {
        if (w->widget() == child) sub = w;
    }
    if (!sub) {
        sub = mdiArea->addSubWindow(child);
        // Closing the subwindow deletes it together with the widget inside, after which
        // loadedChild reports the tab as not loaded.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    child->show();
    sub->showMaximized();
    mdiArea->setActiveSubWindow(sub);
    sub->raise();
    return sub;
}

void mdiMain::imgLeftTab_Click(int index) {
    if (index < 0 || index >= kLeftTabCount) return;
    // Leaves before tabChild is called, so a click without a vehicle does not even create the
    // window.
    if (TabNeedsVehicle(index) && !VehicleShown()) return;
    ui::FrameChild* child = tabChild(index);
    if (!child) return;
    if (index == kTabGroups) {
        // The static cast holds because tabChild fills this tab from groupBrowserWindow alone, and
        // that hook returns a GroupBrowserChild. The call below finds the browser already loaded
        // and fills it before it is shown.
        auto* browser = static_cast<ui::GroupBrowserChild*>(child);
        // no large group shown since the browser was loaded: the current one, or the first while
        // the browser shows no tile
        if (!browser->HasLargeGroup())
            imgTopGr_MouseUp(browser->ShowsTiles() ? LargeGroupIndex(lblNowIDX->text()) : 0, Qt::LeftButton);
    }
    ShowChild(*child);
    // The page gets its layout after ShowChild has maximised it, when its final size is known.
    if (index == kTabPage) child->FrameResized();
    G_LeftTab_Click(index);
    core::ShowStatusLabel(m_s, "MESSAGE", 8);
}

void mdiMain::G_LeftTab_Click(int index) {
    // Changes the pictures and opens nothing. An index that matches no tab, such as -1, leaves
    // them all plain; G_TopTab_Click works the same way.
    for (int i = 0; i < kLeftTabCount; ++i)
        imgLeftTab[size_t(i)]->setPixmap(i == index ? pictures.bsLeftO[size_t(i)]
                                                    : pictures.bsLeftX[size_t(i)]);
}

void mdiMain::G_TopTab_Click(int index) {
    for (int i = 0; i < kLargeGroupCount; ++i)
        imgTopGr[size_t(i)]->setPixmap(i == index ? pictures.bsTopGrO[size_t(i)]
                                                  : pictures.bsTopGrX[size_t(i)]);
}

void mdiMain::imgTopGr_MouseUp(int index, Qt::MouseButton button) {
    if (index < 0 || index >= kLargeGroupCount) return;
    if (!VehicleShown()) return;
    if (button != Qt::LeftButton) {
        // the unit groups of the large group in a popup; the one chosen opens
        groups::ShowLargeGroupPopup(m_s, this, index, QCursor::pos(), openGroupPage);
        return;
    }
    // Remembered before the browser is asked for, so that CurrentLargeGroup already gives the new
    // group while the browser fills itself.
    lblNowIDX->setText(QString::number(index));
    G_TopTab_Click(index);
    G_LeftTab_Click(kTabGroups);
    // Makes the browser when it is not loaded. The second argument is true when the match mode is
    // "ALL".
    if (auto* browser = static_cast<ui::GroupBrowserChild*>(tabChild(kTabGroups)))
        browser->ShowLargeGroup(index, m_s.g_UGrMatchMode == QLatin1String("ALL"));
}

void mdiMain::SelectLargeGr(int index) {
    imgTopGr_MouseUp(index, Qt::LeftButton);
}

void mdiMain::G_LGrClick() {
    // Selects the current group again, which makes the browser show it anew, for example after the
    // match mode has changed.
    SelectLargeGr(CurrentLargeGroup());
}

int mdiMain::CurrentLargeGroup() const {
    return LargeGroupIndex(lblNowIDX->text());
}

// ---- the frame for its windows ----

QString mdiMain::FindText() const {
    return cboFindStr->currentText();
}

int mdiMain::FindType() const {
    return cboFindType->currentIndex();
}

core::WebSession& mdiMain::Web() {
    return m_s.web;
}

int mdiMain::activeTab() const {
    // Gives -1 when no subwindow is active or the active one belongs to no tab.
    QMdiSubWindow* active = mdiArea->activeSubWindow();
    if (!active) return -1;
    for (int tab = 0; tab < kLeftTabCount; ++tab) {
        if (loadedChild(tab) && m_tabWidgets[size_t(tab)] == active->widget()) return tab;
    }
    return -1;
}

void mdiMain::RefreshActiveChild() {
    // With no active tab, activeTab gives -1 and loadedChild null, so nothing happens.
    if (ui::FrameChild* child = loadedChild(activeTab())) child->VehicleChanged();
}

void mdiMain::ShowStartPicture() {
    // Besides covering the vehicle panel, this makes VehicleShown false, so the large groups stop
    // responding.
    picExImage->show();
}

void mdiMain::ShowPartSearch(const QString& partNo) {
    ui::FrameChild* child = tabChild(kTabPartSearch);
    // m_partSearch is null when the window came from tabWindow instead of partSearchWindow; the
    // search cannot be filled in then.
    if (!child || !m_partSearch) return;
    m_partSearch->cboPtNo->setEditText(partNo);
    m_partSearch->G_FindPartNo(partNo);
    ShowChild(*child);
    G_LeftTab_Click(kTabPartSearch);
}

void mdiMain::CloseVehicleWindows() {
    // The VIN search and the part search stay open, unlike in btnReload_Click: a jump from the
    // part search to a catalogue must not close the window it started from.
    unloadWindows({loadedTabWidget(kTabGroups), loadedTabWidget(kTabPage), m_vehicleInfo.data()});
}

// ---- find box ----

void mdiMain::restoreFindType() {
    const int index =
        FindTypeFromSetting(core::ReadIni(core::keys::kTav, core::keys::kFindType, m_s.g_IniPath));
    cboFindType->setCurrentIndex(index);
    // Called by hand because setCurrentIndex does not emit activated. It writes the index in use
    // back to the settings.
    cboFindType_Click();
}

void mdiMain::cboFindType_Click() {
    core::WriteIniQuoted(core::keys::kTav, core::keys::kFindType,
                         QString::number(cboFindType->currentIndex()), m_s.g_IniPath);
}

bool mdiMain::cboFindStr_KeyDown(QKeyEvent* event) {
    QLineEdit* edit = cboFindStr->lineEdit();
    // The keypad flag is masked out, so Ctrl with a keypad key still counts as Ctrl alone, whereas
    // Ctrl+Shift does not.
    const bool ctrlOnly = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (FindBoxKey(event->key(), ctrlOnly, int(cboFindStr->currentText().size()))) {
    case FindKey::None:
        // The key is left to the line edit, so ordinary typing works as usual.
        return false;
    case FindKey::Copy:
        clipboard->setText(edit->selectedText());
        return true;
    case FindKey::Paste:
        edit->insert(clipboard->text());
        return true;
    case FindKey::Cut:
        clipboard->setText(edit->selectedText());
        edit->del();
        return true;
    case FindKey::TooShort:
        Dialogs::message(this, core::GetLabel(m_s, "MSG", 6), QString(), MsgIcon::Information);
        cboFindStr->setFocus();
        return true;
    case FindKey::Go:
        btnGo_Click();
        return true;
    case FindKey::Clear:
        cboFindStr->setEditText(QString());
        return true;
    }
    return false;
}

void mdiMain::btnGo_Click() {
    // The checks run before the page is touched, so a text that cannot be searched leaves the
    // window and the chosen large group as they were. A missing catalogue ends the search without
    // a message.
    switch (CheckFindText(cboFindStr->currentText(), m_s.car.i_BPCNo)) {
    case FindCheck::EmptyText:
        Dialogs::message(this, core::GetLabel(m_s, "MESSAGE", 2), QString(), MsgIcon::Information);
        return;
    case FindCheck::NoCatalogue:
        return;
    case FindCheck::OneCharacter:
        Dialogs::message(this, core::GetLabel(m_s, "MSG", 6), QString(), MsgIcon::Information);
        return;
    case FindCheck::Search: {
        // a text search lists parts of every group: no large group is shown chosen
        G_TopTab_Click(-1);
        if (catalogue_page::frmTxtSearch* page = CataloguePage()) page->G_TextSearch();
        // the user goes on typing in the find box
        cboFindStr->setFocus();
        return;
    }
    }
}

// ---- reload ----

void mdiMain::unloadWindows(const QList<QWidget*>& windows) {
    WindowRegistry& registry = WindowRegistry::instance();
    for (QWidget* w : windows) {
        // Callers pass the result of loadedTabWidget unchecked, so null entries are normal here.
        if (!w) continue;
        registry.remove(w);
        // the window is gone for the frame at once: a tab opened before the deferred deletion
        // (the part search's jump opens its page right after the vehicle windows closed) makes
        // a new window instead of filling the closing one
        for (int tab = 0; tab < kLeftTabCount; ++tab) {
            if (m_tabWidgets[size_t(tab)] != w) continue;
            m_tabWidgets[size_t(tab)] = nullptr;
            m_tabChildren[size_t(tab)] = nullptr;
        }
        // Without this the page's maker in the constructor would return the page that is closing,
        // as it creates one only when m_page is null.
        if (m_page == w) m_page = nullptr;
        if (m_partSearch == w) m_partSearch = nullptr;
        // A window that has been shown as a tab sits in a subwindow, which has to go with it. One
        // that was made but never shown, or the vehicle information window, is closed directly.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->close();
            // Deletion waits for the event loop, because the code of a window being closed may
            // still be running further up the call stack.
            sub->deleteLater();
        } else {
            w->close();
            w->deleteLater();
        }
    }
}

void mdiMain::btnReload_Click() {
    // The vehicle is cleared first, so whatever runs while the windows close finds none. The
    // finder opens last, on a frame that is already empty.
    core::ClearCarInfo(m_s);
    picExImage->show();
    msgBarText->clear();
    // The remembered text and label go too, since SetLang shows the last status again when the
    // language changes.
    m_s.lastStatusText.clear();
    m_s.lastStatusLabel = {};
    imgCar->clear();
    ui::SetDataText(lblCarName, QString());
    ui::SetDataText(lblUCCDesc, QString());
    // the tooltip windows of the lists go with the lists
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmTTip")) {
            w->close();
            w->deleteLater();
        }
    }
    // Here the windows of all four tabs close, along with the vehicle information.
    unloadWindows({loadedTabWidget(kTabGroups), loadedTabWidget(kTabPage), loadedTabWidget(kTabPartSearch),
                   loadedTabWidget(kTabVinSearch), m_vehicleInfo.data()});
    // The number in lblNowIDX is left alone; imgLeftTab_Click uses group 0 as long as a new
    // browser shows no tiles.
    for (int i = 0; i < kLargeGroupCount; ++i)
        imgTopGr[size_t(i)]->setPixmap(pictures.bsTopGrX[size_t(i)]);
    for (int i = 0; i < kLeftTabCount; ++i)
        imgLeftTab[size_t(i)]->setPixmap(pictures.bsLeftX[size_t(i)]);
    if (openModelFinder) openModelFinder();
}

// ---- the bag ----

void mdiMain::showBagPicture(bool full) {
    // Reached through the state's showBagFull callback and, when the bag cannot be read at the
    // start, directly from the constructor.
    imgShop->setPixmap(full ? pictures.imgShopOn : pictures.imgShopOff);
}

} // namespace main_window
