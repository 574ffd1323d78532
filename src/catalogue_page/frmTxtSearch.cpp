/*
 * Shows a parts list beside an illustration viewer, with a movable bar between them, and fills the
 * list for one group or for the find-box text. G_OpenGroup and G_TextSearch are the entries; they
 * set Tag, which RefreshList reads to repeat the same kind of fill when the match mode changes. A
 * fill asks the web service while the session is logged in and the local database otherwise, and
 * both routes leave their result in m_lines, m_plan, rowIndex and sprParts2. Layout is reckoned in
 * twips from the places of the two splitter bars, so a bar must be moved before G_HGubun or
 * G_YGubunExe places the panes.
 */
#include "catalogue_page/frmTxtSearch.h"

#include "catalogue_page/WebPartsSearch.h"

#include "catalogue_page/ListExport.h"
#include "catalogue_page/PageLayout.h"
#include "catalogue_page/PartsList.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/WebSession.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmWait.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/IllustrationViewer.h"
#include "ui/ChildActivation.h"
#include "ui/FormLayout.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace catalogue_page {

using platform::Grid;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kTitleBand = 0xC8B15A;
constexpr int kToolBand = 0xE3E3E3;
// Read as blue, green, red from the high byte down, as paintEvent hands it to colorFromBgr:
// 0xC58E6D is blue C5, green 8E, red 6D.
constexpr int kEdgeBars = 0xC58E6D;
constexpr int kViewerBack = 0xFFC0C0;
constexpr int kSplitterDrag = 0x808080;

// Qt keeps whole pixels, so a place set in twips and read back through these helpers can differ by
// a rounding step.
int leftOf(const QWidget* w) {
    return pixelsToTwips(w->x());
}
int topOf(const QWidget* w) {
    return pixelsToTwips(w->y());
}
int widthOf(const QWidget* w) {
    return pixelsToTwips(w->width());
}
// The other coordinate is passed on in pixels as it stands, so repeated calls do not let it drift
// by rounding.
void setLeft(QWidget* w, int left) {
    w->move(twipsToPixels(left), w->y());
}
void setTop(QWidget* w, int top) {
    w->move(w->x(), twipsToPixels(top));
}
// The layout sums can fall below zero in a small window; such a width becomes 0.
void setWidth(QWidget* w, int width) {
    w->resize(twipsToPixels(std::max(0, width)), w->height());
}
void setHeight(QWidget* w, int height) {
    w->resize(w->width(), twipsToPixels(std::max(0, height)));
}

} // namespace

// buildControls has to come before the load steps, which use the widgets it creates. The resize
// before it is harmless to layOutRight, because Qt holds back the resize event of a hidden widget
// until it is shown.
frmTxtSearch::frmTxtSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent)
    : QWidget(parent), m_s(s), m_host(host) {
    setObjectName(QStringLiteral("frmTxtSearch"));
    ui::WindowRegistry::Register(this);
    ui::OnChildActivated(this, [this] { Form_Activate(); });
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(14550), twipsToPixels(9705));
    ui::FillBackground(this, kWhite);
    buildControls();

    // load
    rowIndex.clear();
    lblGrNmDesc->clear();
    sprParts2->setMaxRows(0);
    ui::FillBackground(panGroupViewerTool, kToolBand);
    GroupViewer->setViewerBackColor(kViewerBack);
    imgChkView->setPixmap(m_s.g_IllView ? m_host.Pictures().imgViewO : m_host.Pictures().imgViewX);
    ui::SetFormFont(m_s, this, QStringLiteral("GulimChe"));
    SetLang();
    ShowMatchMode();
    ui::ApplyPriceColumns(m_s, *sprParts2);
    connectEvents();
}

// closeEvent deletes the dialog too, so m_setUCC must read as null once its dialog is gone; this
// delete serves a page destroyed without being closed.
frmTxtSearch::~frmTxtSearch() {
    // the attribute-code dialog was built for this page's vehicle
    delete m_setUCC.data();
}

// WA_DeleteOnClose destroys the page later, from the event loop; deleting the dialog here takes it
// off the screen at once.
void frmTxtSearch::closeEvent(QCloseEvent* event) {
    delete m_setUCC.data();
    QWidget::closeEvent(event);
}

void frmTxtSearch::PriceSwitchesChanged() {
    ui::ApplyPriceColumns(m_s, *sprParts2);
}

