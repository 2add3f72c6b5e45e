// The remote sites and the site manager, with a connection that only records.

#include "core/play/RecordingConnection.h"
#include "core/play/vynResponse.h"
#include "core/site/vynSiteManager.h"
#include "support/EventPump.h"
#include "support/FakeShell.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using support::FakeShell;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// An empty id leaves that side of the record without a player. Both scores are fixed: Red's reads
// as a number and Black's does not, so the score shown for a Black player has to come from
// elsewhere. A test below expects 1500 for "me" as Black.
vynNetworkTableInfo TableRecord(const wxString& id, const wxString& red, const wxString& black)
{
    vynNetworkTableInfo record(id);
    record.redId = red;
    record.redScore = "1610";
    record.blackId = black;
    record.blackScore = "none";
    return record;
}

class RemoteSite : public testing::Test
{
protected:
    // The recording connection replaces the site's own before anything connects, so what the site
    // sends lands in m_sent instead of going to the host named here. The shell's result is
    // dereferenced unchecked, so the type must be one that it can make.
    vynSite& Create(vynSiteType type = vynSITE_TYPE_REMOTE)
    {
        vynSite& site = *m_shell.CreateSite(type, {"games.example", 80}, "me", "secret");
        site.GetLocalPlayer()->ResetConnection();
        site.GetLocalPlayer()->SetConnection(std::make_unique<RecordingConnection>(m_sent));
        return site;
    }

    // Clearing the list drops the start and login texts, so a test compares only what its own
    // steps send. No login response is fed in; a test that needs one must pass it to the site
    // itself.
    vynSite& Connect(vynSiteType type = vynSITE_TYPE_REMOTE)
    {
        vynSite& site = Create(type);
        site.Connect();
        m_sent.clear();
        return site;
    }

    // Plays the report that the connection has ended. The site is not gone when that call returns,
    // so events are pumped until the shell has none. A site must exist beforehand, and a failed
    // wait ends this helper but not the test that called it.
    void EndConnection()
    {
        m_shell.Site()->OnShutdownReadyFromLocalPlayer();
        ASSERT_TRUE(support::WaitUntil([this] { return m_shell.Site() == nullptr; }));
    }

    // Declared before the shell, and so destroyed after it: a site that is still alive at the end
    // of a test can record into this list while the shell goes down.
    std::vector<std::string> m_sent;
    support::LogCapture m_log;
    FakeShell m_shell;
};

TEST_F(RemoteSite, LogsInListsTablesAndLogsOutOnce)
{
    m_shell.options[vynOPTION_SHOW_TABLES] = "1";
    vynSite& site = Create();
    EXPECT_EQ(site.GetName(), "games.example:80");
    EXPECT_EQ(site.GetCurrentActionFlags(), 0x01U);

    site.Connect();
    // The repeated call must add nothing: the list below holds one "start" and one LOGIN.
    site.Connect();
    EXPECT_TRUE(m_shell.progressShown);
    site.OnResponse_LOGIN({vynREQUEST_LOGIN, vynRC_OK});
    EXPECT_FALSE(m_shell.progressShown);
    // 0x1E is binary 11110: the login has cleared bit 0, the sole one set before connecting, and
    // set bits 1 to 4.
    EXPECT_EQ(site.GetCurrentActionFlags(), 0x1EU);

    site.OnLocalRequest_NEW();
    site.Disconnect();
    // Closing the manager after Disconnect() must not send a second LOGOUT.
    vynSiteManager::GetInstance()->Close();
    EXPECT_THAT(m_sent,
                ElementsAre("start", "op=LOGIN&password=secret&pid=me&version=Vynmarch-1.0.0",
                            "op=LIST&pid=me", "op=NEW&itimes=1200/240/20&pid=me",
                            "op=LOGOUT&pid=me"));
}

TEST_F(RemoteSite, AFailedLoginShowsTheReasonEvenFromTheByteBuffer)
{
    vynResponse failure(vynREQUEST_LOGIN, vynRC_CLOSED);
    // The 8 bytes are the letters without a terminating zero, so the message must take its end
    // from the buffer's length.
    failure.data.AppendData("No route", 8);
    // Runs while the message is open, so the site is deleted beneath its own login handler, which
    // must not touch its members afterwards.
    m_shell.whileMessageOpen = [this] { EndConnection(); };
    Connect().OnResponse_LOGIN(failure);
    EXPECT_THAT(m_shell.messages, ElementsAre("Login failure: The response's code for [LOGIN] is "
                                              "ERROR [CLOSED: No route]."));
}

