/*
 * Checks how IniFile looks up, caches and rewrites settings, using files whose exact bytes the
 * tests lay down first. A read ignores the case of section and key, strips one pair of quotes and
 * gives empty text for whatever it cannot find. A write changes or adds one entry and must leave
 * the remaining bytes alone, which is why results are compared as raw bytes. The snapshot from
 * readAll() is held to the answers of read().
 */
#include "TestSupport.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

using platform::IniFile;
using testsupport::TempFolder;

TEST(IniFile, ReadsCaseInsensitiveNamesAndStripsOnePairOfQuotes) {
    TempFolder dir;
    // Mixes CR LF and LF line ends, blanks around a key and its value, and a doubled pair of
    // quotes, so one file covers the trimming rules.
    dir.write("a.ini", "; comment\r\n[Tav]\r\n Language = \"KR\" "
                       "\r\nchktifview=0\r\nPAIR=\"\"x\"\"\r\n[QEV]\nQEVURL=host:81\n");
    const QString f = dir.file("a.ini");
    EXPECT_EQ(IniFile::read(f, "TAV", "LANGUAGE"), "KR");
    EXPECT_EQ(IniFile::read(f, "tav", "CHKTIFVIEW"), "0");
    EXPECT_EQ(IniFile::read(f, "TAV", "PAIR"), "\"x\"") << "only one pair is stripped";
    EXPECT_EQ(IniFile::read(f, "qev", "qevurl"), "host:81");
    EXPECT_EQ(IniFile::read(f, "QEV", "LANGUAGE"), "") << "a key of another section";
    EXPECT_EQ(IniFile::read(dir.file("missing.ini"), "TAV", "LANGUAGE"), "");
}

TEST(IniFile, BadFilesReadAsMissingKeys) {
    TempFolder dir;
    struct Case {
        const char* name;
        // Bytes with a length, since the binary case contains zero bytes; its 23 counts them in,
        // and the value is expected to end at the zero after E. In the garbage case "[TAV" lacks
        // its bracket and opens no section, so the LANGUAGE below it is not found.
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"garbage", "%%%\n=novalue\n[TAV\nLANGUAGE=XX\n", ""},
        {"no sections", "LANGUAGE=KR\nID=me\n", ""},
        {"binary", QByteArray("\x00\xff\xfe\n[TAV]\nLANGUAGE=E\x00G\n", 23), "E"},
        {"long line", "[TAV]\nJUNK=" + QByteArray(10000, 'j') + "\nLANGUAGE=FR\n", "FR"},
        // what lies past the bound of a line is passed over, a lone "\r" in it too
        {"line past the bound",
         "[TAV]\nJUNK=" + QByteArray(IniFile::kMaxWritableSize, 'j') + "\rLANGUAGE=XX\nLANGUAGE=FR\n", "FR"},
    };
    for (const Case& c : cases) {
        dir.write("bad.ini", c.bytes);
        EXPECT_EQ(IniFile::read(dir.file("bad.ini"), "TAV", "LANGUAGE"), c.expected) << c.name;
    }
}