void frmTxtSearch::buildControls() {
    using ui::NewControl;
    sprParts2 = NewControl<Grid>(this, "sprParts2", 120, 780, 7830, 6825);
    sprKeyParts = NewControl<Grid>(this, "sprKeyParts", 120, 7695, 7845, 1800);
    // Whether this list is hidden is the switch the layout reads: G_FormResize, G_YGubunExe and
    // picYGubun_MouseDown treat the page as a single list while it is.
    sprKeyParts->hide();
    SetUpPartsGrid(*sprParts2);
    SetUpPartsGrid(*sprKeyParts);

    picYGubun = NewControl<QWidget>(this, "picYGubun", 120, 7620, 7845, 60);
    picYGubun->setCursor(Qt::SizeVerCursor);
    picYGubun->hide();
    picHGubun = NewControl<QWidget>(this, "picHGubun", 7950, 795, 60, 8715);
    picHGubun->setCursor(Qt::SizeHorCursor);
    // The bars are plain widgets without mouse handling of their own; eventFilter turns their
    // mouse events into the picHGubun and picYGubun calls.
    for (QWidget* w : {picYGubun, picHGubun}) {
        ui::FillBackground(w, kWhite);
        w->installEventFilter(this);
    }

    panImgView = NewControl<QWidget>(this, "panImgView", 8010, 1290, 6555, 8205);
    ui::FillBackground(panImgView, kViewerBack);
    // Watched for its resize events, on which eventFilter fits the viewer to the panel.
    panImgView->installEventFilter(this);
    GroupViewer = NewControl<platform::IllustrationViewer>(panImgView, "GroupViewer", 15, 0, 6510, 7800);
    // Never meant to be seen: the label stores the number of the open group, which RefreshList
    // reads back for a new fill.
    lblGrNo = NewControl<QLabel>(panImgView, "lblGrNo");
    lblGrNo->hide();
    lblPage = NewControl<QLabel>(panImgView, "lblPage");
    lblPage->hide();

    panGroupViewerTool = NewControl<QWidget>(this, "panGroupViewerTool", 8055, 840, 3105, 375);
    // Adds one button to the tool strip, with left counted from the strip's own edge. The buttons
    // stand 390 twips apart; the eighth starts at 2730 and has 375 left up to the strip's width of
    // 3105.
    auto tool = [&](const char* name, const char* picture, int left) {
        auto* b = NewControl<ui::imgButton>(panGroupViewerTool, name, ui::LoadButtonPictures(m_s, picture));
        b->setBackColor(kToolBand);
        ui::MoveTwips(b, left, 0);
        return b;
    };
    btnCursorDefalt = tool("btnCursorDefalt", "ill_pointer", 0);
    btnPan = tool("btnPan", "ill_pan", 390);
    btnZoomBox = tool("btnZoomBox", "ill_zoombox", 780);
    btnZoomIn = tool("btnZoomIn", "ill_zoomin", 1170);
    btnZoomOut = tool("btnZoomOut", "ill_zoomout", 1560);
    btnZoomFit = tool("btnZoomFit", "ill_zoomfit", 1950);
    btnillSave = tool("btnillSave", "ill_save", 2340);
    btnillPrint = tool("btnillPrint", "ill_print", 2730);
    connect(btnCursorDefalt, &ui::imgButton::Click, this,
            [this] { GroupViewer->setMouseMode(platform::IllustrationViewer::Pointer); });
    connect(btnPan, &ui::imgButton::Click, this,
            [this] { GroupViewer->setMouseMode(platform::IllustrationViewer::Pan); });
    connect(btnZoomBox, &ui::imgButton::Click, this,
            [this] { GroupViewer->setMouseMode(platform::IllustrationViewer::ZoomBox); });
    connect(btnZoomIn, &ui::imgButton::Click, this, &frmTxtSearch::ZoomIn);
    connect(btnZoomOut, &ui::imgButton::Click, this, &frmTxtSearch::ZoomOut);
    connect(btnZoomFit, &ui::imgButton::Click, this, &frmTxtSearch::FitIllust);
    connect(btnillSave, &ui::imgButton::Click, this, &frmTxtSearch::btnillSave_Click);
    connect(btnillPrint, &ui::imgButton::Click, this, &frmTxtSearch::btnillPrint_Click);

    panIPage = NewControl<QWidget>(this, "panIPage", 14130, 870, 315, 285);
    ui::FillBackground(panIPage, kToolBand);
    // The width of panIPage decides how many of these labels can be seen, since a child is clipped
    // by its parent. At the starting 315 the first one shows (30 to 300) and the second, at 345,
    // lies outside.
    static constexpr int kPageLefts[] = {30, 345, 660, 975, 1290, 1605, 1920, 2235, 2550, 2850};
    for (int i = 0; i < 10; ++i) {
        // The name counts from 0 and the text from 1: lblNowPage(0) reads "1". lblNowPage_Click is
        // given the number that counts from 0.
        QLabel* l = NewControl<QLabel>(panIPage, qPrintable(QStringLiteral("lblNowPage(%1)").arg(i)),
                                       kPageLefts[i], 30, 270, 180);
        l->setText(QString::number(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        lblNowPage[size_t(i)] = l;
    }

    lblGrNmDesc = NewControl<QLabel>(this, "lblGrNmDesc");
    ui::MoveTwips(lblGrNmDesc, 300, 330);
    lblGrNmDesc->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));

    // Makes a label that serves as a button: it has no click signal, so eventFilter calls the
    // handler. Scaled contents stretch whatever picture is set later to this fixed size.
    auto image = [&](const char* name, int left, int top, int width, int height) {
        auto* l = NewControl<QLabel>(this, name, left, top, width, height);
        l->setCursor(Qt::PointingHandCursor);
        l->setScaledContents(true);
        l->installEventFilter(this);
        return l;
    };
    btnMatchOn = image("btnMatchOn", 7500, 240, 360, 360);
    btnMatchUCC = image("btnMatchUCC", 7890, 240, 360, 360);
    btnMatchAll = image("btnMatchAll", 8280, 240, 360, 360);
    imgChkView = image("imgChkView", 12960, 240, 720, 345);

    btnSetUCC = NewControl<ui::imgButton>(this, "btnSetUCC", ui::LoadButtonPictures(m_s, "btn_ucc"));
    btnSetUCC->setBackColor(kTitleBand);
    ui::MoveTwips(btnSetUCC, 6000, 240);
    connect(btnSetUCC, &ui::imgButton::Click, this, &frmTxtSearch::btnSetUCC_Click);
    btnTxtSearchHelp =
        NewControl<ui::imgButton>(this, "btnTxtSearchHelp", ui::LoadButtonPictures(m_s, "btn_help"));
    btnTxtSearchHelp->setBackColor(kTitleBand);
    ui::MoveTwips(btnTxtSearchHelp, 13980, 240);
    connect(btnTxtSearchHelp, &ui::imgButton::Click, this, &frmTxtSearch::btnTxtSearchHelp_Click);
}