TEST_F(RemoteSite, SeatsThePlayersOfARecordInOneWindow)
{
    vynSite& site = Connect();
    site.OnPlayerLoggedIn("online", 1400, vynPLAYER_STATUS_UNKNOWN);
    // A repeated login replaces the score: the join below shows 1700, although the join itself
    // carries no score.
    site.OnPlayerLoggedIn("online", 1700, vynPLAYER_STATUS_UNKNOWN);
    site.JoinLocalPlayerToTable(TableRecord("7", "red", ""));
    // The same id again must reuse the open window. Red is seated already and is not announced
    // twice; only "me" moves, from no colour to Black.
    site.JoinLocalPlayerToTable(TableRecord("7", "red", "me"));
    site.OnPlayerJoined("7", "online", vynSCORE_UNKNOWN, vynCOLOR_NONE);
    site.OnPlayerJoined("7", "stranger", vynSCORE_UNKNOWN, vynCOLOR_NONE);
    // No window is open for table 8, so this join must neither open one nor make the player known.
    site.OnPlayerJoined("8", "lost", 1, vynCOLOR_RED);

    EXPECT_EQ(m_shell.WindowCount(), 1U);
    EXPECT_THAT(m_shell.Board("7")->events,
                ElementsAre("join me 1500 None", "join red 1610 Red", "join me 1500 Black",
                            "join online 1700 None", "join stranger 0 None"));
    EXPECT_EQ(site.FindPlayer("lost"), nullptr);
}

TEST_F(RemoteSite, AListOfTablesShowsWhoIsPlayingAndTakesTheUsersChoice)
{
    vynSite& site = Connect();
    site.OnPlayerLoggedIn("idle", 1, vynPLAYER_STATUS_PLAYING);
    site.OnPlayerLoggedIn("busy", 2, vynPLAYER_STATUS_OPEN);
    site.OnPlayerLoggedIn("gone", 3, vynPLAYER_STATUS_OPEN);
    site.OnPlayerLoggedOut("gone");
    // A score that arrives after the logout must not bring the player back.
    site.UpdateScoreOfOnlinePlayer("gone", 4);
    EXPECT_EQ(site.GetScoreOfOnlinePlayer("gone"), vynSCORE_UNKNOWN);

    for (const int command : {6000, 6001, 6002, 5101}) {
        // The shell calls this while the dialog is open, within the OnListOfTablesReceived() call
        // below, so the captured loop variable is still alive. The list passed from inside must go
        // to the open dialog instead of opening another.
        m_shell.whileTablesOpen = [&] {
            site.OnListOfTablesReceived({TableRecord("007", "", "busy")});
            return FakeShell::TablesChoice{command, "007"};
        };
        site.OnListOfTablesReceived({});
    }

    EXPECT_EQ(m_shell.tableLists.size(), 4U) << "a second dialog was stacked on an open one";
    // Four commands leave three requests, in the order of the loop, so one of the choices sends
    // nothing.
    EXPECT_THAT(m_sent, ElementsAre("op=JOIN&color=None&joined=0&pid=me&tid=007",
                                    "op=NEW&itimes=1200/240/20&pid=me", "op=LIST&pid=me"));
    // Both statuses differ from those given at login: "busy" sits at table 007 and counts as
    // playing, while "idle" is in no record and counts as open.
    EXPECT_THAT(m_shell.onlinePlayers,
                ElementsAre(Pair("busy", FakeShell::ListedPlayer{2, vynPLAYER_STATUS_PLAYING}),
                            Pair("idle", FakeShell::ListedPlayer{1, vynPLAYER_STATUS_OPEN})));
}

TEST_F(RemoteSite, CanBeDeletedUnderItsTablesDialog)
{
    // The site is gone when the dialog returns its choice, so the choice must be dropped: the
    // texts below hold no NEW.
    m_shell.whileTablesOpen = [this] {
        EndConnection();
        return FakeShell::TablesChoice{vynTablesView::COMMAND_ID_NEW};
    };
    Connect().OnListOfTablesReceived({});
    EXPECT_THAT(m_sent, ElementsAre("op=SHUTDOWN", "join"));
}