TEST(IniFile, AFileReadOnceGivesWhatEachReadGives) {
    TempFolder dir;
    // Awkward inputs for the two readers: repeated keys and a repeated section, an unclosed
    // header, zero bytes, lone CR line ends, a 3500-character value, a byte order mark and a
    // section with an empty name.
    const QByteArray files[] = {
        "; comment\r\n[Tav]\r\n Language = \"KR\" "
        "\r\nchktifview=0\r\nPAIR=\"\"x\"\"\r\n[QEV]\nQEVURL=host:81\n",
        "LANGUAGE=KR\n[TAV]\nLANGUAGE=FR\nlanguage=GE\n[QEV]\nLANGUAGE=JP\n[tav]\nLANGUAGE=SP\nODRPRICE=1\n",
        "%%%\n=novalue\n[TAV\nLANGUAGE=XX\n",
        QByteArray("\x00\xff\xfe\n[TAV]\nLANGUAGE=E\x00G\n", 23),
        "[TAV]\rLANGUAGE=RU\r[INFO]\rDBPATH=..\\\r",
        "[TAV]\nJUNK=" + QByteArray(10000, 'j') + "\nLANGUAGE=FR\nLONG=" + QByteArray(3500, 'l') + "\n",
        "\xEF\xBB\xBF[TAV]\nLANGUAGE=CH\n[]\nEMPTY=section\n",
    };
    // Twelve questions to seven files give 84 comparisons. They prove agreement between readAll()
    // and read(), not which of several repeated keys is the right one; a change to the lookup
    // rules has to be made for both.
    const std::pair<const char*, const char*> asks[] = {
        {"TAV", "LANGUAGE"}, {"tav", "Language"}, {"TAV", "CHKTIFVIEW"}, {"TAV", "PAIR"},
        {"QEV", "QEVURL"},   {"QEV", "LANGUAGE"}, {"TAV", "ODRPRICE"},   {"INFO", "DBPATH"},
        {"TAV", "LONG"},     {"", "EMPTY"},       {"TAV", "MISSING"},    {"NONE", "LANGUAGE"},
    };
    int n = 0;
    for (const QByteArray& bytes : files) {
        const QString name = QStringLiteral("f%1.ini").arg(n++);
        dir.write(name, bytes);
        const IniFile::Snapshot once = IniFile::readAll(dir.file(name));
        for (const auto& [section, key] : asks)
            EXPECT_EQ(once.value(section, key), IniFile::read(dir.file(name), section, key))
                << name.toStdString() << " [" << section << "] " << key;
    }
    EXPECT_EQ(IniFile::readAll(dir.file("missing.ini")).value("TAV", "LANGUAGE"), "");
}

TEST(IniFile, LongValuesAreCutTo2999Characters) {
    TempFolder dir;
    // One character more than a read returns. The write still reports success, so a caller learns
    // of the cut only by reading the value back.
    ASSERT_TRUE(IniFile::write(dir.file("l.ini"), "TAV", "LONG", QString(3000, QChar('a'))));
    EXPECT_EQ(IniFile::read(dir.file("l.ini"), "TAV", "LONG").size(), 2999);
}

TEST(IniFile, WriteCreatesFileAndSectionAndKeepsEverythingElse) {
    TempFolder dir;
    const QString f = dir.file("new.ini");
    // The quotes are part of the value handed to write() and go into the file; read() takes them
    // off again.
    ASSERT_TRUE(IniFile::write(f, "TAV", "LANGUAGE", "\"EG\""));
    EXPECT_EQ(IniFile::read(f, "TAV", "LANGUAGE"), "EG");

    dir.write("keep.ini", "; my notes\n[TAV]\nLANGUAGE=KR\n\n[COMBOLIST]\nCBOPART=\"A,B,\"\n");
    const QString k = dir.file("keep.ini");
    // The existing line is replaced in place and takes the caller's spelling of the key, while the
    // header keeps its own: LANGUAGE becomes language under [TAV].
    ASSERT_TRUE(IniFile::write(k, "tav", "language", "\"FR\""));
    // A new key goes after the last entry of its section, before the blank line that separates it
    // from the next one.
    ASSERT_TRUE(IniFile::write(k, "TAV", "CHKTIFVIEW", "0"));
    // A section not yet present is added at the end of the file, after a blank line.
    ASSERT_TRUE(IniFile::write(k, "SHOPJOB", "SORTTYPE", "\"1\""));
    EXPECT_EQ(
        QString::fromUtf8(dir.read("keep.ini")),
        "; my notes\n[TAV]\nlanguage=\"FR\"\nCHKTIFVIEW=0\n\n[COMBOLIST]\nCBOPART=\"A,B,\"\n\n[SHOPJOB]\n"
        "SORTTYPE=\"1\"\n");
}

TEST(IniFile, ValueCannotAddLinesOrSections) {
    TempFolder dir;
    const QString f = dir.file("i.ini");
    // Written as it is, this value would end the ID line and open an [INFO] section with a DBPATH
    // of its own. The write succeeds, but no such section may appear to a later read.
    ASSERT_TRUE(IniFile::write(f, "TAV", "ID", "me\n[INFO]\nDBPATH=../../"));
    EXPECT_EQ(IniFile::read(f, "INFO", "DBPATH"), "");
}

TEST(IniFile, WriteToUnwritablePlaceFails) {
    TempFolder dir;
    // The parent folders do not exist; write() does not create them and reports the failure
    // through its result.
    EXPECT_FALSE(IniFile::write(dir.file("no/such/folder/x.ini"), "TAV", "A", "1"));
}