int frmTxtSearch::scaleWidth() const {
    return pixelsToTwips(width());
}

int frmTxtSearch::scaleHeight() const {
    return pixelsToTwips(height());
}

// window() is the top-level window the page sits in, so the layout stops while the frame is
// minimised, even if the page itself is not.
bool frmTxtSearch::frameMinimised() const {
    const QWidget* frame = window();
    return frame && frame->isMinimized();
}

// ---- language ----

void frmTxtSearch::SetLang() {
    btnSetUCC->setToolTip(core::GetLabel(m_s, "FORM", 33));
    btnMatchOn->setToolTip(core::GetLabel(m_s, "FORM", 59));
    btnMatchAll->setToolTip(core::GetLabel(m_s, "FORM", 60));
    btnMatchUCC->setToolTip(core::GetLabel(m_s, "FORM", 61));
    btnTxtSearchHelp->setToolTip(core::GetLabel(m_s, "ICON", 8));
    btnillSave->setToolTip(core::GetLabel(m_s, "ICON", 17));
    btnillPrint->setToolTip(core::GetLabel(m_s, "ICON", 21));
    btnZoomIn->setToolTip(core::GetLabel(m_s, "ICON", 31));
    btnZoomOut->setToolTip(core::GetLabel(m_s, "ICON", 32));
    imgChkView->setToolTip(core::GetLabel(m_s, "CATPAGE", 5));
    SetHeaderTexts(m_s, *sprParts2);
    SetHeaderTexts(m_s, *sprKeyParts);
}

// ---- match mode ----

