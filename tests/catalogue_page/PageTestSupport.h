#pragma once

// What the catalogue page's window tests share: a started state on a small application folder with
// a detail database and an illustration pack for catalogue K10, and a stand-in for the frame.

#include "CoreFixture.h"
#include "ImageBytes.h"
#include "QuietFrame.h"
#include "core/AppState.h"
#include "core/WebSession.h"
#include "platform/Database.h"
#include "ui/FrameHost.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace pagetest {

// The frame as the page sees it; records what the page asks of it.
class StandInFrame : public testsupport::QuietFrame {
public:
    StandInFrame() {
        for (int i = 0; i < 3; ++i) {
            pictures.imgTxtMTypeX[size_t(i)] = picture(Qt::gray);
            pictures.imgTxtMTypeO[size_t(i)] = picture(Qt::green);
        }
        pictures.imgViewO = picture(Qt::green);
        pictures.imgViewX = picture(Qt::gray);
        pictures.imgMemo = {picture(Qt::white), picture(Qt::yellow)};
        pictures.imgPart = {picture(Qt::white), picture(Qt::blue)};
        frame.resize(1200, 800);
    }
    static QPixmap picture(Qt::GlobalColor c) {
        QPixmap p(12, 12);
        p.fill(c);
        return p;
    }
    void ShowChild(ui::FrameChild& child) override {
        ++shown;
        QWidget* w = child.childWidget();
        w->setParent(&frame);
        w->setGeometry(0, 0, frame.width(), frame.height());
        w->show();
        frame.show();
    }
    void G_LeftTab_Click(int index) override { lastTab = index; }
    QString FindText() const override { return findText; }
    int FindType() const override { return findType; }
    void ShowPartsPopup(const QString& partNo, int, platform::Grid*, const QPoint&) override {
        popupPart = partNo;
    }
    void ShowPartSearch(const QString& partNo) override { searchedPart = partNo; }

    QString findText;
    int findType = 0;
    int shown = 0;
    int lastTab = -1;
    QString popupPart;
    QString searchedPart;
};

inline QByteArray pagePng(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawRect(10, 10, w - 20, h - 20);
    p.end();
    return testsupport::imageBytes(img);
}

// A started state whose vehicle is on catalogue K10 ("K" keys), chosen by model; its detail
// database holds the lines given with add() and a group 11010 with an illustration page.
struct PageState {
    testsupport::AppFolder folder;
    core::AppState s;
    QStringList statusTexts;

    PageState() {
        testsupport::startUp(s, folder);
        s.g_Lang = "EG";
        QFile schema(testsupport::sourcePath("tools/gendata/schema/detail.sql"));
        EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
        detail = testsupport::makeDatabase(folder.data("PC/K10.mdb"), QString::fromUtf8(schema.readAll()));
        detail->execute("INSERT INTO MDBGILPF VALUES ('K10', '11010', 1, 10)");
        detail->execute("INSERT INTO MDBGILPF VALUES ('K10', '11020', 1, 21)");
        QDir(folder.path()).mkpath("DATA/GROUP");
        auto pack =
            testsupport::makeDatabase(folder.data("GROUP/K10.tkf"),
                                      "CREATE TABLE entry(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB);");
        pack->execute("INSERT INTO entry VALUES (?1, ?2)", {QString("11010110.tif"), pagePng(700, 500)});
        s.g_DbPC = platform::Database::open(folder.data("PC/K10.mdb"), true);
        s.pcCatalog = "K10";
        s.car.i_BPCNo = "K10";
        s.car.i_PKGb = "K";
        s.car.i_PDate = "20200601";
        s.showStatusText = [this](const QString& t) { statusTexts << t; };
    }
    void add(const QMap<QString, QVariant>& v) {
        QMap<QString, QVariant> row = v;
        if (!row.contains("CDBPNO")) row.insert("CDBPNO", "K10");
        if (!row.contains("CDGRNO")) row.insert("CDGRNO", "11010");
        detail->execute(QString("INSERT INTO MDBCDM03 (%1) VALUES (%2)")
                            .arg(row.keys().join(", "), QStringList(row.size(), "?").join(", ")),
                        platform::SqlParams(row.begin(), row.end()));
        // the same line in the table of the part-line keys and the hotspot names
        for (const char* only : {"PNLGKR", "PNLGEG", "PNLGGE", "PNLGFR", "PNLGSP", "PNLGJP", "PNLGCH",
                                 "PNLGRU", "CDGITC", "CDREMK", "CDCQTY"})
            row.remove(only);
        detail->execute(QString("INSERT INTO MDBCDMPF (%1) VALUES (%2)")
                            .arg(row.keys().join(", "), QStringList(row.size(), "?").join(", ")),
                        platform::SqlParams(row.begin(), row.end()));
        if (v.contains("PNLGEG") && v.contains("CDPNCD"))
            detail->execute("INSERT INTO MDBPNCPF (PNPNCD, PNLGEG) SELECT ?1, ?2 WHERE NOT EXISTS "
                            "(SELECT 1 FROM MDBPNCPF WHERE PNPNCD = ?1)",
                            {v.value("CDPNCD"), v.value("PNLGEG")});
    }
    std::unique_ptr<platform::Database> detail;
};

} // namespace pagetest