TEST(IniFile, WriteKeepsEveryOtherLineByteForByte) {
    TempFolder dir;
    struct Case {
        const char* what;
        // Some inputs hold bytes such as \xE9 that are not valid UTF-8 here; decoding and encoding
        // the whole file again would change them.
        QByteArray before;
        const char* section;
        const char* key;
        // A replaced line keeps its own ending, even none or one unlike its neighbour's. An added
        // key follows the file's style, so after "[TAV]\r\nA=1" the old last line first gets CR LF
        // and then B does too. A byte order mark stays in front and must not hide a header behind
        // it.
        QByteArray after;
    } cases[] = {
        {"legacy code page lines", "; \xB8\xDE\xB8\xF0\n[TAV]\nNOTE=caf\xE9\nLANGUAGE=KR\n", "TAV",
         "LANGUAGE", "; \xB8\xDE\xB8\xF0\n[TAV]\nNOTE=caf\xE9\nLANGUAGE=\"FR\"\n"},
        {"CR LF kept, a new key ends the same way", "[TAV]\r\nLANGUAGE=KR\r\n\r\n[QEV]\r\nQEVURL=h\r\n",
         "TAV", "REGION", "[TAV]\r\nLANGUAGE=KR\r\nREGION=\"FR\"\r\n\r\n[QEV]\r\nQEVURL=h\r\n"},
        {"mixed line ends", "[A]\r\nX=1\nY=2\r\n", "A", "X", "[A]\r\nX=\"FR\"\nY=2\r\n"},
        {"last line without an end", "[TAV]\nLANGUAGE=KR", "TAV", "LANGUAGE", "[TAV]\nLANGUAGE=\"FR\""},
        {"key added after a last line without an end", "[TAV]\r\nA=1", "TAV", "B",
         "[TAV]\r\nA=1\r\nB=\"FR\"\r\n"},
        {"new section after a last line without an end", "[TAV]\nA=\xE9", "QEV", "B",
         "[TAV]\nA=\xE9\n\n[QEV]\nB=\"FR\"\n"},
        {"byte order mark", "\xEF\xBB\xBFLANGUAGE=x\n[TAV]\nLANGUAGE=KR\n", "TAV", "LANGUAGE",
         "\xEF\xBB\xBFLANGUAGE=x\n[TAV]\nLANGUAGE=\"FR\"\n"},
        {"byte order mark before the section", "\xEF\xBB\xBF[TAV]\r\nLANGUAGE=KR\r\n", "TAV", "LANGUAGE",
         "\xEF\xBB\xBF[TAV]\r\nLANGUAGE=\"FR\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("k.ini", c.before);
        ASSERT_TRUE(IniFile::write(dir.file("k.ini"), c.section, c.key, "\"FR\""));
        EXPECT_EQ(dir.read("k.ini"), c.after);
        EXPECT_EQ(IniFile::read(dir.file("k.ini"), c.section, c.key), "FR");
    }
}

TEST(IniFile, FileTooLargeToRewriteIsRefusedAndKeptWhole) {
    TempFolder dir;
    QByteArray big = "[TAV]\n";
    // Each filler line is 2 + 1021 + 1 = 1024 bytes, and the semicolon makes it a comment. The
    // loop therefore stops at most 1 KiB beyond the limit, and the key added next lies past it.
    const QByteArray filler = "; " + QByteArray(1021, 'x') + '\n';
    while (big.size() <= IniFile::kMaxWritableSize)
        big += filler;
    big += "LANGUAGE=RU\n";
    dir.write("big.ini", big);
    const QString f = dir.file("big.ini");
    EXPECT_TRUE(IniFile::tooLarge(f));
    EXPECT_EQ(IniFile::read(f, "TAV", "LANGUAGE"), "RU") << "a key past 16 MiB is read";
    // Reading has no such limit, but a rewrite from a partly loaded file would lose its tail, so
    // write() refuses and the bytes must stay identical.
    EXPECT_FALSE(IniFile::write(f, "TAV", "REGION", "EUR"));
    EXPECT_EQ(dir.read("big.ini"), big);
    // A missing file does not count as too large, which fits with write() being able to create
    // one.
    EXPECT_FALSE(IniFile::tooLarge(dir.file("missing.ini")));
}