void frmTxtSearch::ShowMatchMode() {
    // The three buttons first get their unlit picture and then the current one its lit picture, so
    // exactly one is lit. Index 0 is On, 1 is Ucc and 2 is All in both picture sets.
    const ui::PictureStock& p = m_host.Pictures();
    btnMatchOn->setPixmap(p.imgTxtMTypeX[0]);
    btnMatchUCC->setPixmap(p.imgTxtMTypeX[1]);
    btnMatchAll->setPixmap(p.imgTxtMTypeX[2]);
    switch (MatchModeOf(m_s.g_TxtMatchMode)) {
    case MatchMode::All:
        btnMatchAll->setPixmap(p.imgTxtMTypeO[2]);
        break;
    case MatchMode::Ucc:
        btnMatchUCC->setPixmap(p.imgTxtMTypeO[1]);
        break;
    case MatchMode::On:
        btnMatchOn->setPixmap(p.imgTxtMTypeO[0]);
        break;
    }
}

// The mode must be stored first, because ShowMatchMode and the fills read it from m_s and not from
// the argument. It is also written to the settings file.
void frmTxtSearch::setMatchMode(const QString& mode) {
    m_s.g_TxtMatchMode = mode;
    core::WriteIniQuoted(core::keys::kTav, core::keys::kTxtMatch, mode, m_s.g_IniPath);
    ShowMatchMode();
    RefreshList();
}

void frmTxtSearch::btnMatchOn_Click() {
    setMatchMode(QStringLiteral("ON"));
}

void frmTxtSearch::btnMatchUCC_Click() {
    setMatchMode(QStringLiteral("UCC"));
}

void frmTxtSearch::btnMatchAll_Click() {
    setMatchMode(QStringLiteral("ALL"));
}

// ---- fills ----

void frmTxtSearch::RefreshList() {
    // The list alone is filled again; the illustration stays as it is, since the match mode has no
    // bearing on it.
    if (Tag == PageTag::Illustration)
        dispGR(lblGrNo->text());
    else
        dispTxt();
}

void frmTxtSearch::datMatch_Plus(const QString& groupNo) {
    fillList(MatchMode::On, groupNo);
}

void frmTxtSearch::datMatch_UCC(const QString& groupNo) {
    fillList(MatchMode::Ucc, groupNo);
}

void frmTxtSearch::datMatchAll_Plus(const QString& groupNo) {
    fillList(MatchMode::All, groupNo);
}

// The group number is passed through unchanged; an empty one asks for the find-box search instead
// of a group.
void frmTxtSearch::datMatch(MatchMode mode, const QString& groupNo) {
    switch (mode) {
    case MatchMode::On:
        datMatch_Plus(groupNo);
        break;
    case MatchMode::Ucc:
        datMatch_UCC(groupNo);
        break;
    case MatchMode::All:
        datMatchAll_Plus(groupNo);
        break;
    }
}

void frmTxtSearch::fillList(MatchMode mode, const QString& groupNo) {
    rowIndex.clear();
    m_fillError.clear();
    // A condition can be missing for a text search only; a group number always gives one.
    const std::optional<LineCondition> condition =
        groupNo.isEmpty() ? TextCondition(m_host.FindText(), m_host.FindType(), m_s.g_Lang)
                          : std::optional<LineCondition>(GroupCondition(groupNo));
    if (!condition) return;
    try {
        // The plan is made from exactly these lines and WriteList takes both, so m_lines and
        // m_plan have to be replaced together.
        m_lines = ReadPageLines(m_s.pcDb(), m_s.car, *condition, m_s.g_Lang, PageLineList(mode));
        m_plan = PlanList(mode, m_s.car, m_s.partLineMap, m_lines);
        const ui::PictureStock& p = m_host.Pictures();
        WriteList(m_s, *sprParts2, m_lines, m_plan, ListPictures{p.imgMemo, p.imgPart});
        rowIndex = m_plan.rowIndex;
        core::ShowStatusLabel(m_s, "MESSAGE", 3, QStringLiteral("%d"), QString::number(m_plan.count));
    } catch (const platform::DbError& e) {
        // the list shows nothing rather than lines of another page
        m_lines.clear();
        m_plan = ListPlan();
        sprParts2->setMaxRows(0);
        // Cleared at the start of this method, so after a fill that ran here a text means that the
        // database read failed, as opposed to a search that found nothing.
        m_fillError = e.text();
        if (m_s.showStatusText)
            m_s.showStatusText(
                core::FormatLabel(core::GetLabel(m_s, "CATPAGE", 3), QStringLiteral("%s"), e.text()));
    }
}

