#pragma once

// What the window tests of the vehicle identification share: the generated demo data, a started
// state on it, and a stand-in for the main window that records what the vehicle windows ask of it.

#include "CoreFixture.h"
#include "core/AppState.h"
#include "core/PartLineMatch.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "ui/imgButton.h"
#include "vehicle/VehicleHost.h"
#include "vehicle/frmFindModel.h"
#include "vehicle/frmSelectPC.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vehtest {

// The demo data folder, generated once per test program into a temporary application folder with
// the shipped label and template databases beside it.
class DemoData {
public:
    static DemoData& instance() {
        static DemoData data;
        return data;
    }
    bool ok() const { return m_ok; }
    QString appFolder() const { return m_dir.path(); }
    QString data(const QString& relative) const { return QDir(m_dir.path()).filePath("DATA/" + relative); }
    // The VIN of a path of SAMPLE_VINS.txt ("domestic", "two catalogues", ...).
    QString sampleVin(const QString& path) const { return m_samples.value(path); }
    // Every path of SAMPLE_VINS.txt, sorted.
    QStringList samplePaths() const {
        QStringList paths = m_samples.keys();
        paths.sort();
        return paths;
    }
    // The catalogue that SAMPLE_VINS.txt names for the VIN of a path (its first, when it names two).
    QString sampleCatalogue(const QString& path) const { return m_catalogues.value(path); }
    QString error() const { return m_error; }

private:
    DemoData() {
        QProcess gen;
        gen.start(testsupport::binPath("gendata"), {"--out", QDir(m_dir.path()).filePath("DATA"), "--app-dir",
                                                    m_dir.path(), "--size", "demo"});
        if (!gen.waitForFinished(120000) || gen.exitCode() != 0) {
            m_error = QString::fromUtf8(gen.readAllStandardError());
            return;
        }
        for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"}) {
            if (!QFile::copy(testsupport::stagePath(name), QDir(m_dir.path()).filePath(name))) {
                m_error = "cannot copy the shipped databases";
                return;
            }
        }
        QFile f(data("SAMPLE_VINS.txt"));
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = "no SAMPLE_VINS.txt";
            return;
        }
        // columns are padded to fixed widths: the path is everything before the VIN
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            for (int i = 1; i < words.size(); ++i) {
                if (words[i].size() == 17) {
                    const QString path = QStringList(words.mid(0, i)).join(' ');
                    m_samples.insert(path, words[i]);
                    m_catalogues.insert(path, words.value(i + 2)); // after the VIN file
                    break;
                }
            }
        }
        m_ok = true;
    }
    QTemporaryDir m_dir;
    QHash<QString, QString> m_samples;
    QHash<QString, QString> m_catalogues;
    QString m_error;
    bool m_ok = false;
};

// The main window as the vehicle windows see it: every call recorded in order. GetMatchParts runs
// the real part-line applicability, repainting only as the main window does.
class RecordingHost : public vehicle::VehicleHost {
public:
    explicit RecordingHost(core::AppState& s) : m_s(s) {}
    QWidget* hostWindow() override { return &window; }
    void ShowVinPanel(bool visible) override { calls << QStringLiteral("ShowVinPanel(%1)").arg(visible); }
    void DispCarInfo() override { calls << "DispCarInfo"; }
    void GetMatchParts() override {
        calls << "GetMatchParts";
        core::GetMatchParts(m_s, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    void SelectLargeGr(int index) override { calls << QStringLiteral("SelectLargeGr(%1)").arg(index); }
    void G_LGrClick() override { calls << QStringLiteral("G_LGrClick"); }
    void G_LeftTab_Click(int index) override { calls << QStringLiteral("G_LeftTab_Click(%1)").arg(index); }
    void RefreshActiveChild() override { calls << "RefreshActiveChild"; }
    void ShowStartPicture() override { calls << "ShowStartPicture"; }
    void CloseVehicleWindows() override { calls << "CloseVehicleWindows"; }
    void HideExteriorSwatches() override { calls << "HideExteriorSwatches"; }
    void ClearExteriorTips() override { calls << "ClearExteriorTips"; }
    void ShowExterior(const QString& code1, const QString& code2, const QString& tip, const QColor& tone1,
                      const QColor& tone2) override {
        calls << QStringLiteral("ShowExterior(%1,%2,%3,%4,%5)")
                     .arg(code1, code2, tip, tone1.name(), tone2.name());
    }
    void HideInteriorSwatch() override { calls << "HideInteriorSwatch"; }
    void ShowInterior(const QString& code, const QString& tip, const QColor& colour) override {
        calls << QStringLiteral("ShowInterior(%1,%2,%3)").arg(code, tip, colour.name());
    }

    // The calls that hand a vehicle over (no colour calls).
    QStringList handOver() const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith("ShowVinPanel") || c == "DispCarInfo" || c == "GetMatchParts" ||
                c.startsWith("SelectLargeGr"))
                out << c;
        return out;
    }

