/*
 * Hosts the bag tab and the job tab in one window and gives both some shared services: placing
 * dialogs, choosing output files and telling failures. A tab change, by click or by SelectJobShop,
 * goes through picTab_MouseUp to showBagTab or showJobTab, which set m_tab, swap the panels and
 * reload the data shown. The strip is a plain widget whose painting and clicks are handled in
 * eventFilter. The bag panel exists from the start, while the job panel is made on first use, so
 * panJob may be null.
 */
#include "shopping/frmShopJob.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "ui/FormLayout.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRoutines.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace shopping {

using platform::Dialogs;
using platform::MsgIcon;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using namespace ui;

namespace {

// In twips. The bag tab covers 0 to 4620; the job tab starts after the gap at 4740 and is one gap
// narrower, 4500, so it ends at 9240, within the strip's 9360.
constexpr int kTabWidth = 4620, kTabGap = 120, kTabHeight = 480, kTabStripWidth = 9360;
constexpr int kWindowBand = colors::kTitleBand; // RGB(83, 163, 206)
constexpr int kTabOff = 0xC8C8C8;

} // namespace

frmShopJob::frmShopJob(core::AppState& s, QWidget* owner)
    : CaptionlessDialog(
          s,
          // a window with its caption; Esc closes it as a dialog
          {"frmShopJob", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)), -1,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true,
           false},
          owner),
      m_s(s) {
    if (owner) setWindowIcon(owner->windowIcon());

    // the tab strip: the bag tab and the job tab, each caption on its tab
    picTab = NewControl<QWidget>(this, "picTab", 0, 0, kTabStripWidth, kTabHeight);
    // Routes the strip's paint and mouse events to eventFilter, which spares a widget class of its
    // own.
    picTab->installEventFilter(this);
    lblShopCaption = NewControl<QLabel>(picTab, "lblShopCaption", 0, 120, kTabWidth, 285);
    lblJobCaption =
        NewControl<QLabel>(picTab, "lblJobCaption", kTabWidth + kTabGap, 120, kTabWidth - kTabGap, 285);
    for (QLabel* c : {lblShopCaption, lblJobCaption}) {
        c->setAlignment(Qt::AlignCenter);
        c->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on a caption is one on its tab
    }

    panShop = new ShopTab(*this, s);

    finishSetup();
    m_tab = 0;
}

frmShopJob::~frmShopJob() = default;

void frmShopJob::SetLang() {
    lblShopCaption->setText(core::GetLabel(m_s, "FRMSHOPJOB", 3));
    lblJobCaption->setText(core::GetLabel(m_s, "FRMSHOPJOB", 7));
    panShop->SetLang();
    // Skipped until the job tab exists; jobTab() sets the language itself when it creates the
    // panel.
    if (panJob) panJob->SetLang();
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", m_tab == 1 ? 7 : 3));
}

// ---- tabs ----

void frmShopJob::SelectJobShop(int aGubun) {
    // Turns the tab number into a click position: 0 stays 0 and lands on the bag tab, 1 becomes
    // 5000, which lies beyond 4620 and so on the job tab. Other numbers change nothing. A new tab
    // width must keep 5000 inside the job tab.
    if (aGubun == 0 || aGubun == 1) picTab_MouseUp(aGubun * 5000);
}

void frmShopJob::picTab_MouseUp(int xTwips) {
    if (xTwips > kTabStripWidth) return;
    // The gap counts as part of the job tab: 4620 still selects the bag, 4621 the jobs.
    if (xTwips > kTabWidth) {
        showJobTab();
        return;
    }
    showBagTab();
}

// Creates the panel once and returns the same one afterwards. It comes after the window's own
// setup, so font, labels and button states are applied here; it stays hidden until showJobTab
// shows it.
JobTab* frmShopJob::jobTab() {
    if (panJob) return panJob;
    panJob = new JobTab(*this, m_s);
    panJob->hide();
    SetControlFonts(m_s, panJob, QStringLiteral("GulimChe"));
    panJob->SetLang();
    panJob->setButtons();
    return panJob;
}

void frmShopJob::showBagTab() {
    // Set first because the repaint of the strip and SetLang both read it.
    m_tab = 0;
    if (panJob) panJob->hide();
    panShop->show();
    picTab->update();
    // Reloads on each selection, even if the bag tab was already in front.
    LoadShopList();
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", 3));
}

void frmShopJob::showJobTab() {
    m_tab = 1;
    panShop->hide();
    // jobTab() makes the panel if needed, which is what allows the direct use of panJob below.
    jobTab()->show();
    picTab->update();
    panJob->showJobs();
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", 7));
}