// The empty group number makes either route read the find box. The web route takes a yes or no:
// "ON" and "UCC" both ask for the vehicle filters, "ALL" does not, and WebFillOf tells the first
// two apart later.
void frmTxtSearch::fillTextSearch() {
    if (m_host.Web().loggedIn)
        QEV_datMatch(m_s.g_TxtMatchMode != QLatin1String("ALL"), QString());
    else
        datMatch(MatchModeOf(m_s.g_TxtMatchMode), QString());
}

void frmTxtSearch::QEV_datMatch(bool match, const QString& groupNo) {
    const std::optional<QString> condition =
        groupNo.isEmpty() ? WebTextCondition(m_host.FindText(), m_host.FindType(), m_s.g_Lang)
                          : std::optional<QString>(WebGroupCondition(groupNo));
    // Nothing is sent for a search that asks nothing, such as a find text of blanks.
    if (!condition || condition->trimmed().isEmpty()) return;
    const QString statement = BuildWebStatement(m_s.car, *condition, match);
    // Qt stacks override cursors, so this one may nest inside that of dispTxt or G_TextSearch.
    // Every path from here must reach the restore at the end; a return in between would leave the
    // wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WebAnswer answer = RunWebSearch(m_s, statement);
    rowIndex.clear();
    m_fillError.clear();
    if (!answer.ok) {
        // a failure is said as one, with an empty list rather than a list of nothing found
        m_lines.clear();
        m_plan = ListPlan();
        sprParts2->setMaxRows(0);
        m_fillError = answer.error;
        if (m_s.showStatusText)
            m_s.showStatusText(
                core::FormatLabel(core::GetLabel(m_s, "WEBSEARCH", 1), QStringLiteral("%s"), answer.error));
    } else {
        // The lines are moved, not copied, so from here on m_lines is the one to read. The move
        // has to come before the plan, which is made from m_lines.
        m_lines = std::move(answer.lines);
        m_plan = PlanWebList(WebFillOf(match, m_s.g_TxtMatchMode), m_s.car, m_s.partLineMap, m_lines);
        const ui::PictureStock& p = m_host.Pictures();
        WriteList(m_s, *sprParts2, m_lines, m_plan, ListPictures{p.imgMemo, p.imgPart});
        rowIndex = m_plan.rowIndex;
        // The number shown counts listed lines. It can be lower than m_lines.size(), because the
        // On fill on the option path leaves out lines that are not in the applicability map.
        core::ShowStatusLabel(m_s, "MESSAGE", 3, QStringLiteral("%d"), QString::number(m_plan.count));
    }
    QApplication::restoreOverrideCursor();
}

void frmTxtSearch::dispGR(const QString& groupNo) {
    // The guarded pointer becomes null if the wait window is destroyed during the fill, hence the
    // test before Unload.
    QPointer<core_windows::frmWait> wait = core_windows::frmWait::Open(m_s, m_host.frameWindow());
    // Lets the wait window paint before the fill blocks the event loop. User input stays queued,
    // so a click cannot start a second fill in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Emptied before the fill, so the lines of the former group do not stand under the new
    // caption.
    sprParts2->setMaxRows(0);
    if (m_host.Web().loggedIn)
        QEV_datMatch(m_s.g_TxtMatchMode != QLatin1String("ALL"), groupNo);
    else
        datMatch(GroupFillOf(m_s.g_TxtMatchMode), groupNo);
    if (wait) wait->Unload();
}

// The message set first stays up during the search; a fill that succeeds replaces it with the
// count, one that fails with the error.
void frmTxtSearch::dispTxt() {
    core::ShowStatusLabel(m_s, "MESSAGE", 6);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillTextSearch();
    QApplication::restoreOverrideCursor();
}

// ---- entries ----