    QWidget window;
    QStringList calls;

private:
    core::AppState& m_s;
};

// A point of the panel over none of its visible children (its bare background); (-1, -1) when
// the children cover it all.
inline QPoint bareBackgroundPoint(const QWidget* panel) {
    for (int y = 1; y < panel->height() - 1; y += 3)
        for (int x = 1; x < panel->width() - 1; x += 3)
            if (!panel->childAt(x, y)) return {x, y};
    return {-1, -1};
}

// The visible children directly in a panel.
inline QList<QWidget*> visibleChildren(const QWidget* panel) {
    QList<QWidget*> out;
    for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) out << w;
    return out;
}

// The texts of the message boxes shown since the last clear.
inline QStringList shownMessages() {
    QStringList out;
    for (const auto& r : platform::Dialogs::requests())
        if (r.kind == platform::DialogKind::Message) out << r.text;
    return out;
}

// A state started on the demo data (fresh settings and user database) with a model finder on a
// recording host. The chooser is answered by `chooseRow` (a row of sprPCNM, or 0 to close it
// without a choice); other modal windows are only recorded.
struct DemoFinder {
    DemoFinder() {
        auto& demo = DemoData::instance();
        if (!demo.ok()) {
            ADD_FAILURE() << "demo data: " << demo.error().toStdString();
            return;
        }
        QFile::remove(QDir(demo.appFolder()).filePath("TKTAV.INI"));
        core::WriteIni(core::keys::kTav, core::keys::kLanguage, "EG",
                       QDir(demo.appFolder()).filePath("TKTAV.INI"));
        QFile::remove(QDir(demo.appFolder()).filePath("USER_TAV.mdb"));
        try {
            EXPECT_EQ(core::Main(s, demo.appFolder()), core::StartupOutcome::Ready);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return;
        }
        host = std::make_unique<RecordingHost>(s);
        finder = std::make_unique<vehicle::frmFindModel>(s, *host, &host->window);
        finder->showModal = [this](QDialog& d) { return answer(d); };
        platform::Dialogs::clearRequests();
    }

    int answer(QDialog& d) {
        opened << d.objectName();
        auto* chooser = qobject_cast<vehicle::frmSelectPC*>(&d);
        if (!chooser) return QDialog::Rejected;
        offered = chooser->candidates();
        d.show();
        const int row = chooseRow ? chooseRow(*chooser) : 0;
        if (row > 0) {
            // the user's pick: a click selects the row, the double-click confirms it
            chooser->sprPCNM->setRowSelected(row, true);
            chooser->sprPCNM_DblClick(1, row);
        } else {
            d.close(); // the window manager's close
        }
        return d.result();
    }

    bool ready() const { return finder != nullptr; }

    core::AppState s;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<vehicle::frmFindModel> finder;
    std::function<int(vehicle::frmSelectPC&)> chooseRow;
    std::vector<vehicle::CatalogCandidate> offered;
    QStringList opened;
};

} // namespace vehtest
