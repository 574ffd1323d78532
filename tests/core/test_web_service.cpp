#include "CoreFixture.h"
#include "NetSupport.h"
#include "core/WebService.h"

#include <gtest/gtest.h>

using core::AppState;

namespace {

struct WebFixture {
    testsupport::TempFolder dir;
    nettest::Webcat service{dir.path()};
    AppState s;
    WebFixture() { s.g_QevUrl = service.base(); }
};

} // namespace

TEST(WebService, LoginResultsAndLogout) {
    WebFixture f;
    ASSERT_TRUE(f.service.ok()) << f.service.error().toStdString();
    EXPECT_EQ(core::QevLogin(f.s, "  demo ", "Demo").results, QStringList{"9"})
        << "sent trimmed, in capitals";
    EXPECT_EQ(core::QevLogin(f.s, "NOBODY", "x").results, QStringList{"1"});
    EXPECT_EQ(core::QevLogin(f.s, "DEMO", "wrong").results, QStringList{"2"});
    const auto out = core::QevLogout(f.s, "DEMO");
    EXPECT_TRUE(out.reached);
}

TEST(WebService, PartPhotoSetIsRebuiltAtEachLogin) {
    WebFixture f;
    ASSERT_TRUE(f.service.ok());
    f.s.partPhotoSet.insert("STALE");
    ASSERT_TRUE(core::LoadPartPhotoSet(f.s));
    EXPECT_FALSE(f.s.partPhotoSet.contains("STALE"));
    EXPECT_FALSE(f.s.partPhotoSet.isEmpty());
}

TEST(WebService, UnreachableOrUnconfiguredServerIsAFailureWithAReason) {
    AppState s;
    auto none = core::QevLogin(s, "DEMO", "DEMO");
    EXPECT_FALSE(none.reached);
    EXPECT_TRUE(none.error.contains("QEVURL"));
    s.g_QevUrl = QString("127.0.0.1:%1").arg(nettest::closedPort());
    auto closed = core::QevLogin(s, "DEMO", "SECRETPW");
    EXPECT_FALSE(closed.reached);
    EXPECT_FALSE(closed.error.isEmpty());
    EXPECT_FALSE(closed.error.contains("SECRETPW"));
    s.partPhotoSet.insert("KEPT");
    EXPECT_FALSE(core::LoadPartPhotoSet(s));
    EXPECT_TRUE(s.partPhotoSet.contains("KEPT")) << "a failed request is no empty answer";
}

TEST(WebService, ASearchKeepsTheColumnsAskedForAndFailsAboveItsRowLimit) {
    // rows of two columns and a crowd of others
    auto answer = [](int rows, int crowd) {
        QByteArray xml = "<r><s><result>9</result><vocnt>1</vocnt>";
        for (int i = 0; i < rows; ++i) {
            xml += "<vo><PIPTNO>P" + QByteArray::number(i) + "</PIPTNO><PIILPG>1</PIILPG>";
            for (int c = 0; c < crowd; ++c)
                xml += "<C" + QByteArray::number(c) + ">x</C" + QByteArray::number(c) + ">";
            xml += "</vo>";
        }
        return xml + "</s></r>";
    };
    const struct {
        int rows, limit;
        bool ok;
    } cases[] = {{3, 3, true}, {4, 3, false}, {core::kWebRowLimit + 1, core::kWebRowLimit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        nettest::RawPeer peer(
            [&](const QByteArray&) { return nettest::RawPeer::answer(200, answer(c.rows, 50)); });
        AppState s;
        s.g_QevUrl = peer.base();
        const core::WebReply r = core::WebSearch(s, "SELECT 1", QString(), {{"PIPTNO"}, c.limit});
        EXPECT_TRUE(r.reached);
        EXPECT_EQ(r.tooManyRows, !c.ok);
        EXPECT_EQ(r.error.isEmpty(), c.ok);
        ASSERT_EQ(r.rows.size(), c.ok ? c.rows : 0);
        for (const auto& row : r.rows)
            EXPECT_EQ(row.keys(), QStringList{"PIPTNO"});
        if (c.ok) {
            EXPECT_EQ(r.rows.last().value("PIPTNO"), QString("P%1").arg(c.rows - 1));
        }
    }
    // the part-photo set is kept as it was when the answer holds too many rows
    nettest::RawPeer peer([&](const QByteArray&) {
        return nettest::RawPeer::answer(200, answer(core::kPartPhotoSetLimit + 1, 0));
    });
    AppState s;
    s.g_QevUrl = peer.base();
    s.partPhotoSet.insert("KEPT");
    QString why;
    EXPECT_FALSE(core::LoadPartPhotoSet(s, &why));
    EXPECT_TRUE(why.contains(QString::number(core::kPartPhotoSetLimit))) << why.toStdString();
    EXPECT_EQ(s.partPhotoSet, QSet<QString>{"KEPT"});
}

TEST(WebService, CharsetsByLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "euc-kr"},    {"EG", "iso-8859-1"}, {"SP", "iso-8859-1"},
        {"JP", "Shift_JIS"}, {"CH", "GB2312"},     {"RU", "KOI8-I"},
        {"XX", ""}};
    for (const auto& [lang, charset] : cases)
        EXPECT_EQ(core::CharsetForLanguage(lang), charset) << lang;
}