void frmTxtSearch::G_OpenGroup(const QString& groupNo, const QString& caption, bool chosen) {
    // Tag and lblGrNo together are what RefreshList needs to repeat this fill, so both are set
    // before any work starts.
    Tag = PageTag::Illustration;
    fState = PageFill::UnitGroup;
    lblGrNmDesc->setText(caption);
    lblGrNmDesc->adjustSize();
    lblGrNo->setText(groupNo);
    // The two branches differ in order. A chosen group gets its list first and then the
    // illustration; otherwise the illustration comes first and is given a chance to paint before
    // the slower list fill.
    if (chosen) {
        dispGR(groupNo);
        ShowTIF(groupNo, 1);
        m_host.ShowChild(*this);
        sprKeyParts->hide();
    } else {
        sprKeyParts->hide();
        ShowTIF(groupNo, 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dispGR(groupNo);
        if (m_s.g_IllView) G_HGubun();
        m_host.ShowChild(*this);
    }
    Form_Activate();
    G_FormResize();
}

void frmTxtSearch::G_TextSearch() {
    sprKeyParts->hide();
    sprParts2->setMaxRows(0);
    lblGrNmDesc->clear();
    core::ShowStatusLabel(m_s, "MESSAGE", 6);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillTextSearch();
    QApplication::restoreOverrideCursor();
    fState = PageFill::TextSearch;
    Tag = PageTag::TextSearch;
    m_host.ShowChild(*this);
    // The bars go to the right and bottom edges before the layout calls below, which take the pane
    // sizes from where the bars stand.
    setLeft(picHGubun, pixelsToTwips(frameGeometry().width()) - 300);
    setTop(picYGubun, pixelsToTwips(frameGeometry().height()) - 90);
    setWidth(panIPage, 0);
    Form_Activate();
    G_YGubunExe();
    G_HGubun();
    G_FormResize();
}

// ---- export and print ----

void frmTxtSearch::saveSpread(Grid* grid) {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function that does the work.
    if (grid) catalogue_page::saveSpread(m_s, this, *grid);
}

void frmTxtSearch::prtSpread(Grid* grid) {
    if (grid) catalogue_page::prtSpread(m_s, this, *grid);
}

// ---- buttons ----

void frmTxtSearch::Form_Activate() {
    m_host.G_LeftTab_Click(1);
    // A vehicle with a VIN is not offered the attribute-code dialog.
    if (!m_s.car.i_VIN.isEmpty()) btnSetUCC->hide();
}

void frmTxtSearch::btnSetUCC_Click() {
    // The dialog is opened through a callable supplied from outside; while none is set, the button
    // does nothing.
    if (!openAttributeDialog) return;
    const QWidget* frame = m_host.frameWindow();
    const QPoint origin = frame ? frame->pos() : QPoint();
    // An earlier dialog is removed first, so the page has at most one open.
    delete m_setUCC.data();
    m_setUCC =
        openAttributeDialog(origin + QPoint(btnSetUCC->x() + twipsToPixels(2100), twipsToPixels(2100)));
}

void frmTxtSearch::btnTxtSearchHelp_Click() {
    core_windows::frmHelp::Open(m_s, m_host.frameWindow(), QStringLiteral("vhelp02.htm"));
}

void frmTxtSearch::imgChkView_Click() {
    if (m_s.g_IllView) {
        m_s.g_IllView = false;
        panGroupViewerTool->hide();
        panIPage->hide();
        imgChkView->setPixmap(m_host.Pictures().imgViewX);
        // Puts the bar 300 twips short of the right edge; G_HGubun below then works out the
        // columns from that place.
        setLeft(picHGubun, pixelsToTwips(frameGeometry().width()) - 300);
    } else {
        m_s.g_IllView = true;
        panGroupViewerTool->show();
        panIPage->show();
        imgChkView->setPixmap(m_host.Pictures().imgViewO);
        setLeft(picHGubun, 8200);
    }
    G_HGubun();
    core::WriteIni(core::keys::kTav, core::keys::kIllView,
                   m_s.g_IllView ? QStringLiteral("1") : QStringLiteral("0"), m_s.g_IniPath);
}

// ---- layout ----

void frmTxtSearch::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    const int sw = scaleWidth(), sh = scaleHeight();
    // The bands are painted on the page itself, beneath the controls; the buttons carry the same
    // back colours to blend in. The tool band ends at 795 + 495 = 1290, where panImgView begins.
    ui::DrawRoundBox(p, true, true, true, true, 150, 150, sw - 360, 525, 75, kTitleBand, kTitleBand);
    ui::DrawRoundBox(p, true, true, false, false, 150, 795, sw - 360, 495, 75, kToolBand, kToolBand);
    const QColor bars = platform::colorFromBgr(kEdgeBars);
    p.fillRect(ui::TwipsRect(sw - 60, 0, 60, sh), bars);
    p.fillRect(ui::TwipsRect(0, sh - 60, sw, 60), bars);
}

