// Part photos in the part search: the offline list from PARTIMAGE and the cache, the online list
// from the stand-in web service with the photos fetched from a real FTP server on 127.0.0.1,
// browsing, and the photo window.

#include "FtpPeer.h"
#include "ImageBytes.h"
#include "NetSupport.h"
#include "PartSearchSupport.h"

#include "core/Settings.h"
#include "core_windows/frmWait.h"
#include "part_search/PartPhotos.h"
#include "part_search/frmPartSearch.h"
#include "part_search/frmRealPartImg.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using part_search::AcceptRemotePhoto;
using part_search::frmPartSearch;
using part_search::PhotoRow;

namespace {

// Checks the photos of the part search offline, online and with a server that never finishes. The
// fixtures build on each other: PartPhotos opens the search window, OnlinePhotos adds the web
// service with the photo index and the FTP server with the files, and SlowPhotos swaps in the slow
// server's port. After search() a test compares results that can differ: the names listed, the
// files in the PartIMG cache, the rows in PARTIMAGE and the picture shown. Settings go to the INI
// file before the search they are meant for.
QByteArray jpeg(QColor colour, QSize size = QSize(40, 30)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return testsupport::imageBytes(img, "JPG");
}

TEST(PartPhotoNames, ServerRowsBecomeFilesOnlyWhenTheyAreThisPartsPlainPhotos) {
    // Part number, photo number and type together form a file name, so each has to be plain: the
    // part number equal to the one searched, the photo number digits only, the type jpg in any
    // case. The rows with a trailing line break matter because $ in a regular expression also
    // matches before a final line break.
    const struct {
        PhotoRow row;
        bool taken;
    } cases[] = {
        {{"2151023001", "1", "jpg"}, true},
        {{"2151023001", "12", "JPG"}, true},
        {{"2151023001", "1", "Jpg"}, true},
        {{"2151023001", "A1", "jpg"}, false},    // photo numbers are digits
        {{"2151023001", "", "jpg"}, false},      //
        {{"2151023001", "3", "GIF"}, false},     // JPG only
        {{"2151023001", "1", "jpg\r\n"}, false}, //
        {{"2151023001", "1\n", "jpg"}, false},   //
        {{"9999999999", "1", "jpg"}, false},     // another part
        {{"../2151023001", "1", "jpg"}, false},  //
        {{"2151023001/..", "1", "jpg"}, false},  //
        {{"", "1", "jpg"}, false},               //
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptRemotePhoto("2151023001", c.row), c.taken)
            << qPrintable(c.row.partNo + "|" + c.row.page + "|" + c.row.type);
    // The parts are joined without a separator and the type is put in lower case.
    EXPECT_EQ(part_search::PhotoFileName({"P", "2", "JPG"}), "P2.jpg");
    // a part number with a folder separator never names a file, even when it was searched
    EXPECT_FALSE(AcceptRemotePhoto("A/B", {"A/B", "1", "jpg"}));
}

class PartPhotos : public pstest::PartSearchData {
protected:
    void SetUp() override {
        PartSearchData::SetUp();
        s.catalogDb().execute("INSERT INTO MDBITMPF VALUES ('2151023001', '28113', '', '')");
        s.catalogDb().execute("INSERT INTO MDBITMPF VALUES ('2110023500', '28113', '', '')");
        w = std::make_unique<frmPartSearch>(s, frame);
        w->show();
    }
    // The photo window is reached through w, so it is closed before w goes. Objects given to
    // deleteLater wait for an event loop, and none runs between tests, so their deletion is forced
    // here. The check of w covers a set-up that ended early.
    void TearDown() override {
        if (w && w->photoWindow()) w->photoWindow()->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Puts the number in the box and calls the look-up directly. Tests read the results right
    // after it returns, fetches included.
    void search(const QString& partNo) {
        w->cboPtNo->setEditText(partNo);
        w->G_FindPartNo(partNo);
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < w->lstPartImg->count(); ++i)
            names << w->lstPartImg->item(i)->text();
        return names;
    }
    // Copies of a pixmap share their cache key, so this is true only for the very no-photo
    // picture. It is a different state from showsEmpty(), where the box has no picture at all.
    bool showsNoPhoto() const {
        return w->imgNowPart->pixmap().cacheKey() == w->imgNoImg->pixmap().cacheKey();
    }
    bool showsEmpty() const { return w->imgNowPart->pixmap().isNull(); }
    // JPEG does not keep colours exactly, so callers compare one channel with 200 instead of the
    // whole colour.
    QColor shownColour() const { return w->imgNowPart->pixmap().toImage().pixelColor(5, 5); }
    // Without a name this is the cache folder itself.
    QString cache(const QString& name = QString()) const {
        return QDir(s.appFolder).filePath(name.isEmpty() ? QStringLiteral("PartIMG") : "PartIMG/" + name);
    }
    // The file is closed when f goes out of scope, so the next search finds the whole picture. An
    // older file of the same name is overwritten.
    void cachePhoto(const QString& name, QColor colour) {
        QDir().mkpath(cache());
        QFile f(cache(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg(colour));
    }

    // Declared before w, so it is destroyed after the window that was built on it.
    pstest::StandInFrame frame;
    std::unique_ptr<frmPartSearch> w;
};

TEST_F(PartPhotos, OfflineListsEveryKnownPhotoAndShowsTheFirstWhenCached) {
    s.userDb().execute("INSERT INTO PARTIMAGE VALUES ('AB12', '1', 'JPG')");
    // A GIF recorded in PARTIMAGE is listed offline, while the online list takes only jpg.
    s.userDb().execute("INSERT INTO PARTIMAGE VALUES ('AB12', '2', 'GIF')");
    search("AB12");
    EXPECT_EQ(listed(), (QStringList{"AB121.jpg", "AB122.gif"}));
    EXPECT_TRUE(showsNoPhoto()) << "the first file is not cached: the no-photo picture stays";
    // The picture is enabled because the list has entries, even though the first file is not
    // there.
    EXPECT_TRUE(w->imgNowPart->isEnabled());
    EXPECT_FALSE(w->btnPrev->isEnabled());
    EXPECT_TRUE(w->btnNext->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(cache())) << "the offline list never makes the cache";

    cachePhoto("AB121.jpg", Qt::red);
    search("AB12");
    EXPECT_EQ(shownColour().red() > 200, true);
    // Browsing to a file that is missing empties the picture, whereas a search whose first file is
    // missing offline leaves the no-photo picture.
    w->btnNext_Click(); // the second is not cached: an empty picture
    EXPECT_TRUE(showsEmpty());
    EXPECT_FALSE(w->btnNext->isEnabled());
    EXPECT_TRUE(w->btnPrev->isEnabled());
    w->imgNowPart_Click();
    EXPECT_EQ(w->photoWindow(), nullptr) << "an empty picture opens nothing";
    w->btnPrev_Click();
    EXPECT_GT(shownColour().red(), 200);
    EXPECT_FALSE(w->btnPrev->isEnabled());
    EXPECT_TRUE(w->btnNext->isEnabled());
}

TEST_F(PartPhotos, OnePhotoLeavesBothBrowseButtonsOffAndNoneShowsTheNoPhotoPicture) {
    s.userDb().execute("INSERT INTO PARTIMAGE VALUES ('AB12', '1', 'JPG')");
    cachePhoto("AB121.jpg", Qt::blue);
    search("AB12");
    EXPECT_EQ(listed(), QStringList{"AB121.jpg"});
    EXPECT_FALSE(w->btnPrev->isEnabled());
    EXPECT_FALSE(w->btnNext->isEnabled());
    EXPECT_GT(shownColour().blue(), 200);
    // the photo at its own size in a window of its own; a click closes it
    w->imgNowPart_Click();
    auto* photo = qobject_cast<part_search::frmRealPartImg*>(w->photoWindow());
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->isVisible());
    EXPECT_FALSE(photo->isModal());
    EXPECT_EQ(photo->imgReal->pixmap().size(), QSize(40, 30));
    QTest::mouseClick(photo->imgReal, Qt::LeftButton);
    // The click only schedules the deletion; photoWindow() is null once the deletion has been
    // carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->photoWindow(), nullptr);

