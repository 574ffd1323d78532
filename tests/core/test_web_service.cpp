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

TEST(WebService, CharsetsByLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "euc-kr"},    {"EG", "iso-8859-1"}, {"SP", "iso-8859-1"},
        {"JP", "Shift_JIS"}, {"CH", "GB2312"},     {"RU", "KOI8-I"},
        {"XX", ""}};
    for (const auto& [lang, charset] : cases)
        EXPECT_EQ(core::CharsetForLanguage(lang), charset) << lang;
}
