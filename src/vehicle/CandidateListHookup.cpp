/*
 * Installs two callbacks on the finder that share one guarded pointer to the open list, so a close
 * request can reach the list while its modal call is still running.
 */
#include "CandidateListHookup.h"

#include "frmFindModel.h"
#include "frmVINList.h"

#include "platform/widgets/Grid.h"

#include <QPointer>

#include <memory>

namespace vehicle {

void ConnectCandidateList(core::AppState& s, frmFindModel& finder) {
    // Both callbacks own this pointer jointly. The QPointer inside turns null if the list is
    // destroyed, so a later close does nothing.
    auto open = std::make_shared<QPointer<frmVINList>>();
    finder.showCandidates = [&s, &finder, open](const QString& key, const QString& kind) {
        auto list = std::make_unique<frmVINList>(s, &finder);
        list->m_Tag = frmVINList::Opener::ModelFinder;
        list->modelFinder = &finder;
        list->viewVinSerial(key, 1, kind);
        if (list->sprVINList->maxRows() < 1) return false; // nothing to choose: no message
        *open = list.get();
        finder.showModal(*list);
        *open = nullptr;
        return true;
    };
    finder.closeCandidates = [open] {
        if (*open) (*open)->close();
    };
}

} // namespace vehicle
