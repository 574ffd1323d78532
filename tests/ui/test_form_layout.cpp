// The form helpers every window shares.

#include "ui/FormLayout.h"

#include "platform/widgets/GridColor.h"

#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// A background is filled from a blue-green-red value, a colour or one of Qt's named colours
// (which must not be taken for a blue-green-red number).
TEST(FormLayout, FillBackgroundTakesEveryKindOfColour) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> fill;
        QColor expected;
    } cases[] = {
        {"blue-green-red", [](QWidget* w) { ui::FillBackground(w, 0x0000FF); }, QColor(255, 0, 0)},
        {"QColor", [](QWidget* w) { ui::FillBackground(w, QColor(109, 142, 197)); }, QColor(109, 142, 197)},
        {"named", [](QWidget* w) { ui::FillBackground(w, Qt::white); }, QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        QWidget w;
        c.fill(&w);
        EXPECT_TRUE(w.autoFillBackground()) << c.what;
        EXPECT_EQ(w.palette().color(QPalette::Window), c.expected) << c.what;
    }
    EXPECT_EQ(platform::colorFromBgr(0x0000FF), QColor(255, 0, 0));
}
