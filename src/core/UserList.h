#pragma once

namespace core {

struct AppState;

// Creates the user-list database Usr.mdb of the application folder, with its account table, when
// it is missing.
void EnsureUserListDb(AppState& s);

} // namespace core