    // Follows a part with a photo, so list, picture and buttons must all be reset and not carried
    // over.
    search("QA001"); // a part without photos
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(showsNoPhoto());
    EXPECT_FALSE(w->imgNowPart->isEnabled());
    EXPECT_FALSE(w->btnPrev->isEnabled());
    EXPECT_FALSE(w->btnNext->isEnabled());
}

// The online list: the stand-in web service's photo index and a real FTP server.
class OnlinePhotos : public PartPhotos {
protected:
    void SetUp() override {
        PartPhotos::SetUp();
        webcat = std::make_unique<nettest::Webcat>(webFolder.path());
        ASSERT_TRUE(webcat->ok()) << webcat->error().toStdString();
        {
            // The block limits the life of this database handle, so it is gone before the first
            // search asks the service.
            auto db = platform::Database::open(webcat->database());
            db->execute("DELETE FROM WOGPILPF");
            // Of the five rows for 2151023001 only photos 1 and 3 are listed: A1 is not a number,
            // 4 is a GIF, and 5 has D in PIDFLG. The row for 2110023500 has no file on the FTP
            // server, which gives a fetch that fails.
            for (const char* row : {"('2151023001', '1', 'jpg', '')", "('2151023001', 'A1', 'jpg', '')",
                                    "('2151023001', '3', 'jpg', '')", "('2151023001', '4', 'GIF', '')",
                                    "('2151023001', '5', 'jpg', 'D')", "('2110023500', '1', 'JPG', '')",
                                    "('AB12', '1', 'JPG', '')"})
                db->execute(QStringLiteral("INSERT INTO WOGPILPF (PIPTNO, PIILPG, PIFTYP, PIDFLG) VALUES ") +
                            QString::fromLatin1(row));
        }
        QDir().mkpath(ftpRoot.file("PART/IMG"));
        ftpRoot.write("PART/IMG/21510230011.jpg", jpeg(Qt::green));
        ftpRoot.write("PART/IMG/21510230013.jpg", jpeg(Qt::blue));
        // The file does exist on the server, so its absence from the cache shows that it was not
        // asked for, rather than not found.
        ftpRoot.write("PART/IMG/21510230014.gif", "not fetched");
        ftp = std::make_unique<nettest::FtpPeer>(ftpRoot.path(), "woga", "photo-Pw");
        ASSERT_TRUE(ftp->ok()) << ftp->error().toStdString();
        s.g_QevUrl = webcat->base();
        core::WriteIni("PHOTO", "HOST", "127.0.0.1", s.g_IniPath);
        // The port is known only once the FTP server is up, so the settings are written after it
        // has started.
        core::WriteIni("PHOTO", "PORT", ftp->port(), s.g_IniPath);
        core::WriteIni("PHOTO", "PASSWORD", "photo-Pw", s.g_IniPath);
        // Switches the search to the online list; with false it reads PARTIMAGE and the cache.
        frame.web.loggedIn = true;
    }
    int rows(const QString& partNo) {
        return s.userDb().scalar("SELECT count(*) FROM PARTIMAGE WHERE PIPTNO = ?1", {partNo}).toInt();
    }

