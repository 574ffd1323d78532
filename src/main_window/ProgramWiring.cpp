#include "main_window/ProgramWiring.h"

#include "catalogue_page/frmTxtSearch.h"
#include "core/AppState.h"
#include "core/Lookups.h"
#include "groups/frmUGrSearch.h"
#include "main_window/mdiMain.h"
#include "part_search/frmPartSearch.h"
#include "ui/ModalDialog.h"
#include "vehicle/CandidateListHookup.h"
#include "vehicle/frmFindModel.h"
#include "vehicle/frmSetUCC.h"
#include "vehicle/frmVinInfo.h"
#include "vehicle/frmVinSearch.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace main_window {

// What follows a successful local log-in: the main window, which lives until the program ends
// (closing it ends the program).
mdiMain* ShowMainWindow(core::AppState& state) {
    auto* main = new mdiMain(state);
    main->setAttribute(Qt::WA_DeleteOnClose);
    // the model finder opens at once and whenever the user asks for another vehicle
    main->openModelFinder = [&state, main] {
        vehicle::frmFindModel finder(state, *main, main);
        vehicle::ConnectCandidateList(state, finder);
        ui::ShowModal(finder);
    };
    // the attribute-code dialog beside a button of the group browser or the catalogue page: one
    // at a time in the program
    const auto openSetUCC =
        [&state, main, current = std::make_shared<QPointer<QWidget>>()](const QPoint& topLeft) -> QWidget* {
        delete current->data();
        auto* dialog = new vehicle::frmSetUCC(state, *main, main);
        *current = dialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const auto headings = core::UccHeadings(state, state.car.i_optCarGB);
        for (size_t i = 0; i < headings.size(); ++i)
            if (headings[i] && dialog->lblUCCHead[i]) dialog->lblUCCHead[i]->setText(*headings[i]);
        dialog->SetUCC(state.car.i_BPCNo, state.car.i_CarGB);
        dialog->move(topLeft);
        dialog->show();
        return dialog;
    };
    // tab 0: the group browser, made when it is not loaded; its groups open on the catalogue page
    // and its button opens the attribute-code dialog
    main->groupBrowserWindow = [&state, main, openSetUCC]() -> ui::GroupBrowserChild* {
        auto* browser = new groups::frmUGrSearch(state, *main);
        browser->openPage = [main](const groups::GroupPageOpen& page) {
            if (main->openGroupPage) main->openGroupPage(page);
        };
        browser->openSetUCC = openSetUCC;
        return browser;
    };
    // tab 2: the VIN search window, made when it is not loaded
    main->tabWindow[2] = [&state, main]() -> ui::FrameChild* {
        return new vehicle::frmVinSearch(state, *main);
    };
    // tab 3: the part search, made when it is not loaded; its catalogue jump opens the group on
    // the catalogue page with the part's first line clicked, and shows the new vehicle in the
    // frame's panel
    main->partSearchWindow = [&state, main]() {
        auto* search = new part_search::frmPartSearch(state, *main);
        search->openCataloguePage = [main](const part_search::CataloguePageRequest& r) {
            if (main->openGroupPage)
                main->openGroupPage({r.groupNo, r.groupNo + QStringLiteral(" : ") + r.groupName, false});
            if (catalogue_page::frmTxtSearch* page = main->CataloguePage()) page->G_ShowPartRow(r.partNo);
        };
        search->showVehicle = [main] { main->DispCarInfo(); };
        return search;
    };
    // the vehicle information window beside the vehicle panel (one, refilled at each opening)
    main->openVehicleInfo = [&state, main, info = QPointer<vehicle::frmVinInfo>()](
                                const QPoint& topLeft, bool listView) mutable -> QWidget* {
        if (!info) info = new vehicle::frmVinInfo(state, main);
        info->move(topLeft);
        info->G_TabClick(listView);
        info->ShowVinInfo();
        info->show();
        info->raise();
        return info;
    };
    // tab 1, the catalogue page: its attribute-code button
    main->setUpCataloguePage = [openSetUCC](catalogue_page::frmTxtSearch& page) {
        page.openAttributeDialog = openSetUCC;
    };
    main->UpdateCommands();
    main->Start();
    return main;
}

} // namespace main_window
