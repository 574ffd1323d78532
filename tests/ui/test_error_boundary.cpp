#include "CoreFixture.h"
#include "core/Labels.h"
#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"
#include "ui/ErrorBoundary.h"

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Dialogs;

namespace {

// A control whose event handler meets a damaged database.
class FailingButton : public QWidget {
protected:
    // an event of the program's own type: a mouse or key event that unwinds through Qt's input
    // delivery leaves a few of Qt's own allocations behind (Qt's frames run no destructors on the
    // way out), which the leak checker of the sanitizer run reports
    void customEvent(QEvent*) override { throw platform::DbError("database disk image is malformed"); }
};

} // namespace

// An error that escapes a handler is shown with what failed, in the user's language, and the
// delivery ends as handled so the program goes on with the next event.
TEST(ErrorBoundary, AnErrorFromAHandlerIsShownAndTheProgramGoesOn) {
    testsupport::AppFolder app;
    core::AppState s;
    testsupport::startUp(s, app);
    Dialogs::clearRequests();
    const struct {
        const char* lang;
        std::function<void()> fail;
        QString what;
    } cases[] = {
        {"EG", [] { throw platform::DbError("no such table: SHOPLIST"); }, "no such table: SHOPLIST"},
        {"GE", [] { throw std::runtime_error("disk full"); }, "disk full"},
    };
    for (const auto& c : cases) {
        s.g_Lang = c.lang;
        Dialogs::clearRequests();
        const bool handled = ui::Application::deliverGuarded(&s, [&] {
            c.fail();
            return false;
        });
        EXPECT_TRUE(handled) << c.lang;
        ASSERT_EQ(Dialogs::requests().size(), 1) << c.lang;
        const auto& r = Dialogs::requests()[0];
        EXPECT_EQ(r.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(r.text, core::FormatLabel(core::GetLabel(s, "BOUNDARY", 1), "%s", c.what)) << c.lang;
        EXPECT_TRUE(r.text.contains(c.what));
    }
}

TEST(ErrorBoundary, ARealEventWhoseHandlerThrowsIsCaughtAtTheBoundary) {
    Dialogs::clearRequests();
    FailingButton button;
    QEvent ownEvent(QEvent::User);
    const bool handled = ui::Application::deliverGuarded(
        nullptr, [&] { return QCoreApplication::sendEvent(&button, &ownEvent); });
    EXPECT_TRUE(handled);
    ASSERT_EQ(Dialogs::requests().size(), 1);
    EXPECT_TRUE(Dialogs::requests()[0].text.contains("database disk image is malformed"))
        << "without a state the message is English";
}

TEST(ErrorBoundary, AnEventWithoutErrorIsDeliveredAsItIs) {
    Dialogs::clearRequests();
    EXPECT_FALSE(ui::Application::deliverGuarded(nullptr, [] { return false; }));
    EXPECT_TRUE(ui::Application::deliverGuarded(nullptr, [] { return true; }));
    EXPECT_TRUE(Dialogs::requests().isEmpty());
}
