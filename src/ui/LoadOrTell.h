#pragma once

#include "ui/ErrorBoundary.h"

#include "platform/Database.h"

#include <QString>

#include <functional>
#include <type_traits>

namespace core {
struct AppState;
}

namespace ui {

// What a window does with the text of a database error: its own message box, ui::ShowError, ...
using TellFailure = std::function<void(const QString& what)>;

// Runs a read (or any step on a database) for a window. A database error is told through `tell`
// and the read gives an empty result, so the window shows no rows rather than stale or half-read
// ones; any other error goes on to the error boundary.
template <class Read> auto LoadOrTell(const TellFailure& tell, Read read) -> decltype(read()) {
    using Result = decltype(read());
    try {
        return read();
    } catch (const platform::DbError& e) {
        tell(e.text());
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
}

// The same, told with ui::ShowError in the user's language.
template <class Read> auto LoadOrTell(core::AppState& s, Read read) -> decltype(read()) {
    return LoadOrTell([&s](const QString& what) { ShowError(s, what); }, read);
}

} // namespace ui
