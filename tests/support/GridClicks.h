#pragma once

// The user's mouse on a cell of a grid: the events go to the widget under the cell (the view's
// viewport), as the platform delivers them, so the grid's own signals and the window's wiring run.

#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace testsupport {

inline void sendGridMouse(QWidget* w, QEvent::Type type, QPoint local) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(w, &ev);
}

// A double-click with the left button in the middle of the cell, as press, release, double-click
// and release.
inline void doubleClickCell(platform::Grid& g, int col, int row) {
    const QRect cell = g.cellRect(col, row);
    ASSERT_TRUE(cell.isValid()) << col << "," << row;
    const QPoint at = cell.center();
    QWidget* target = g.childAt(at);
    ASSERT_NE(target, nullptr) << col << "," << row;
    const QPoint local = target->mapFrom(&g, at);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease})
        sendGridMouse(target, t, local);
}

} // namespace testsupport
