// The VIN path of the model finder: decoding a typed VIN, the catalogue match with its chooser,
// the option string and the hand-over of the vehicle to the main window.

#include "ColourLookups.h"
#include "ModelLookups.h"
#include "VehicleHost.h"
#include "VinDecoding.h"
#include "frmFindModel.h"
#include "frmSelectPC.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "core/UserDb.h"
#include "core_windows/frmWait.h"

#include "platform/widgets/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace vehicle {

using core::GetLabel;
using platform::Dialogs;
using platform::MsgIcon;

namespace {

// The wait window for as long as the vehicle is handed over; hidden however that ends. The finder
// keeps it for its next look-up, so that it is built (and its fonts set) once.
class WaitWindow {
public:
    WaitWindow(core::AppState& s, QWidget* owner, QPointer<core_windows::frmWait>& kept) {
        if (kept && kept->parentWidget() != owner) kept->Unload();
        if (!kept || kept->parentWidget() != owner) kept = new core_windows::frmWait(s, owner);
        m_wait = kept;
        m_wait->Timer1->start();
        m_wait->show();
        m_wait->raise();
        // paint it, but leave the user's input for later: the vehicle is half set
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~WaitWindow() {
        if (!m_wait) return; // a double-click unloaded it
        m_wait->Timer1->stop();
        m_wait->hide();
    }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    QPointer<core_windows::frmWait> m_wait;
};

} // namespace

void frmFindModel::ClearFrm() {
    core::ClearCarInfo(m_s);
    m_s.car.i_VinSrc.clear();
    m_s.car.i_SDate.clear();
}

void frmFindModel::tellUser(const QString& text) {
    Dialogs::message(this, text, QString(), MsgIcon::Information);
}

void frmFindModel::FindVin(const QString& vin, const QString& /*catalogNo: no effect on the look-up*/) {
    try {
        findVin(vin);
    } catch (const platform::DbError& e) {
        tellUser(core::FormatLabel(GetLabel(m_s, "SYSTEM", 22), QStringLiteral("%s"), e.text()));
        // the window was already hidden for the hand-over: it ends without a vehicle chosen
        if (isHidden() && result() != QDialog::Accepted) reject();
    }
}

void frmFindModel::findVin(const QString& text) {
    if (text.trimmed().isEmpty()) {
        tellUser(GetLabel(m_s, "MSG", 3));
        return;
    }
    const TypedVin typed = NormaliseTypedVin(text);
    if (!typed.valid) {
        // no VIN holds such characters; a quote or a wildcard must not widen a search either
        tellUser(core::FormatLabel(GetLabel(m_s, "SYSTEM", 21), QStringLiteral("%s"), text.trimmed()));
        return;
    }
    const QString vin = typed.text;
    if (vin.size() != kVinLength && !showCandidates) {
        tellUser(core::FormatLabel(GetLabel(m_s, "SYSTEM", 20), QStringLiteral("%d"),
                                   QString::number(kVinLength)));
        return;
    }

    ClearFrm();

    if (vin.size() != kVinLength) {
        // a serial or the beginning of a VIN: the candidate list offers the VINs it fits and
        // comes back here with the one the user picks
        const CandidateSearch search = CandidateSearchFor(vin);
        showCandidates(search.key, search.kind);
        return;
    }

    Found found = findDomesticVin(vin);
    if (found.lookup == Lookup::Found && found.car.i_VinTag == QLatin1String("5")) {
        tellUser(GetLabel(m_s, "SYSTEM", 23));
    }
    // A VIN found in one table but without catalogue leaves nothing behind for the next table;
    // when no table gives a catalogue, the last VIN found is the vehicle, without catalogue.
    std::optional<core::CurrentVehicle> withoutCatalogue;
    auto remember = [&withoutCatalogue](const Found& f) {
        if (f.lookup == Lookup::NotFound && f.decoded) withoutCatalogue = f.car;
    };
    remember(found);
    if (found.lookup == Lookup::NotFound) {
        found = findExportVin(vin);
        remember(found);
    }
    if (found.lookup == Lookup::Found) {
        makeCurrent(found.car);
        showVinVehicle(found.detailOpen);
        return;
    }
    if (found.lookup == Lookup::NotFound) {
        found = findOldVin(vin);
        if (found.lookup == Lookup::Found) {
            makeCurrent(found.car);
            finishOldVin();
            return;
        }
        remember(found);
    }
    if (found.lookup == Lookup::Abandoned) {
        // the chooser was closed without a choice: no vehicle rather than one without catalogue
        ClearFrm();
    } else if (withoutCatalogue) {
        makeCurrent(*withoutCatalogue);
    }
    // not found, or no catalogue: the window stays open for another VIN, with no vehicle
}

void frmFindModel::makeCurrent(const core::CurrentVehicle& car) {
    const QString weight = m_s.car.i_WT; // no look-up writes the weight slot
    m_s.car = car;
    m_s.car.i_WT = weight;
}

frmFindModel::Found frmFindModel::matchFoundVin(std::optional<core::CurrentVehicle> decoded, MatchMode mode,
                                                void (*applyOptions)(core::AppState&,
                                                                     core::CurrentVehicle&)) {
    Found found;
    if (!decoded) return found;
    found.decoded = true;
    found.car = std::move(*decoded);
    switch (matchCatalogue(found.car, mode, found.detailOpen)) {
    case Match::None:
        return found;
    case Match::Abandoned:
        found.lookup = Lookup::Abandoned;
        return found;
    case Match::Taken:
        break;
    }
    if (applyOptions) applyOptions(m_s, found.car);
    found.lookup = Lookup::Found;
    return found;
}

frmFindModel::Found frmFindModel::findDomesticVin(const QString& vin) {
    return matchFoundVin(LookupDomesticVin(m_s, vin), MatchMode::Vin, &ApplyDomesticOptions);
}

frmFindModel::Found frmFindModel::findExportVin(const QString& vin) {
    return matchFoundVin(LookupExportVin(m_s, vin), MatchMode::Vin, &ApplyExportOptions);
}

frmFindModel::Found frmFindModel::findOldVin(const QString& vin) {
    // old VINs have no option row
    return matchFoundVin(LookupOldVin(m_s, vin), MatchMode::OldVin, nullptr);
}

frmFindModel::Match frmFindModel::matchCatalogue(core::CurrentVehicle& car, MatchMode mode,
                                                 bool& detailOpen) {
    const bool oldVin = mode == MatchMode::OldVin;
    std::vector<CatalogCandidate> current = FindCatalogCandidates(m_s, car, MatchWhen::Current, mode);
    if (!current.empty()) return offerCatalogues(car, std::move(current), {oldVin, false}, detailOpen);
    // no catalogue covers the date: the earliest one that begins on or after it
    std::vector<CatalogCandidate> later = FindCatalogCandidates(m_s, car, MatchWhen::Later, mode);
    if (!later.empty()) return offerCatalogues(car, std::move(later), {oldVin, true}, detailOpen);
    return Match::None;
}

frmFindModel::Match frmFindModel::offerCatalogues(core::CurrentVehicle& car,
                                                  std::vector<CatalogCandidate> candidates,
                                                  TakeOptions options, bool& detailOpen) {
    if (candidates.size() == 1) {
        detailOpen = TakeCatalog(m_s, car, candidates.front(), options);
        if (!detailOpen) tellUser(DetailDbNotOpenedText(m_s, car.i_BPCNo));
        takeColours(car);
        return Match::Taken;
    }
    // Several fit: the user picks one. A catalogue taken there keeps the drive type and the
    // production date the VIN gave.
    frmSelectPC chooser(m_s, this);
    chooser.Offer(std::move(candidates), TakeOptions{}, &car);
    chooser.setFrmSize();
    chooser.onTaken = [this, &car, &chooser] {
        if (!chooser.detailOpened()) tellUser(DetailDbNotOpenedText(m_s, car.i_BPCNo));
        takeColours(car);
    };
    showModal(chooser);
    detailOpen = chooser.detailOpened();
    return chooser.chosen() ? Match::Taken : Match::Abandoned;
}

void frmFindModel::takeColours(const core::CurrentVehicle& car) {
    GetExColorInfo(car.i_ExColor, car.i_HkGB);
    GetInColorInfo(car.i_InColor);
}

void frmFindModel::showVinVehicle(bool detailOpen) {
    if (cboUGrType->currentIndex() == kNoLargeGroup) {
        tellUser(GetLabel(m_s, "MSG", 1));
        return;
    }
    const int largeGroup = cboUGrType->currentIndex();
    hide();
    {
        WaitWindow wait(m_s, m_host.hostWindow(), m_wait);
        m_host.ShowVinPanel(true);
        m_host.DispCarInfo();
        const auto& c = m_s.car;
        if (!c.i_OptStr.isEmpty() && !c.i_VIN.isEmpty()) {
            // the part lines are read from the vehicle's own detail database only: without it the
            // vehicle is shown without lines (the user was told which file could not be opened)
            if (detailOpen) {
                m_host.GetMatchParts();
            } else {
                m_s.partLineMap.clear();
                m_s.partLineGroupMap.clear();
            }
        }
        m_host.SelectLargeGr(largeGroup);
        G_UnloadVinList();
        accept();
        core::AddVinHistory(m_s, m_s.car.i_VIN, m_s.car.i_CarNm);
    }
}

void frmFindModel::finishOldVin() {
    m_host.ShowVinPanel(true);
    if (cboUGrType->currentIndex() == kNoLargeGroup) {
        tellUser(GetLabel(m_s, "MSG", 1));
        return;
    }
    core::AddVinHistory(m_s, m_s.car.i_VIN, m_s.car.i_CarNm);
    m_host.DispCarInfo();
    m_host.SelectLargeGr(cboUGrType->currentIndex());
    G_UnloadVinList();
    accept();
}

void frmFindModel::GetExColorInfo(const QString& code, const QString& keyGroup) {
    if (code.isEmpty()) {
        m_host.HideExteriorSwatches();
        return;
    }
    const auto colour = FindExteriorColour(m_s, code, keyGroup);
    if (!colour) {
        m_host.ClearExteriorTips();
        return;
    }
    m_host.ShowExterior(colour->tone1Code, colour->tone2Code, colour->name, colour->tone1, colour->tone2);
}

void frmFindModel::GetInColorInfo(const QString& code) {
    if (code.isEmpty()) {
        m_host.HideInteriorSwatch();
        return;
    }
    const auto colour = FindInteriorColour(m_s, code);
    if (!colour) return;
    m_host.ShowInterior(code, colour->name, colour->colour);
}

} // namespace vehicle