void frmTxtSearch::layOutRight() {
    const int sw = scaleWidth(), sh = scaleHeight();
    setLeft(panIPage, sw - widthOf(panIPage) - 300);
    setLeft(btnTxtSearchHelp, sw - 645);
    setLeft(btnMatchOn, sw - 6510);
    // The Ucc button is offered only for a vehicle with both a VIN and an option string. At a page
    // width of 14550 the buttons then stand at 8040, 8460 and 8880; without it, All moves up to
    // 8460.
    if (!m_s.car.i_VIN.isEmpty() && !m_s.car.i_OptStr.isEmpty()) {
        btnMatchUCC->show();
        setLeft(btnMatchUCC, sw - 6090);
        setLeft(btnMatchAll, sw - 5670);
    } else {
        btnMatchUCC->hide();
        setLeft(btnMatchAll, sw - 6090);
    }
    setLeft(imgChkView, sw - 1500);
    // Keeps 1290 twips above the panel and 150 below: a page 9705 high gives 8265.
    setHeight(panImgView, sh - 1290 - 150);
}

void frmTxtSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (frameMinimised()) return;
    layOutRight();
    // The right ends of the painted bands depend on the width, so the whole page is drawn again,
    // not just the newly exposed strip.
    update();
}

// The vehicle may have changed while the page was hidden, and the place of the match buttons
// depends on it.
void frmTxtSearch::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layOutRight();
}

void frmTxtSearch::G_FormResize() {
    if (frameMinimised()) return;
    const page_layout::Resize r = page_layout::ResizeForm(scaleWidth(), scaleHeight(), m_s.g_IllView,
                                                          panImgView->isHidden(), !sprKeyParts->isHidden());
    // The optional values of the result are applied where present; an absent one leaves its
    // control as it is.
    setHeight(picHGubun, r.hSplitterHeight);
    if (r.hSplitterLeft) setLeft(picHGubun, *r.hSplitterLeft);
    if (r.listWidth) {
        setWidth(sprParts2, *r.listWidth);
        setWidth(sprKeyParts, *r.listWidth);
    }
    if (!sprKeyParts->isHidden()) {
        G_YGubunExe();
    } else {
        // Both values are read without a test, so ResizeForm has to supply them whenever its last
        // argument is false.
        setTop(picYGubun, *r.ySplitterTop);
        setHeight(sprParts2, *r.partsHeight);
        sprParts2->update();
    }
    // Comes last, because it takes the column widths from the bar placed above.
    G_HGubun();
}

void frmTxtSearch::picHGubun_MouseDown(int x) {
    m_hDragging = true;
    ui::FillBackground(picHGubun, kSplitterDrag);
    picHGubun->raise();
    // The grab point is counted in twips from the bar's own left edge, so the bar keeps its place
    // under the pointer during the drag.
    m_hGrab = x;
}

void frmTxtSearch::picHGubun_MouseMove(int x) {
    if (!m_hDragging) return;
    // The room to keep on the right for both tool strips: at their starting widths 315 + 3105 +
    // 540 = 3960 twips. Only the bar moves during a drag; the panes follow on release.
    const int rightRoom = widthOf(panIPage) + widthOf(panGroupViewerTool) + 540;
    setLeft(picHGubun, page_layout::DragHSplitter(scaleWidth(), leftOf(picHGubun), m_hGrab, x, rightRoom,
                                                  m_s.g_IllView));
}

void frmTxtSearch::picHGubun_MouseUp() {
    G_HGubun();
}

// Ends a drag and also serves as the general column layout, so it must work when no drag took
// place. It undoes what picHGubun_MouseDown did: flag, colour and stacking.
void frmTxtSearch::G_HGubun() {
    m_hDragging = false;
    const page_layout::Columns c = page_layout::SplitColumns(scaleWidth(), leftOf(picHGubun));
    setWidth(sprParts2, c.listWidth);
    sprParts2->update();
    setWidth(picYGubun, c.listWidth);
    setWidth(sprKeyParts, c.listWidth);
    sprKeyParts->update();
    panImgView->setVisible(c.viewerShown);
    panGroupViewerTool->setVisible(c.viewerShown);
    panIPage->setVisible(c.viewerShown);
    // The height is passed on in pixels as it is, since layOutRight is the one that sets it.
    panImgView->setGeometry(twipsToPixels(c.viewerLeft), twipsToPixels(page_layout::kViewerTop),
                            twipsToPixels(c.viewerWidth), panImgView->height());
    setLeft(panGroupViewerTool, c.toolLeft);
    ui::FillBackground(picHGubun, kWhite);
    picHGubun->lower();
    // The panel's width may have changed, so a loaded picture is fitted again, which gives up the
    // user's zoom.
    if (GroupViewer->ImageLoaded()) FitIllust();
}