    // Members are destroyed in reverse order, so the folders outlive the servers that work in
    // them.
    testsupport::TempFolder webFolder, ftpRoot;
    std::unique_ptr<nettest::Webcat> webcat;
    std::unique_ptr<nettest::FtpPeer> ftp;
};

TEST_F(OnlinePhotos, TheServicesJpgPhotosAreFetchedListedAndRecordedOnce) {
    EXPECT_FALSE(QFileInfo::exists(cache()));
    search("2151023001");
    EXPECT_TRUE(QFileInfo(cache()).isDir()) << "the first online list makes the cache";
    EXPECT_EQ(listed(), (QStringList{"21510230011.jpg", "21510230013.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(cache("21510230011.jpg")));
    EXPECT_TRUE(QFileInfo::exists(cache("21510230013.jpg")));
    EXPECT_FALSE(QFileInfo::exists(cache("21510230014.gif")));
    EXPECT_GT(shownColour().green(), 200) << "the first photo is shown";
    EXPECT_TRUE(w->imgNowPart->isEnabled());
    EXPECT_TRUE(w->btnNext->isEnabled());
    w->btnNext_Click();
    EXPECT_GT(shownColour().blue(), 200);
    EXPECT_EQ(rows("2151023001"), 2);
    EXPECT_EQ(s.userDb().scalar("SELECT PIFTYP FROM PARTIMAGE WHERE PIILPG = '3'").toString(), "jpg");

    // again: fetched again, still one row per photo
    QFile::remove(cache("21510230013.jpg"));
    // The removed file comes back only if the search fetches again. Recording the photos a second
    // time must leave 2 rows, not 4.
    search("2151023001");
    EXPECT_TRUE(QFileInfo::exists(cache("21510230013.jpg")));
    EXPECT_EQ(rows("2151023001"), 2);

    // logged out: the same photos from PARTIMAGE and the cache
    frame.web.loggedIn = false;
    // With the FTP server gone, what is listed and shown now can only come from local data.
    ftp.reset();
    search("2151023001");
    EXPECT_EQ(listed(), (QStringList{"21510230011.jpg", "21510230013.jpg"}));
    EXPECT_GT(shownColour().green(), 200);
}

TEST_F(OnlinePhotos, APhotoThatCannotBeFetchedIsListedKeepsAnOlderCopyAndRecordsNoRow) {
    // the server lists a photo the FTP server does not have
    search("2110023500");
    EXPECT_EQ(listed(), QStringList{"21100235001.jpg"});
    EXPECT_EQ(rows("2110023500"), 0) << "only a photo that arrived is recorded";
    // Online, a first photo that is missing gives an empty picture, not the no-photo picture of
    // the offline list.
    EXPECT_TRUE(showsEmpty());
    EXPECT_TRUE(w->imgNowPart->isEnabled());
    // an older copy in the cache stays and is shown
    cachePhoto("21100235001.jpg", Qt::red);
    // The fetch fails again with a file already in place. A download written straight over the
    // cached file would have destroyed the red picture.
    search("2110023500");
    EXPECT_GT(shownColour().red(), 200);
    // no photo server configured: nothing is fetched, the photo is still listed
    core::WriteIni("PHOTO", "HOST", "", s.g_IniPath);
    search("AB12");
    EXPECT_EQ(listed(), QStringList{"AB121.jpg"});
    EXPECT_EQ(rows("AB12"), 0);
    EXPECT_FALSE(QFileInfo::exists(cache("AB121.jpg")));
    EXPECT_EQ(w->photoWait(), nullptr) << "no fetch, no wait window";
}

TEST_F(OnlinePhotos, APhotoLargerThanTheSettingIsNotFetchedNorRecorded) {
    // MAXKB 2 allows 2 x 1024 = 2048 bytes, so these 3000 are refused while the small green photo
    // still fits. The refused photo stays in the list but gets neither a file nor a row.
    ftpRoot.write("PART/IMG/21510230013.jpg", QByteArray(3000, 'x'));
    core::WriteIni("PHOTO", "MAXKB", "2", s.g_IniPath);
    search("2151023001");
    EXPECT_EQ(listed(), (QStringList{"21510230011.jpg", "21510230013.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(cache("21510230011.jpg")));
    EXPECT_FALSE(QFileInfo::exists(cache("21510230013.jpg")));
    EXPECT_EQ(rows("2151023001"), 1);
    EXPECT_TRUE(w->lastPhotoError().contains("limit of 2048 bytes")) << w->lastPhotoError().toStdString();
}

TEST(PhotoServerSettings, TheTimeOutAndTheSizeLimitHaveDefaultsAndTakeOnlyWholeNumbersAboveZero) {
    testsupport::TempFolder dir;
    core::AppState s;
    s.g_IniPath = dir.file("TKTAV.INI");
    // The cases share one INI file and a null pointer writes nothing, so the unset case has to
    // come first. Blanks around a number are ignored, so " 7 " gives 7. Zero, a negative number, a
    // fraction, other text and an empty value fall back to 60 seconds and 20480 KB.
    const struct {
        const char *timeout, *maxKb;
        int seconds, kb;
    } cases[] = {
        {nullptr, nullptr, 60, 20480}, {"5", "100", 5, 100},   {" 7 ", "0", 7, 20480},
        {"-3", "x", 60, 20480},        {"1.5", "", 60, 20480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeout ? c.timeout : "unset");
        if (c.timeout) core::WriteIni("PHOTO", "TIMEOUT", c.timeout, s.g_IniPath);
        if (c.maxKb) core::WriteIni("PHOTO", "MAXKB", c.maxKb, s.g_IniPath);
        const part_search::PhotoServer p = part_search::ReadPhotoServer(s);
        EXPECT_EQ(p.timeoutSeconds, c.seconds);
        EXPECT_EQ(p.maxKb, c.kb);
    }
}

// A photo server that sends a few bytes at a time and never finishes.
class SlowPhotos : public OnlinePhotos {
protected:
    void SetUp() override {
        OnlinePhotos::SetUp();
        ASSERT_TRUE(slow.ok());
        // Has to follow the base set-up, which writes the port of the working FTP server to the
        // same setting.
        core::WriteIni("PHOTO", "PORT", slow.port(), s.g_IniPath);
        w->photoFtpOptions.eventIntervalMs = 0;
    }
    nettest::DribblingFtpPeer slow{1 << 20, 20, 50};
};

TEST_F(SlowPhotos, TheWaitWindowsCancelEndsTheFetchAndRecordsNothing) {
    // An older copy is put in place first, to show that a cancelled fetch does not touch it.
    cachePhoto("21510230011.jpg", Qt::red);
    // the clerk clicks Cancel once the wait window is up and bytes have come
    bool sawWait = false, modal = false;
    // search() does not return until the fetch has ended, so the click has to come from a timer
    // that fires while the fetch lets events run.
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        core_windows::frmWait* wait = w->photoWait();
        // Waits until at least 100 bytes are sent, so that the cancel hits a transfer under way
        // and not the connecting. The handler returns early on every tick until window, bytes and
        // button are all ready.
        if (!wait || !wait->isVisible() || slow.bytesSent() < 100 || !wait->btnCancel->isEnabled()) return;
        sawWait = true;
        modal = wait->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(wait->btnCancel, Qt::LeftButton);
    });
    clicker.start();
    search("2151023001");
    clicker.stop();
    EXPECT_TRUE(sawWait);
    EXPECT_TRUE(modal) << "no other window takes input while events run";
    EXPECT_TRUE(w->lastPhotoError().contains("cancelled")) << w->lastPhotoError().toStdString();
    EXPECT_EQ(rows("2151023001"), 0);
    EXPECT_EQ(listed(), (QStringList{"21510230011.jpg", "21510230013.jpg"}));
    EXPECT_GT(shownColour().red(), 200) << "the older copy stays and is shown";
    EXPECT_FALSE(QFileInfo::exists(cache("21510230013.jpg")));
    // one cancel ends the fetch: the second photo is not asked for
    int retrieves = 0;
    // Two photos are listed, so two RETR commands would mean that the fetch went on after the
    // cancel.
    for (const QString& c : slow.commands())
        retrieves += c.startsWith("RETR") ? 1 : 0;
    EXPECT_EQ(retrieves, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->photoWait(), nullptr);
}

TEST_F(SlowPhotos, TheTotalTimeOutOfTheSettingsEndsAFetchThatNeverFinishes) {
    // Bytes keep trickling in, so a limit on silence alone might never strike; the one second
    // applies to the whole fetch.
    core::WriteIni("PHOTO", "TIMEOUT", "1", s.g_IniPath);
    search("2151023001");
    EXPECT_TRUE(w->lastPhotoError().contains("error code: 28")) << w->lastPhotoError().toStdString();
    EXPECT_EQ(rows("2151023001"), 0);
    // The bytes that did arrive must not remain in the cache as a partial file.
    EXPECT_EQ(QDir(cache()).entryList(QDir::Files), QStringList());
}

TEST_F(OnlinePhotos, RowsFromTheServiceThatNameOtherFilesAreRefused) {
    {
        auto db = platform::Database::open(webcat->database());
        db->execute("DELETE FROM WOGPILPF");
        // The first two rows carry folder steps in the photo number and in the type, the third a
        // line break after the digit. Only the last is a plain name, AB123.jpg, and its file is
        // put on the server below.
        for (const char* row : {"('AB12', '1/../../x', 'jpg', '')", "('AB12', '1', 'jpg/../../y', '')",
                                "('AB12', '2\r\n', 'jpg', '')", "('AB12', '3', 'jpg', '')"})
            db->execute(QStringLiteral("INSERT INTO WOGPILPF (PIPTNO, PIILPG, PIFTYP, PIDFLG) VALUES ") +
                        QString::fromLatin1(row));
    }
    ftpRoot.write("PART/IMG/AB123.jpg", jpeg(Qt::green));
    search("AB12");
    EXPECT_EQ(listed(), QStringList{"AB123.jpg"});
    EXPECT_EQ(rows("AB12"), 1);
    // Compares the whole content of the cache folder, so a file stored under an unexpected name
    // would be noticed too.
    EXPECT_EQ(QDir(cache()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"AB123.jpg"});
    EXPECT_FALSE(QFileInfo::exists(QDir(s.appFolder).filePath("x")));
}

TEST_F(OnlinePhotos, AServiceThatCannotBeReachedListsNothing) {
    // Nothing listens on this port, so the request for the list itself fails. The window then
    // looks as it does for a part without photos.
    s.g_QevUrl = QStringLiteral("127.0.0.1:%1").arg(nettest::closedPort());
    search("2151023001");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(showsNoPhoto());
    EXPECT_FALSE(w->imgNowPart->isEnabled());
    EXPECT_TRUE(messages().isEmpty()) << "no message is shown";
}

} // namespace