void frmShopJob::LoadShopList() {
    panShop->LoadShopList();
}

void frmShopJob::SetShopJobButtons() {
    panShop->setButtons();
    if (panJob) panJob->setButtons();
}

// ---- what both tabs share ----

void frmShopJob::placeDialog(QWidget* dialog, int leftTwips, int topTwips) const {
    // geometry() leaves out the window frame, so the offsets count from the top left of the
    // content, in screen coordinates.
    dialog->move(geometry().topLeft() + QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips)));
}

void frmShopJob::tellFailure(const QString& reason) {
    Dialogs::message(this, core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 3), QStringLiteral("%s"), reason),
                     QString(), MsgIcon::Critical);
}

QString frmShopJob::chooseOutputFile(const char* dirKey, const QString& filter) {
    // Starts in the folder last used for this dirKey, so each kind of output remembers its own.
    const QString folder = core::ReadIni(core::keys::kDirs, dirKey, m_s.g_IniPath);
    const QString path = Dialogs::saveFileName(this, windowTitle(), folder, filter);
    // A cancelled dialog returns an empty path and leaves the remembered folder as it was.
    if (path.isEmpty()) return QString();
    QString chosenFolder = QFileInfo(path).absolutePath();
    // absolutePath() gives "C:/out" without a final slash but "C:/" for a root, so one is added
    // only where it is lacking.
    if (!chosenFolder.endsWith(QLatin1Char('/'))) chosenFolder += QLatin1Char('/');
    core::WriteIniQuoted(core::keys::kDirs, dirKey, QDir::toNativeSeparators(chosenFolder), m_s.g_IniPath);
    return path;
}

// Asks only when the file exists; any answer but Yes means no.
bool frmShopJob::mayReplace(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const QString question = core::GetLabel(m_s, "FORM", 56).replace(QLatin1Char('%'), path);
    return Dialogs::message(this, question, QString(), MsgIcon::Critical, platform::MsgButtons::YesNo) ==
           platform::MsgAnswer::Yes;
}

void frmShopJob::tellWriteFailure(const QString& reason) {
    Dialogs::message(this,
                     core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 11), QStringLiteral("%s"), reason),
                     QString(), MsgIcon::Critical);
}

void frmShopJob::writeDealerFile(const std::vector<OutputRow>& rows) {
    const DealerFile file = DealerRecords(rows);
    // Checked before writing, so records that do not fit leave the dealer file untouched.
    if (!file.tooLong.isEmpty()) {
        Dialogs::message(
            this, core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 12), QStringLiteral("%s"), file.tooLong),
            QString(), MsgIcon::Critical);
        return;
    }
    QString error;
    if (!WriteOutputFile(DealerFilePath(m_s), file.bytes, &error)) {
        tellWriteFailure(error);
        return;
    }
    Dialogs::message(this, QString::number(file.records) + QStringLiteral("개의 DATA 생성 완료"),
                     QStringLiteral("생성"), MsgIcon::Information);
}

// ---- painting and the tab strip ----

void frmShopJob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    // Fills the area below the strip in the colour of the selected tab, so that tab and page look
    // like one surface.
    DrawRoundBox(p, false, true, false, false, 0, kTabHeight, w, h - kTabHeight, 105, kWindowBand,
                 kWindowBand);
}

bool frmShopJob::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTab && event->type() == QEvent::Paint) {
        QPainter p(picTab);
        const bool jobs = m_tab == 1;
        const int jobColour = jobs ? kWindowBand : kTabOff;
        // The tabs start at 60 and are 480 high, so they reach 540 and the strip cuts them off at
        // its lower edge.
        DrawRoundBox(p, true, true, false, false, 0, 60, kTabWidth, kTabHeight, 105,
                     jobs ? kTabOff : kWindowBand, jobs ? kTabOff : kWindowBand);
        DrawRoundBox(p, true, true, false, false, kTabWidth + kTabGap, 60, kTabWidth - kTabGap, kTabHeight,
                     105, jobColour, jobColour);
        return true;
    }
    if (watched == picTab && event->type() == QEvent::MouseButtonRelease) {
        // Mouse positions are in pixels, while the tab limits are in twips.
        picTab_MouseUp(pixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x())));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OpenShopJob(core::AppState& s, QWidget* owner, int tab) {
    auto* window = new frmShopJob(s, owner);
    // The window deletes itself when closed, so the pointer must not be used after ShowModal.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Chosen before showing, so the window appears with the right tab and its data loaded.
    window->SelectJobShop(tab);
    ShowModal(*window);
}

} // namespace shopping
