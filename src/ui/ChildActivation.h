#pragma once

#include <functional>

class QWidget;

namespace ui {

// Whether a working window is the frame's active one: its sub-window is the active sub-window of
// the frame's area. A window shown outside an area counts while it is visible.
bool IsActiveChild(const QWidget* child);

// Calls `activated` whenever a working window becomes the active window again: when its
// sub-window becomes the active one of the frame's area, and when the frame becomes the active
// window again (a modal window over it closed) while that sub-window is the active one. The
// frame's other working windows, which hear the frame's activation too, are left alone. The watch
// lives as long as the window.
void OnChildActivated(QWidget* child, std::function<void()> activated);

} // namespace ui
