/*
 * Saves, checks and changes the one local account kept in Usr.mdb. startUp prepares the state from
 * an application folder, SaveLocalUser creates the account or updates it when given the current
 * password, and CheckLocalUser reports how a login attempt ends. The results depend on what
 * earlier calls stored, so the order of the calls within a test matters.
 */
#include "CoreFixture.h"
#include "core/LocalAccounts.h"

#include <gtest/gtest.h>

using core::AppState;
using core::SaveUserResult;
using testsupport::AppFolder;

namespace {

core::LocalUser user(const QString& id) {
    core::LocalUser u;
    u.id = id;
    u.dealer = "Main St Motors";
    u.email = "parts@example.test";
    return u;
}

} // namespace

TEST(LocalAccounts, LogInResultsAndHashedPassword) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    // With no account stored, even an empty id and password are answered with NoAccount.
    EXPECT_EQ(core::CheckLocalUser(s, "", ""), core::NoAccount);
    // The apostrophes in id and password would end a quoted SQL text, so they show that both are
    // handled as values. The current password may be empty because there is no account yet to
    // compare it with.
    ASSERT_EQ(core::SaveLocalUser(s, user("O'NEIL"), "PA'SS", ""), SaveUserResult::Created);
    EXPECT_EQ(core::CheckLocalUser(s, "O'NEIL", "PA'SS"), core::Accepted);
    EXPECT_EQ(core::CheckLocalUser(s, "o'neil", "PA'SS"), core::Accepted) << "ids compare without case";
    EXPECT_EQ(core::CheckLocalUser(s, "O'NEIL", "pa'ss"), core::WrongPassword);
    EXPECT_EQ(core::CheckLocalUser(s, "O'NEIL", "' OR '1'='1"), core::WrongPassword);
    EXPECT_EQ(core::CheckLocalUser(s, "' OR '1'='1", "PA'SS"), core::UnknownId);

    // The file is opened separately to see what was really written, not what the core functions
    // report.
    auto db = platform::Database::open(app.file("Usr.mdb"));
    const QString stored = db->scalar("SELECT RGPSWD FROM MDBREGPF").toString();
    EXPECT_FALSE(stored.contains("PA'SS"));
    EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
    EXPECT_EQ(db->scalar("SELECT RGFXNO || RGLGCD FROM MDBREGPF").toString(), "");
}

TEST(LocalAccounts, AccountChangesOnlyWithItsCurrentPassword) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    ASSERT_EQ(core::SaveLocalUser(s, user("DEALER"), "OLD", ""), SaveUserResult::Created);
    // The id differs as well, so that the later checks can show that an update takes the new email
    // but keeps DEALER.
    auto changed = user("OTHER");
    changed.email = "new@example.test";
    EXPECT_EQ(core::SaveLocalUser(s, changed, "NEW", "WRONG"), SaveUserResult::CurrentPasswordWrong);
    EXPECT_EQ(core::SaveLocalUser(s, changed, "NEW", ""), SaveUserResult::CurrentPasswordWrong);
    EXPECT_EQ(core::CheckLocalUser(s, "DEALER", "OLD"), core::Accepted)
        << "a refused change changed something";
    // A refusal must leave the whole row alone: the old password still works above, and the old
    // email is still stored here.
    EXPECT_EQ(core::LoadLocalUser(s)->email, "parts@example.test");

    EXPECT_EQ(core::SaveLocalUser(s, changed, "NEW", "OLD"), SaveUserResult::Updated);
    EXPECT_EQ(core::CheckLocalUser(s, "DEALER", "NEW"), core::Accepted)
        << "the id of an account never changes";
    EXPECT_EQ(core::CheckLocalUser(s, "DEALER", "OLD"), core::WrongPassword);
    const auto loaded = core::LoadLocalUser(s);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, "DEALER");
    EXPECT_EQ(loaded->email, "new@example.test");
    EXPECT_EQ(loaded->dealer, "Main St Motors");

    changed.email = "third@example.test";
    EXPECT_EQ(core::SaveLocalUser(s, changed, "", "NEW"), SaveUserResult::Updated);
    EXPECT_EQ(core::CheckLocalUser(s, "DEALER", "NEW"), core::Accepted)
        << "no new password keeps the old one";
}
