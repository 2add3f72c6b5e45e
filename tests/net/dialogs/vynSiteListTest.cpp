/*
 * Checks where login data ends up: passwords in a real keyring, the rest in the configuration,
 * with a password entry in the configuration as the older place to move away from. Tests save with
 * one list and read back with a fresh one, as a restarted program would. The keyring is absent
 * until a test starts it, and can then be locked or made to hang. A password must not be lost in
 * any of these states.
 */
#include "net/dialogs/vynSiteList.h"

#include "Keyring.h"
#include "support/MemoryConfig.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto KESTRION = vynSiteList::CHOICE_KESTRION;
constexpr auto CHESSCAPE = vynSiteList::CHOICE_CHESSCAPE;
constexpr char OLD_PASSWORD_KEY[] = "/Sites/Vynmarch/password";

class SiteList : public testing::Test
{
protected:
    /// What the program would find when started again.
    SiteInfo AfterRestart(vynSiteList::Choice choice)
    {
        // Loading can also write: with a working keyring it moves an old password out of the
        // configuration.
        vynSiteList restarted;
        restarted.Load(config);
        return restarted[choice];
    }

    // Comes first because its constructor sets the bus address in the environment, which must
    // happen before a list looks for a keyring.
    Keyring keyring;
    support::MemoryConfig config;
    vynSiteList sites;
};

TEST_F(SiteList, PasswordsGoToTheKeyringAndTheRestToTheConfiguration)
{
    ASSERT_TRUE(keyring.Start());
    const wxString secret = wxString::FromUTF8("s3cret \u8c61\u68cb");
    sites.SetServer(CHESSCAPE, "localhost", "4000");
    // Configuration classes of wxWidgets can expand environment variables on reading; "$HOME" must
    // come back as typed.
    sites.SetAccount(CHESSCAPE, "$HOME", secret);
    sites.SetAccount(KESTRION, "ann", "s3cret-too");
    sites.Save(config);

    const SiteInfo chesscape = AfterRestart(CHESSCAPE);
    EXPECT_EQ(chesscape.host, "localhost");
    EXPECT_EQ(chesscape.port, "4000");
    EXPECT_EQ(chesscape.user, "$HOME");
    EXPECT_EQ(chesscape.password, secret);
    EXPECT_EQ(AfterRestart(KESTRION).password, "s3cret-too");
    EXPECT_EQ(config.Read("/Sites/Chesscape/serverPort"), "4000");
    // Both passwords contain "s3cret", so one search covers the two.
    EXPECT_THAT(config.Text(), Not(HasSubstr("s3cret")));
}

TEST_F(SiteList, AStoredPasswordChangesOnlyWhenTheUserChangesIt)
{
    ASSERT_TRUE(keyring.Start());
    sites.SetAccount(CHESSCAPE, "bob", "kept");
    sites.Save(config);

    // Knows nothing of the password stored for Chesscape, and saving must not erase it for that
    // reason. An empty password set for Kestrion, however, does replace the stored one.
    vynSiteList neverLoaded;
    for (const char* password : {"first", "second", ""}) {
        neverLoaded.SetAccount(KESTRION, "ann", password);
        neverLoaded.Save(config);
        EXPECT_EQ(AfterRestart(KESTRION).password, password);
    }
    EXPECT_EQ(AfterRestart(CHESSCAPE).password, "kept");
}

// Three restarts: without a keyring the entry is read and stays, with one it is moved, and the
// last reads it from the keyring alone.
TEST_F(SiteList, AnOldPasswordLeavesTheFileOnlyOnceTheKeyringHasIt)
{
    config.Write(OLD_PASSWORD_KEY, "old$HOME");
    EXPECT_EQ(AfterRestart(KESTRION).password, "old$HOME");
    EXPECT_TRUE(config.HasEntry(OLD_PASSWORD_KEY));

    ASSERT_TRUE(keyring.Start());
    EXPECT_EQ(AfterRestart(KESTRION).password, "old$HOME");
    EXPECT_FALSE(config.HasEntry(OLD_PASSWORD_KEY));
    EXPECT_EQ(AfterRestart(KESTRION).password, "old$HOME");
}

// The keyring answers but cannot store anything, so the entry must stay or the password would be
// lost.
TEST_F(SiteList, ALockedKeyringHasNotTakenThePassword)
{
    ASSERT_TRUE(keyring.Start());
    ASSERT_TRUE(Keyring::Lock());
    config.Write(OLD_PASSWORD_KEY, "old");

    EXPECT_EQ(AfterRestart(KESTRION).password, "old");
    EXPECT_TRUE(config.HasEntry(OLD_PASSWORD_KEY));
}

TEST_F(SiteList, WithoutAKeyringAPasswordLastsForTheRun)
{
    config.Write(OLD_PASSWORD_KEY, "old");
    sites.SetAccount(KESTRION, "ann", "s3cret");
    sites.Save(config);
    // Loading again must not put the "old" of the configuration in place of the password set
    // during this run.
    sites.Load(config);

    EXPECT_EQ(sites[KESTRION].password, "s3cret");
    EXPECT_THAT(config.Text(), Not(HasSubstr("s3cret")));
}

TEST_F(SiteList, AKeyringThatHangsIsGivenUpForTheRun)
{
    ASSERT_TRUE(keyring.Start());
    keyring.Hang();
    config.Write(OLD_PASSWORD_KEY, "old");
    sites.Load(config);
    // The keyring works again before Save, yet the list has given it up, so the entry stays in the
    // configuration.
    keyring.Recover();
    sites.Save(config);

    EXPECT_EQ(sites[KESTRION].password, "old");
    EXPECT_TRUE(config.HasEntry(OLD_PASSWORD_KEY));
}

// Digits are read up to the first other character, so "80x" gives 80 but "x80" nothing. 4294967376
// is 2^32 + 80 and would pass as 80 if cut to 32 bits.
TEST(Port, IsANumberFrom1To65535)
{
    EXPECT_EQ(vynParsePort("1"), 1);
    EXPECT_EQ(vynParsePort("65535"), 65535);
    EXPECT_EQ(vynParsePort("80x"), 80);
    for (const char* text : {"", "0", "-80", "x80", "65536", "4294967376"})
        EXPECT_EQ(vynParsePort(text), std::nullopt) << text;
}

} // namespace
