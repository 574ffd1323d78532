#include "CoreFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::AppFolder;

namespace {

// Runs the real program from inside the folder, as it is installed: its application folder is
// the folder it lies in.
QProcess* runCheck(const AppFolder& app, QProcess& p) {
    const QString exe = app.file("tav");
    if (!QFile::exists(exe)) QFile::copy(testsupport::stagePath("tav"), exe);
    p.start(exe, {"--check-startup"});
    p.waitForFinished(30000);
    return &p;
}

// Folders that the program may read but not write. Permissions do not bind root, so under root
// the program runs as the unprivileged user nobody: the test folder is given to nobody, and the
// read-only folders stay root's, readable by all. Another user takes the write bits away.
class ReadOnlyFolders {
public:
    static constexpr uid_t kNobody = 65534;

    explicit ReadOnlyFolders(const AppFolder& app) : m_root(app.path()) {
        if (asRoot())
            walk(m_root, [](const QByteArray& p, bool) { return chown(p.constData(), kNobody, kNobody); });
    }
    ~ReadOnlyFolders() {
        for (const QString& f : m_readOnly)
            walk(f, [](const QByteArray& p, bool) { return chmod(p.constData(), mode(p) | 0200); });
    }
    // Readable (and runnable where it was) by everyone, written by nobody but root.
    void add(const QString& folder) {
        m_readOnly << folder;
        walk(folder, [](const QByteArray& p, bool dir) {
            if (asRoot() && chown(p.constData(), 0, 0) != 0) return -1;
            const mode_t readable = dir ? 0555 : (mode(p) & 0111 ? 0555 : 0444);
            return chmod(p.constData(), asRoot() ? readable | 0200 : readable);
        });
    }
    static bool asRoot() { return geteuid() == 0; }
    static mode_t mode(const QByteArray& path) {
        struct stat st {};
        return stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Lets the process run as the user the folders are read-only for.
    static void prepare(QProcess& p) {
        if (!asRoot()) return;
        p.setChildProcessModifier([] {
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(99);
        });
    }

private:
    template <typename F> static void walk(const QString& folder, F&& f) {
        ASSERT_EQ(f(QFile::encodeName(folder), true), 0) << folder.toStdString();
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            ASSERT_EQ(f(QFile::encodeName(p), it.fileInfo().isDir()), 0) << p.toStdString();
        }
    }

    QString m_root;
    QStringList m_readOnly;
};

QProcess* runCheckReadOnly(const AppFolder& app, QProcess& p) {
    const QString exe = app.file("tav");
    if (!QFile::exists(exe)) QFile::copy(testsupport::stagePath("tav"), exe);
    ReadOnlyFolders::prepare(p);
    p.start(exe, {"--check-startup"});
    p.waitForFinished(30000);
    return &p;
}

} // namespace

TEST(CheckStartup, ProgramRunsTheWholeStartupWithoutAWindow) {
    AppFolder app;
    QProcess p;
    runCheck(app, p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("Start-up complete"));
    EXPECT_TRUE(QFile::exists(app.file("USER_TAV.mdb")));
}

TEST(CheckStartup, StartupErrorIsPrintedAndExitsNonZero) {
    AppFolder app;
    QFile::remove(app.data("E_VIN.mdb"));
    QProcess p;
    runCheck(app, p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("E_VIN.mdb"));
}

TEST(CheckStartup, DemoCatalogueStartsUp) {
    testsupport::TempFolder app;
    QProcess gen;
    gen.start(testsupport::binPath("gendata"),
              {"--out", app.file("DATA"), "--app-dir", app.path(), "--size", "demo"});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const char* name : {"tav", "LABEL.mdb", "USER_BASE.mdb"})
        ASSERT_TRUE(QFile::copy(testsupport::stagePath(name), app.file(name)));
    QProcess p;
    p.start(app.file("tav"), {"--check-startup"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString report = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(report.contains("8 catalogues")) << report.toStdString();
    EXPECT_TRUE(report.contains("regions DOM")) << report.toStdString();
}

TEST(CheckStartup, ReadOnlyApplicationFolderIsToldAndExitsNonZero) {
    AppFolder app;
    QFile::copy(testsupport::stagePath("tav"), app.file("tav"));
    ReadOnlyFolders folders(app);
    folders.add(app.path());
    QProcess p;
    runCheckReadOnly(app, p);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
    EXPECT_FALSE(err.contains("Another copy")) << err.toStdString();
    EXPECT_TRUE(err.contains(app.path())) << err.toStdString();
    EXPECT_FALSE(QFile::exists(app.file("USER_TAV.mdb")));
}

TEST(CheckStartup, ReadOnlyDataFolderWithCatalogueLists) {
    struct Case {
        const char* what;
        const char* pcList;
        const char* delPc;
        bool told;
    } cases[] = {
        {"lists that change nothing", "DOM|A100\n", "EURA100\n", false},
        {"a list that must change the catalogue", "EUR|A100\n", "CISA100\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFolder app;
        app.write("PCList.txt", c.pcList);
        app.write("DELPC.txt", c.delPc);
        QFile::copy(testsupport::stagePath("tav"), app.file("tav"));
        ReadOnlyFolders folders(app);
        folders.add(app.file("DATA"));
        QProcess p;
        runCheckReadOnly(app, p);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        EXPECT_EQ(err.count("PCList.txt"), c.told ? 1 : 0) << err.toStdString();
        EXPECT_TRUE(out.contains("regions DOM, ")) << "the catalogues as they are: " << out.toStdString();
    }
}
