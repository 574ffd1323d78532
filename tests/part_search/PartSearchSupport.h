#pragma once

// What the part search tests share: the small catalogue with the part fixture, a started state on
// it, and a stand-in for the frame that records what the part search asks of it.

#include "CoreFixture.h"
#include "QuietFrame.h"

#include "core/AppState.h"
#include "core/WebSession.h"
#include "platform/widgets/Dialogs.h"
#include "ui/FrameHost.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace pstest {

// The frame as the part search sees it: a plain window, and a record of the calls.
class StandInFrame : public testsupport::QuietFrame {
public:
    QStringList calls;

    void ShowChild(ui::FrameChild& child) override {
        calls << QStringLiteral("ShowChild");
        child.childWidget()->show();
    }
    void G_LeftTab_Click(int index) override { calls << QStringLiteral("G_LeftTab_Click %1").arg(index); }
    void CloseVehicleWindows() override { calls << QStringLiteral("CloseVehicleWindows"); }
};

// An application folder whose catalogue master holds the part fixture, with the detail database
// of catalogue B200, started up.
class PartSearchData : public ::testing::Test {
protected:
    void SetUp() override {
        auto master = platform::Database::open(folder.data("TAV.mdb"));
        master->executeScript(testsupport::fixture("part_search.sql"));
        master.reset();
        testsupport::makeDatabase(folder.data("PC/B200.mdb"), testsupport::fixture("part_search_detail.sql"));
        testsupport::startUp(s, folder);
        s.g_Lang = QStringLiteral("EG");
        platform::Dialogs::clearRequests();
    }

    // The texts of the message boxes asked since the last call.
    QStringList messages() {
        QStringList texts;
        for (const platform::DialogRequest& r : platform::Dialogs::requests())
            texts << r.text;
        platform::Dialogs::clearRequests();
        return texts;
    }

    testsupport::AppFolder folder;
    core::AppState s;
};

} // namespace pstest
