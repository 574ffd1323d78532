#pragma once

// What the window tests of the log-in, registration, web log-in and options windows share.

#include "CoreFixture.h"
#include "core/Labels.h"
#include "ui/ModalDialog.h"

#include "platform/widgets/Dialogs.h"
#include "ui/imgButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>

namespace frmtest {

// While it lives, a window that another opens modally is only shown: the opening call returns at
// once and the test drives the opened window, which closes itself as it does for the user. The
// windows still open at the end are closed.
class ModalWindows {
public:
    ModalWindows() {
        ui::SetModalRunner([this](QDialog& d) {
            m_opened << QPointer<QDialog>(&d);
            d.show();
            return int(QDialog::Rejected);
        });
    }
    ~ModalWindows() {
        ui::SetModalRunner({});
        for (const QPointer<QDialog>& d : m_opened)
            if (d) d->close();
        settle();
    }
    ModalWindows(const ModalWindows&) = delete;
    ModalWindows& operator=(const ModalWindows&) = delete;

    // Every window opened modally so far (null once deleted).
    const QList<QPointer<QDialog>>& opened() const { return m_opened; }

    // Runs the deletions that closed windows asked for.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QList<QPointer<QDialog>> m_opened;
};

// A started application folder in English, with the message-box record emptied.
struct StartedApp {
    testsupport::AppFolder app;
    core::AppState s;
    StartedApp() {
        testsupport::startUp(s, app);
        s.g_Lang = QStringLiteral("EG");
        platform::Dialogs::clearRequests();
    }
};

// Types into a box as the user would (the box is emptied first).
inline void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

inline void click(ui::imgButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

// The texts of the message boxes shown since the last clearRequests.
inline QStringList messages() {
    QStringList texts;
    for (const platform::DialogRequest& r : platform::Dialogs::requests())
        if (r.kind == platform::DialogKind::Message) texts << r.text;
    return texts;
}

} // namespace frmtest
