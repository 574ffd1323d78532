#pragma once

#include <QString>

#include <functional>

namespace core {
struct AppState;
}

namespace main_window {

// The number of option codes in an option string "*c1*c2*...*nation*area*".
int OptionCodeCount(const QString& optionString);

// Which detail lines of the open catalogue fit the current vehicle, by date (or catalogue for
// cars built overseas), attribute codes, drive type, colour key and, when the vehicle has more
// than 20 option codes, its option conditions. Fills the part-line map (group|key1|key2|key3|part
// -> "O") and the part-line group map (group -> "O"), both emptied first.
//
// `keepPainted` is called now and then (at most every 50 ms) so the caller can repaint its wait
// window; it must not handle user input, since the maps are half built while this runs.
void GetMatchParts(core::AppState& s, const std::function<void()>& keepPainted = {});

} // namespace main_window
