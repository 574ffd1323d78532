// The menus of the main window, the parts popup and the web log-in state.

#include "mdiMain.h"

#include "mdiMainRules.h"

#include "catalogue_page/frmTxtSearch.h"
#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/SharedMaps.h"
#include "core/TextRoutines.h"
#include "core/WebService.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmOption.h"
#include "core_windows/frmQEVlogin.h"
#include "part_search/frmMemoManage.h"
#include "part_search/frmUserMemo.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddPtPrice.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpdate.h"
#include "ui/ModalDialog.h"
#include "ui/QtLanguage.h"
#include "ui/WindowRegistry.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

// The maker's web address behind the logo: a setting of the build, empty unless configured
// (-DTAV_MAKER_URL=\"...\").
#ifndef TAV_MAKER_URL
#define TAV_MAKER_URL ""
#endif

namespace main_window {

using platform::Dialogs;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using ui::WindowRegistry;

namespace {

// The menu owns the action it makes. The object name stays fixed while the caption may change
// later, as in ShowPartsPopup.
QAction* item(QMenu* menu, const char* name, const char* designCaption) {
    QAction* a = menu->addAction(QString::fromLatin1(designCaption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QString makerAddress() {
    return QStringLiteral(TAV_MAKER_URL).trimmed();
}

} // namespace

// Fills the menu pointers that checkLanguageItem, applyWebLoginState and ShowPartsPopup use
// without a null test, so it has to run before any of them. imgLogo must already exist.
void mdiMain::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    mnuMlogin = bar->addMenu(QStringLiteral("Log in"));
    mnuMlogin->setObjectName(QStringLiteral("mnuMlogin"));
    mnuLogin = item(mnuMlogin, "mnuLogin", "Log in");
    mnuLogout = item(mnuMlogin, "mnuLogout", "Log out");
    mnuLogout->setEnabled(false);
    mnuMlogin->addSeparator();
    mnuLang = mnuMlogin->addMenu(QStringLiteral("Language"));
    mnuLang->setObjectName(QStringLiteral("mnuLang"));
    // The position in this list is the item number that LanguageOfItem looks up in
    // core::languageCodes(), so both lists must keep the same order: DEUTSCH at 2 has to meet the
    // code GE at 2.
    static constexpr std::array<const char*, 8> languages{"KOREA",   "ENGLISH",  "DEUTSCH", "FRENCH",
                                                          "SPANISH", "JAPANESE", "CHINESE", "RUSSIAN"};
    for (int i = 0; i < 8; ++i) {
        QAction* a = mnuLang->addAction(QString::fromLatin1(languages[size_t(i)]));
        a->setObjectName(QStringLiteral("mnuSelLang(%1)").arg(i));
        a->setCheckable(true);
        // i is captured by value, so each action keeps its own number after the loop has moved on.
        // Qt flips the tick of a checkable item before it sends triggered; checkLanguageItem sets
        // the ticks right afterwards, also when the current language is picked again.
        connect(a, &QAction::triggered, this, [this, i] { mnuSelLang_Click(i); });
        mnuSelLang[size_t(i)] = a;
    }
    mnuMlogin->addSeparator();
    mnuDataUp = item(mnuMlogin, "mnuDataUp", "Data Update");
    mnuMemoManager = item(mnuMlogin, "mnuMemoManager", "Memo Managememt");
    mnuOpt = item(mnuMlogin, "mnuOpt", "Option");
    mnuMlogin->addSeparator();
    mnuExit = item(mnuMlogin, "mnuExit", "Exit");

    mnuHelpTop = bar->addMenu(QStringLiteral("Help"));
    mnuHelpTop->setObjectName(QStringLiteral("mnuHelpTop"));
    mnuHelp = item(mnuHelpTop, "mnuHelp", "Help");
    mnuHelpTop->addSeparator();
    mnuAbout = item(mnuHelpTop, "mnuAbout", "About");
    mnuChkMem = item(mnuHelpTop, "mnuChkMem", "Chk Memory ");
    mnuChkMem->setVisible(false);

    // the popup of the parts lists; never in the menu bar
    mnuShopbag = new QMenu(QStringLiteral("ShopBag"), this);
    mnuShopbag->setObjectName(QStringLiteral("mnuShopbag"));
    // This caption is a placeholder until ShowPartsPopup writes the part number into it. A click
    // copies that number, through the same slot as mnuClipPart.
    mnuPNITEM = item(mnuShopbag, "mnuPNITEM", "PNITEM");
    mnuShopbag->addSeparator();
    mnuOrder = item(mnuShopbag, "mnuOrder", "Order");
    mnuUpdatePrice = item(mnuShopbag, "mnuUpdatePrice", "update price");
    mnuShopbag->addSeparator();
    mnutxtMEMO = item(mnuShopbag, "mnutxtMEMO", "MEMO");
    mnuClipPart = item(mnuShopbag, "mnuClipPart", "Copy PartNo");
    mnuPartInfo = item(mnuShopbag, "mnuPartInfo", "Part Infomation");
    mnuPartInfo->setVisible(false);
    mnuShopbag->addSeparator();
    mnuTxtSave = item(mnuShopbag, "mnuTxtSave", "Save");
    mnuTxtPrint = item(mnuShopbag, "mnuTxtPrint", "Print");

    connect(mnuLogin, &QAction::triggered, this, &mdiMain::mnuLogin_Click);
    connect(mnuLogout, &QAction::triggered, this, &mdiMain::mnuLogout_Click);
    connect(mnuOpt, &QAction::triggered, this, &mdiMain::mnuOpt_Click);
    connect(mnuExit, &QAction::triggered, this, &mdiMain::mnuExit_Click);
    connect(mnuHelp, &QAction::triggered, this, &mdiMain::mnuHelp_Click);
    connect(mnuAbout, &QAction::triggered, this, &mdiMain::mnuAbout_Click);
    connect(mnuChkMem, &QAction::triggered, this, &mdiMain::mnuChkMem_Click);
    connect(mnuPNITEM, &QAction::triggered, this, &mdiMain::mnuClipPart_Click);
    connect(mnuClipPart, &QAction::triggered, this, &mdiMain::mnuClipPart_Click);
    connect(mnuOrder, &QAction::triggered, this, &mdiMain::mnuOrder_Click);
    connect(mnuTxtSave, &QAction::triggered, this, &mdiMain::mnuTxtSave_Click);
    connect(mnuTxtPrint, &QAction::triggered, this, &mdiMain::mnuTxtPrint_Click);
    connect(mnuUpdatePrice, &QAction::triggered, this, &mdiMain::mnuUpdatePrice_Click);
    connect(mnuDataUp, &QAction::triggered, this, &mdiMain::mnuDataUp_Click);
    connect(mnutxtMEMO, &QAction::triggered, this, &mdiMain::mnutxtMEMO_Click);
    connect(mnuMemoManager, &QAction::triggered, this, &mdiMain::mnuMemoManager_Click);
    // the hooks may be set after the window was made
    connect(mnuMlogin, &QMenu::aboutToShow, this, &mdiMain::UpdateCommands);

    // Whether this hook is set decides if applyWebLoginState offers the log-in, and mnuLogin_Click
    // does nothing without it.
    openWebLogin = [this] {
        if (m_webLogin) return;
        auto* login = new core_windows::frmQEVlogin(m_s, m_s.web, this);
        login->setAttribute(Qt::WA_DeleteOnClose);
        // Stored before the dialog is shown, so a call that comes while it is open returns at the
        // test above. The dialog deletes itself on close, and a later log-in gets through only if
        // this pointer turns null with it.
        m_webLogin = login;
        ui::ShowModal(*login);
    };

    const QString maker = makerAddress();
    if (!maker.isEmpty()) {
        imgLogo->setToolTip(maker);
        imgLogo->setCursor(Qt::PointingHandCursor);
    }
}

// Makes the checkable items behave as one choice: the matching one is ticked and the others lose
// their tick; a number outside 0..7 leaves none ticked. setChecked does not send triggered, so
// this cannot start mnuSelLang_Click again.
void mdiMain::checkLanguageItem(int item) {
    for (int i = 0; i < 8; ++i)
        mnuSelLang[size_t(i)]->setChecked(i == item);
}

// ---- web log-in ----

QString mdiMain::QevLoginState() const {
    return m_s.web.stateText();
}

// Shows the state held in m_s.web and does not change it. Log in and Log out are never enabled
// together. The picture button serves both, so it stays enabled while logged in even without the
// hook.
void mdiMain::applyWebLoginState() {
    const bool on = m_s.web.loggedIn;
    btnQEVLogIn->setPixmap(on ? pictures.bsLoginO : pictures.bsLoginX);
    btnQEVLogIn->setToolTip(on ? core::GetLabel(m_s, "MAIN", 3) : core::GetLabel(m_s, "MAIN", 2));
    btnQEVLogIn->setEnabled(on || bool(openWebLogin));
    mnuLogin->setEnabled(!on && bool(openWebLogin));
    mnuLogout->setEnabled(on);
}

void mdiMain::btnQEVLogIn_Click() {
    if (QevLoginState() != QLatin1String("ON")) {
        mnuLogin_Click();
    } else {
        mnuLogout_Click();
    }
}

void mdiMain::mnuLogin_Click() {
    if (openWebLogin) openWebLogin();
}

void mdiMain::mnuLogout_Click() {
    const MsgAnswer answer = Dialogs::message(this, core::GetLabel(m_s, "FORM", 23), QString(),
                                              MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes) return;
    // the service's answer is not read: the log-in is off whatever it says
    core::QevLogout(m_s, m_s.web.userId);
    // Cleared only now, because QevLogout above has to be given the id first.
    m_s.web.userId.clear();
    m_s.web.setLoggedOut();
}

// ---- language ----

void mdiMain::mnuSelLang_Click(int item) {
    const QString code = LanguageOfItem(item);
    if (code.isEmpty()) return;
    // every step goes on whatever the one before it met; what failed is told once at the end
    m_s.g_Lang = code;
    // Qt's own texts first, so that every message box from here on (the report of a failed step
    // too) speaks the new language
    ui::UseQtLanguage(code);
    checkLanguageItem(item);
    QStringList errors;
    // Runs one step and keeps the text of a std::exception instead of letting it end the switch.
    // If writing the setting throws, for example, the windows still change language. An exception
    // of another type is not caught here.
    auto step = [&errors](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
    };
    step([&] { core::WriteIniQuoted(core::keys::kTav, core::keys::kLanguage, code, m_s.g_IniPath); });
    // SetLang and the language fonts on every loaded window, this one included
    step([&] { WindowRegistry::instance().ApplyLanguage(m_s, &errors); });
    // after the windows: texts a window takes from these maps change when it next fills them
    step([&] { core::LoadUccNames(m_s); });
    step([&] { core::LoadOptionNames(m_s); });
    // ApplyLanguage is handed the same list, so it can add texts of its own. They are joined one
    // to a line and take the place of %s.
    if (!errors.isEmpty()) {
        QString text = core::FormatLabel(core::GetLabel(m_s, "BOUNDARY", 2), QStringLiteral("%s"),
                                         errors.join(QChar('\n')));
        Dialogs::message(this, text, QString(), MsgIcon::Warning);
    }
}

// ---- other commands ----

void mdiMain::mnuOpt_Click() {
    // One options window at a time: while it is open it is only brought forward. It deletes itself
    // on close, so m_options has to turn null with it for the next click to build a new one.
    if (!m_options) {
        auto* options = new core_windows::frmOption(m_s, this);
        options->setAttribute(Qt::WA_DeleteOnClose);
        // the working windows show the price columns at once
        options->onPriceSwitchesChanged = [this] {
            for (int tab = 0; tab < kLeftTabCount; ++tab)
                if (ui::FrameChild* child = loadedChild(tab)) child->PriceSwitchesChanged();
        };
        m_options = options;
    }
    m_options->show();
    m_options->raise();
}

void mdiMain::mnuExit_Click() {
    close();
}

void mdiMain::mnuHelp_Click() {
    core_windows::frmHelp::Open(m_s, this, HelpPageFor(activeTab()));
}

void mdiMain::mnuAbout_Click() {
    auto* about = new core_windows::frmAbout(m_s, this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    ui::ShowModal(*about);
}

void mdiMain::mnuChkMem_Click() {
    if (!m_diagnostics) {
        m_diagnostics = new core_windows::frmChkMem(m_s, this);
        m_diagnostics->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_diagnostics->show();
    m_diagnostics->raise();
}

void mdiMain::imgLogo_Click() {
    const QString maker = makerAddress();
    if (!maker.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(maker));
}

// ---- parts popup ----

void mdiMain::ShowPartsPopup(const QString& partNo, int row, platform::Grid* grid, const QPoint& globalPos) {
    // The popup's commands read these three values when an item is clicked. popup() returns at
    // once, before any click, so they are set first and kept in members that outlast this method.
    g_PopPartNo = partNo;
    g_PopRow = row;
    g_PopSpread = grid;
    // the first item names the part: its first five characters, a blank and the rest
    mnuPNITEM->setText(core::FillMask(partNo, QStringLiteral("@@@@@ @@@@@@@@@@@@@")));
    UpdateCommands();
    mnuShopbag->popup(globalPos);
}

void mdiMain::mnuClipPart_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(g_PopPartNo);
}

void mdiMain::mnuOrder_Click() {
    // The grid is passed without g_PopRow, so AddRowsToShopList settles which rows go into the
    // list.
    if (g_PopSpread) shopping::AddRowsToShopList(m_s, *g_PopSpread);
}

void mdiMain::imgShop_Click() {
    shopping::OpenShopJob(m_s, this, 0);
}

void mdiMain::imgJob_Click() {
    shopping::OpenShopJob(m_s, this, 1);
}

void mdiMain::mnuUpdatePrice_Click() {
    // The callback gets its own copies, because another popup may replace the members before the
    // prices arrive. Should the grid be destroyed by then, the QPointer is null and the callback
    // does nothing.
    QPointer<platform::Grid> grid = g_PopSpread;
    const int row = g_PopRow;
    shopping::EditPartPrice(m_s, this, g_PopPartNo, [grid, row](const shopping::PriceTexts& texts) {
        if (grid) shopping::ShowPricesInPartsRow(*grid, row, texts);
    });
}

void mdiMain::mnuDataUp_Click() {
    if (!m_priceList) {
        auto* priceList = new shopping::frmUpdate(m_s, this);
        priceList->setAttribute(Qt::WA_DeleteOnClose);
        m_priceList = priceList;
    }
    m_priceList->show();
    m_priceList->raise();
    m_priceList->activateWindow();
}

void mdiMain::mnutxtMEMO_Click() {
    if (!g_PopPartNo.isEmpty()) OpenPartMemo(g_PopPartNo);
}

// The memo key is made from the part number alone, whatever the catalogue or page. m_page is
// tested when the callback runs and not before the editor opens, and partNo is captured by value
// so that the callback does not depend on the caller's string.
void mdiMain::OpenPartMemo(const QString& partNo) {
    part_search::EditMemos(m_s, this, part_search::MemoKey::part(partNo), [this, partNo](bool hasMemo) {
        if (m_page) m_page->G_PartMemoChanged(partNo, hasMemo);
    });
}

// The memo key joins catalogue number, group, page and callout, so the same callout on another
// page has memos of its own. The catalogue number comes from the vehicle current at the time of
// the call.
void mdiMain::OpenCalloutMemo(const QString& groupNo, int page, const QString& key) {
    part_search::EditMemos(m_s, this, part_search::MemoKey::ofCallout(m_s.car.i_BPCNo, groupNo, page, key),
                           [this, key](bool hasMemo) {
                               if (m_page) m_page->G_CalloutMemoChanged(key, hasMemo);
                           });
}

void mdiMain::mnuMemoManager_Click() {
    if (m_memoManager) {
        m_memoManager->raise();
        m_memoManager->activateWindow();
        return;
    }
    part_search::frmMemoManage* manager = part_search::OpenMemoManager(m_s, this, mnuMemoManager->text());
    // The marks are looked up again in the memo maps rather than simply cleared, so a part or
    // callout that still has an entry there keeps its mark. This depends on the maps being up to
    // date when the manager calls the hook.
    manager->memosDeleted = [this](const std::vector<part_search::PartMemoRow>& parts,
                                   const std::vector<part_search::CalloutMemoRow>& callouts) {
        if (!m_page) return;
        for (const part_search::PartMemoRow& p : parts)
            m_page->G_PartMemoChanged(p.partNo, m_s.partMemoMap.contains(p.partNo));
        for (const part_search::CalloutMemoRow& c : callouts) {
            // only the callouts of the page on screen have a mark to follow
            if (c.catalogNo != m_s.car.i_BPCNo || c.groupNo != m_page->lblGrNo->text() ||
                c.page != m_page->lblPage->text().toInt())
                continue;
            m_page->G_CalloutMemoChanged(c.callout, m_s.groupMemoMap.contains(core::groupMemoKey(
                                                        c.catalogNo, c.groupNo, c.page, c.callout)));
        }
    };
    m_memoManager = manager;
}

} // namespace main_window
