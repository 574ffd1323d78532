#pragma once

// What the tests of the group navigation share: a small catalogue (tests/fixtures/group_catalog.sql)
// with its vehicle and maps, thumbnail packs, and a stand-in frame that records what the windows
// ask of it.

#include "CoreFixture.h"
#include "ImageBytes.h"
#include "QuietFrame.h"
#include "core/AppState.h"
#include "core/GroupMatch.h"
#include "platform/Database.h"
#include "ui/FrameHost.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace grouptest {

// The catalogue K10 with the shipped labels, a data folder (thumbnail packs go to DATA/UGROUP)
// and the settings file, for a vehicle chosen by model.
struct Catalogue {
    Catalogue() {
        QDir(dir.path()).mkpath("DATA/UGROUP");
        s.appFolder = dir.path();
        s.g_DataPath = dir.file("DATA") + "/";
        s.g_IniPath = dir.file("TKTAV.INI");
        s.g_DbLabel = platform::Database::openUnchanging(testsupport::stagePath("LABEL.mdb"));
        s.g_DbPC = testsupport::makeDatabase(dir.file("K10.mdb"), testsupport::fixture("group_catalog.sql"));
        s.pcCatalog = "K10";
        auto& c = s.car;
        c.i_BPCNo = "K10";
        c.i_Sgmt = "S1";
        c.i_Reg1 = "GEN";
        c.i_CarGB = "CG";
        c.i_optCarGB = "OC";
        c.i_DT = "D1";
        c.i_VinUCC[1] = "A1";
        c.i_VinUCC[5] = "A5";
        s.uccNameMap.insert("CGDTD1", "2WD");
        s.uccNameMap.insert("CG01A1", "Engine A");
        s.optionNameMap.insert("OP1OC", "Sunroof");
        s.optionNameMap.insert("OP2OC", "Navi");
        s.showStatusText = [this](const QString& t) { statusTexts << t; };
        core::MatchSubGroups(s);
    }

    // A thumbnail pack of the segment with a picture (a plain colour) for each entry name.
    void writePack(const QStringList& names, const QString& segment = "S1") {
        auto pack =
            testsupport::makeDatabase(dir.file("DATA/UGROUP/" + segment + ".tkf"),
                                      "CREATE TABLE entry (name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB)");
        for (const QString& name : names)
            pack->execute("INSERT INTO entry (name, data) VALUES (?1, ?2)", {name, png(Qt::darkCyan)});
    }
    static QByteArray png(Qt::GlobalColor colour) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return testsupport::imageBytes(image);
    }

    testsupport::TempFolder dir;
    core::AppState s;
    QStringList statusTexts;
};

// The frame as a window sees it, with a frame window of 1280 x 800 pixels (large enough for the
// browser's re-layout).
class StubHost : public testsupport::QuietFrame {
public:
    StubHost() {
        frame.resize(1280, 800);
        // the match-mode pictures told apart by their colour
        const Qt::GlobalColor colours[2][2] = {{Qt::red, Qt::darkRed}, {Qt::green, Qt::darkGreen}};
        for (int i = 0; i < 2; ++i) {
            pictures.imgUgrMTypeO[size_t(i)] = QPixmap(24, 24);
            pictures.imgUgrMTypeO[size_t(i)].fill(colours[i][0]);
            pictures.imgUgrMTypeX[size_t(i)] = QPixmap(24, 24);
            pictures.imgUgrMTypeX[size_t(i)].fill(colours[i][1]);
        }
    }
    void ShowChild(ui::FrameChild& child) override {
        ++shownChildren;
        child.childWidget()->show();
    }
    void G_LeftTab_Click(int index) override { leftTabs.push_back(index); }
    void G_TopTab_Click(int index) override { topTabs.push_back(index); }
    int CurrentLargeGroup() const override { return largeGroup; }
    void G_LGrClick() override { ++lgrClicks; }

    int largeGroup = 0;
    int shownChildren = 0;
    int lgrClicks = 0;
    std::vector<int> leftTabs, topTabs;
};

} // namespace grouptest