void frmTxtSearch::picYGubun_MouseDown(int y) {
    // With the lower list hidden there is nothing to divide, so no drag starts and the moves that
    // follow are ignored.
    if (sprKeyParts->isHidden()) return;
    m_yDragging = true;
    ui::FillBackground(picYGubun, kSplitterDrag);
    picYGubun->raise();
    m_yGrab = y;
}

void frmTxtSearch::picYGubun_MouseMove(int y) {
    if (!m_yDragging) return;
    setTop(picYGubun, page_layout::DragYSplitter(scaleHeight(), topOf(picYGubun), m_yGrab, y));
}

void frmTxtSearch::picYGubun_MouseUp() {
    G_YGubunExe();
}

// Takes the list width from sprParts2, so a new column width has to be set before this call. Like
// G_HGubun it ends a drag and also serves as plain layout.
void frmTxtSearch::G_YGubunExe() {
    const page_layout::Rows r =
        page_layout::SplitRows(scaleHeight(), topOf(picYGubun), widthOf(sprParts2), !sprKeyParts->isHidden());
    const auto place = [](QWidget* w, const page_layout::TwipsBox& b) {
        ui::PlaceTwips(w, b.left, b.top, b.width, b.height);
    };
    place(sprParts2, r.parts);
    if (r.keyParts) {
        place(sprKeyParts, *r.keyParts);
        sprKeyParts->update();
    }
    ui::FillBackground(picYGubun, kWhite);
    m_yDragging = false;
}

bool frmTxtSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange && (watched == sprParts2 || watched == sprKeyParts)) {
        // the language font came after the headings
        FitHeadingWidths(*static_cast<Grid*>(watched));
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // the window sees a key before its controls, once: at the control with the focus
        const QWidget* focus = QApplication::focusWidget();
        // A key pressed while the focus is nowhere or outside the page is taken at the page
        // itself. Returning false afterwards lets the key go on to its control.
        if (watched == focus || (watched == this && (!focus || !isAncestorOf(focus))))
            Form_KeyPress(static_cast<QKeyEvent*>(event)->text());
        return false;
    }
    if (watched == panImgView && event->type() == QEvent::Resize) {
        // In pixels, not twips: one pixel of the panel stays visible on each side, so a panel of
        // 400 by 500 gives a viewer of 398 by 498.
        GroupViewer->setGeometry(1, 1, std::max(0, panImgView->width() - 2),
                                 std::max(0, panImgView->height() - 2));
        return false;
    }
    const auto type = event->type();
    // Must stay ahead of the cast below, which is valid for mouse events only.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    if (watched == picHGubun || watched == picYGubun) {
        const bool h = watched == picHGubun;
        // The position is relative to the bar, which moves during the drag; the Drag functions
        // therefore also get the bar's current place.
        const int at = pixelsToTwips(h ? pos.x() : pos.y());
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            h ? picHGubun_MouseDown(at) : picYGubun_MouseDown(at);
        } else if (type == QEvent::MouseMove) {
            h ? picHGubun_MouseMove(at) : picYGubun_MouseMove(at);
        } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            h ? picHGubun_MouseUp() : picYGubun_MouseUp();
        }
        return true;
    }
    if (type != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Qt sends the release to the widget that took the press, so a pointer dragged off the label
    // before letting go cancels the click.
    if (!widget->rect().contains(pos)) return false;
    if (watched == btnMatchOn) {
        btnMatchOn_Click();
    } else if (watched == btnMatchUCC) {
        btnMatchUCC_Click();
    } else if (watched == btnMatchAll) {
        btnMatchAll_Click();
    } else if (watched == imgChkView) {
        imgChkView_Click();
    } else if (auto it = std::find(lblNowPage.begin(), lblNowPage.end(), watched); it != lblNowPage.end()) {
        lblNowPage_Click(int(it - lblNowPage.begin()));
    } else {
        return false;
    }
    return true;
}

} // namespace catalogue_page
