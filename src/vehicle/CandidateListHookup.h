#pragma once

namespace core {
struct AppState;
}

namespace vehicle {

class frmFindModel;

// Connects the model finder to the VIN candidate list: a serial or a VIN beginning typed into the
// finder opens the list (modally, through the finder's showModal) when it has candidates, and a
// VIN set by the finder closes the list it came from.
void ConnectCandidateList(core::AppState& s, frmFindModel& finder);

} // namespace vehicle
