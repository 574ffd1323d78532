#pragma once

// The program's main window with every hook set: the one place where the frame is joined to the
// windows of the subsystems below it (the program and the tests of the whole road use it).

namespace core {
struct AppState;
}

namespace main_window {

class mdiMain;

// Makes the main window (deleted when it closes), sets its hooks and starts it: the window shows
// and the model finder opens. Returns the window.
mdiMain* ShowMainWindow(core::AppState& state);

} // namespace main_window