TEST_F(RemoteSite, ShutsDownOnceWithItsTablesAndItsChat)
{
    vynSite& site = Connect();
    site.JoinLocalPlayerToTable(TableRecord("7", "me", ""));
    site.JoinLocalPlayerToTable(TableRecord("8", "", ""));
    site.OnPlayersUIEvent(vynPlayersView::EVENT_TYPE_MSG, "first");
    site.GetLocalPlayer()->OnPrivateMessageReceived("second", "hello");

    site.OnShutdownReadyFromLocalPlayer();
    EXPECT_EQ(m_shell.WindowCount(), 0U);
    // The site still exists here, because its deletion waits for the event loop, but it is
    // shutting down. None of these four calls may send a request, open a window or add to the
    // chat.
    site.Connect();
    site.OnLocalRequest_JOIN("7");
    site.JoinLocalPlayerToTable(TableRecord("9", "", ""));
    site.OnPlayersUIEvent(vynPlayersView::EVENT_TYPE_INFO, "first");
    // Reports the end a second time, yet SHUTDOWN may appear only once.
    EndConnection();

    EXPECT_THAT(m_sent, ElementsAre("op=LEAVE&pid=me&tid=7", "op=LEAVE&pid=me&tid=8", "op=SHUTDOWN",
                                    "join"));
    // Both partners share one chat, opened for the first of them and destroyed once.
    EXPECT_THAT(m_shell.chat,
                ElementsAre("open Private Chat (first)", "second: hello", "destroyed"));
}

TEST_F(RemoteSite, ChesscapeAllowsOneTableAtATime)
{
    vynSite& site = Connect(vynSITE_TYPE_CHESSCAPE);
    EXPECT_EQ(site.GetBoardFeatureFlags(), 0xFFFFFFFEU);
    site.JoinLocalPlayerToTable(TableRecord("7", "", "me"));
    // 0x06 is binary 00110: bits 3 and 4 are missing while the user plays, and the two requests
    // below are refused with a log entry.
    EXPECT_EQ(site.GetCurrentActionFlags(), 0x06U);
    site.OnLocalRequest_JOIN("8");
    site.OnLocalRequest_NEW();
    EXPECT_THAT(m_sent, IsEmpty());
    EXPECT_THAT(
        m_log.Messages(),
        ElementsAre("Action not allowed: Cannot join a Table while playing at another.",
                    "Action not allowed: Cannot create a new Table while playing at another."));

    // Without a colour the user only watches, so the full flags return. A new table is then
    // allowed, but the old one must be left first.
    site.OnPlayerJoined("7", "me", 0, vynCOLOR_NONE);
    EXPECT_EQ(site.GetCurrentActionFlags(), 0x1EU);
    site.OnLocalRequest_NEW();
    EXPECT_THAT(m_sent, ElementsAre("op=LEAVE&pid=me&tid=7", "op=NEW&itimes=1200/240/20&pid=me"));
}

TEST_F(RemoteSite, TheManagerKnowsASiteByExactHostAndPort)
{
    vynSite& site = Create();
    vynSiteManager& manager = *vynSiteManager::GetInstance();
    EXPECT_EQ(manager.FindSite({"games.example", 80}), &site);
    EXPECT_EQ(manager.FindSite({"games.example", 81}), nullptr);
    EXPECT_EQ(manager.FindSite({"Games.example", 80}), nullptr);

    // An unsupported type gives null and a log entry, and leaves the number of sites at 1.
    EXPECT_EQ(manager.CreateSite(vynSiteType(9), {}, "me", ""), nullptr);
    EXPECT_THAT(m_log.Messages(), ElementsAre("CreateSite: Unsupported Site-Type [9]."));
    EXPECT_EQ(manager.GetNumberOfSites(), 1);
}

TEST_F(RemoteSite, TheManagerKeepsOneLocalSiteAndForgetsItWhenDeleted)
{
    vynSiteManager& manager = *vynSiteManager::GetInstance();
    manager.SetContext(m_shell.Context());
    manager.CreateLocalSite();
    // The second call must keep the existing site, not add another.
    manager.CreateLocalSite();
    ASSERT_EQ(manager.GetNumberOfSites(), 1);

    manager.DeleteSite(manager.GetLocalSite());
    EXPECT_EQ(manager.GetLocalSite(), nullptr);
    EXPECT_EQ(manager.GetNumberOfSites(), 0);
}

} // namespace
