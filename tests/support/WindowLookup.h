#pragma once

#include "ui/WindowRegistry.h"

#include <QList>

namespace testsupport {

// The loaded windows of one class, as the registry holds them.
template <class W> QList<W*> loadedWindows() {
    QList<W*> out;
    for (QWidget* w : ui::WindowRegistry::instance().loaded())
        if (auto* typed = qobject_cast<W*>(w)) out << typed;
    return out;
}

template <class W> W* loadedWindow() {
    const QList<W*> all = loadedWindows<W>();
    return all.isEmpty() ? nullptr : all.first();
}

} // namespace testsupport
