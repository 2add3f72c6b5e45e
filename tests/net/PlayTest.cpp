// Several users at a stand-in server, from login to logout.

#include "net/Servers.h"
#include "support/ChildProcess.h"

namespace net {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Red's doubled cannons mate.
const Texts SHORT_GAME{"1747", "0304", "4743", "0405", "7775", "0506", "7545"};

class PlayTest : public testing::TestWithParam<Protocol>
{
protected:
    void SetUp() override
    {
        LogIn(m_ann, "ann");
        LogIn(m_bob, "bob");
        // Ann logs in before bob and can learn of him only from a later message. Tests that
        // address the other player by name rely on both having arrived.
        AWAIT(m_ann.onlinePlayers.contains("bob") && m_bob.onlinePlayers.contains("ann"));
    }

    // Applies to each test of this class: a game that looks right still fails if anything was
    // logged on the way.
    void TearDown() override { EXPECT_THAT(m_log.Messages(), IsEmpty()); }

    /// What is to be expected of this test's server.
    template <class Value>
    Value Either(Value kestrion, Value chesscape) const
    {
        return GetParam() == Protocol::Kestrion ? kestrion : chesscape;
    }

    void LogIn(User& user, const wxString& name)
    {
        user.Connect(GetParam(), {LOOPBACK, m_server.Port()}, name);
        AWAIT(user.onlinePlayers.contains(name));
        EXPECT_FALSE(user.progressShown);
    }

    /// Through the list of tables, asked for until it shows who sits Red.
    static void JoinAnnsTable(User& user)
    {
        // Runs whenever the list opens and stays set after this function returns. An empty list is
        // checked before its first entry is read, and an empty choice joins nothing as long as ann
        // is not shown as Red.
        user.whileTablesOpen = [&user]() -> User::TablesChoice {
            const vynNetworkTableInfoList& tables = user.tableLists.back();
            if (tables.empty() || tables.front().redId != "ann")
                return {};
            return {vynTablesView::COMMAND_ID_JOIN, tables.front().id};
        };
        user.Site()->QueryForTables();
        AWAIT(user.Saw("join ann 1500 Red"));
    }

    void SeatBoth()
    {
        m_ann.Site()->OnLocalRequest_NEW();
        AWAIT(m_ann.Board("1"));
        m_ann.Table().OnJoinCommand_FromBoard(vynCOLOR_RED);
        AWAIT(m_ann.Saw("join ann 1500 Red"));

        // What the server has pushed to Bob so far comes before this message.
        m_ann.Player().SendPrivateMessage("bob", "come");
        AWAIT(!m_bob.chat.empty());

        // A fatal assertion leaves only the function in which it stands. This wrapper makes the
        // caller stop too, instead of going on with a player who has no table.
        ASSERT_NO_FATAL_FAILURE(JoinAnnsTable(m_bob));
        m_bob.Table().OnJoinCommand_FromBoard(vynCOLOR_BLACK);
        // Each user hears of the seat over a connection of their own, so one having seen it says
        // nothing about the other.
        AWAIT(m_ann.Saw("join bob 1500 Black") && m_bob.Saw("join bob 1500 Black"));
    }

    /// Continues the short game until it has so many moves.
    void PlayUpTo(std::size_t moveCount)
    {
        // Starts from the moves already on ann's board, so a call with 4 and a later one with 7
        // play plies 0 to 3 and then 4 to 6. Ann, as Red, has the even plies.
        for (std::size_t ply = m_ann.Board("1")->Moves().size(); ply < moveCount; ++ply) {
            const User& mover = ply % 2 == 0 ? m_ann : m_bob;
            const User& other = ply % 2 == 0 ? m_bob : m_ann;
            ASSERT_TRUE(mover.Board("1")->Play(SHORT_GAME[ply]));
            // The other player is the next to move and needs this move on the board first.
            AWAIT(other.Saw("move " + SHORT_GAME[ply]));
        }
    }

    bool BothSaw(const std::string& event) const { return m_ann.Saw(event) && m_bob.Saw(event); }

    support::LogCapture m_log;
    support::StandInServer m_server{GetParam()};
    User m_ann;
    User m_bob;
};

TEST_P(PlayTest, AGameIsPlayedToCheckmateBeforeALateWatcher)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(4));

    User carol;
    LogIn(carol, "carol");
    ASSERT_NO_FATAL_FAILURE(JoinAnnsTable(carol));
    // "0405" is the fourth move and the last one played before carol came, so seeing it means that
    // the earlier moves have reached her too.
    AWAIT(carol.Saw("past 0405") && BothSaw("join carol 1500 None"));
    EXPECT_EQ(carol.Table().GetPlayerRole("bob"), vynCOLOR_BLACK);

    ASSERT_NO_FATAL_FAILURE(PlayUpTo(SHORT_GAME.size()));
    const std::string end = Either("over red_win Checkmate", "over red_win");
    // Both began at 1500 and the win moves 16 points: bob falls to 1484 and ann rises to 1516.
    // Only Kestrion gives the reason for the end.
    AWAIT(BothSaw(end) && carol.Saw(end) && BothSaw("score bob 1484"));
    EXPECT_EQ(carol.Board("1")->Moves(), SHORT_GAME);
    EXPECT_EQ(m_ann.Player().GetScore(), 1516);
    EXPECT_EQ(m_bob.onlinePlayers.at("ann").score, 1516);

    m_bob.Table().OnPlayerInfoRequest_FromBoard("ann");
    AWAIT(m_bob.Saw("wall *INFO: ann 1516 W1 D0 L0"));

    carol.CloseTable("1");
    AWAIT(BothSaw("leave carol"));
}

TEST_P(PlayTest, TheHostChangesTheSettingsAndTheGuestStandsUp)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());

    m_ann.Table().OnOptionsCommand_FromBoard(false, {.nGame = 600, .nMove = 60, .nFree = 10});
    // Chesscape does not carry the time per move, so the 60 comes back as 0 there.
    AWAIT(BothSaw(Either("update Nonrated 600/60/10", "update Nonrated 600/0/10")));

    m_bob.Table().OnJoinCommand_FromBoard(vynCOLOR_NONE);
    AWAIT(!m_ann.Table().GetBlackPlayer() && !m_bob.Table().GetBlackPlayer());
    // Bob has given up the seat but not the table: he still has a role there, that of a watcher.
    EXPECT_EQ(m_ann.Table().GetPlayerRole("bob"), vynCOLOR_NONE);
}

TEST_P(PlayTest, ADrawIsOfferedAndAccepted)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(2));

    // Set before ann makes the offer, so that bob's answer is given while the question is still
    // open.
    m_bob.Board("1")->whileDrawQuestionOpen = [&] { m_bob.Table().OnDrawResponse_FromBoard(true); };
    m_ann.Table().OnDrawCommand_FromBoard();
    AWAIT(BothSaw(Either("over drawn Agreed", "over drawn")));
    EXPECT_TRUE(m_bob.Saw("draw question ann"));

    m_bob.Table().OnPlayerInfoRequest_FromBoard("ann");
    AWAIT(m_bob.Saw("wall *INFO: ann 1500 W0 D1 L0"));
}

TEST_P(PlayTest, APlayerResignsAndResetsWhereTheServerCan)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(2));

    m_ann.Table().OnResignCommand_FromBoard();
    AWAIT(BothSaw(Either("over black_win Resigned", "over black_win")));

    // Asks the site what its board offers, so the reset is tried only with a server that supports
    // it. It is checked on bob's board, because ann made the request.
    if ((m_ann.Site()->GetBoardFeatureFlags() & vynBOARD_FEATURE_RESET) != 0) {
        m_ann.Table().OnResetCommand_FromBoard();
        AWAIT(BothSaw("reset"));
        EXPECT_THAT(m_bob.Board("1")->Moves(), IsEmpty());
    }
}

TEST_P(PlayTest, ChatCarriesReservedCharactersAndChinese)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());
    const char* const typed = "100% a&b; 将军 %26";
    // Kestrion decodes what it has encoded exactly once, so a typed "%26" stays "%26". With
    // Chesscape the encoded text is what the others see: "%" shows as "%25", and the typed "%26"
    // therefore as "%2526".
    const std::string shown = Either(typed, "100%25 a%26b%3B 将军 %2526");

    m_ann.Table().OnMessage_FromBoard(wxString::FromUTF8(typed));
    AWAIT(m_bob.Saw("wall ann: " + shown));

    m_bob.Player().SendPrivateMessage("ann", wxString::FromUTF8(typed));
    AWAIT(!m_ann.chat.empty());
    EXPECT_THAT(m_ann.chat, ElementsAre("open Private Chat (bob)", "bob: " + shown));
}

TEST_P(PlayTest, InvitationsAndInformationComeInBoxesUntilThereIsATable)
{
    m_ann.Site()->OnLocalRequest_NEW();
    AWAIT(m_ann.Board("1"));
    m_ann.Site()->OnPlayersUIEvent(vynPlayersView::EVENT_TYPE_INVITE, "bob");
    AWAIT(!m_bob.messages.empty());
    m_bob.Site()->OnPlayersUIEvent(vynPlayersView::EVENT_TYPE_INFO, "ann");
    // Bob has no table yet, so both the invitation and the information come to him in boxes.
    AWAIT(m_bob.messages.size() == 2);

    const std::string infoCaption = Either("Information of Player", "Player Information");
    EXPECT_THAT(m_bob.messages,
                ElementsAre("Invitation from Player: *INVITE from [ann (1500)] to Table [1]",
                            infoCaption + ": *INFO: ann 1500 W0 D0 L0"));

    m_bob.Site()->OnLocalRequest_NEW();
    AWAIT(m_bob.Board("2"));
    // Ann has a table by now, so bob's invitation appears on its wall and her list of boxes stays
    // empty.
    m_bob.Table("2").OnPlayerInviteRequest_FromBoard("ann");
    AWAIT(m_ann.Saw("wall *INVITE from [bob (1500)] to Table [2]"));
    EXPECT_THAT(m_ann.messages, IsEmpty());
}

TEST_P(PlayTest, DisconnectingLeavesTheTableAndThenLogsOut)
{
    ASSERT_NO_FATAL_FAILURE(SeatBoth());

    m_bob.CloseAllTables();
    m_bob.Site()->Disconnect();
    // Ann losing sight of bob shows that the server has dealt with his logout, so its record of
    // his requests is complete when it is read.
    AWAIT(!m_bob.Site() && !m_ann.onlinePlayers.contains("bob"));

    const Texts requests = m_server.RequestsOf("bob");
    // Only the last two requests matter here: the table must be left before the logout. Either
    // needs its type spelled out because none can be deduced from braced lists.
    EXPECT_EQ(
        Texts(requests.end() - 2, requests.end()),
        Either<Texts>({"op=LEAVE&pid=bob&tid=1", "op=LOGOUT&pid=bob"}, {"closeTable?", "logout?"}));
    EXPECT_THAT(m_ann.Board("1")->events, Contains("leave bob"));
    EXPECT_THAT(m_bob.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Servers, PlayTest, BOTH_PROTOCOLS, ProtocolName);

TEST(StandInProgram, PrintsThePortOnWhichItServes)
{
    const support::ChildProcess server({STAND_IN_PROGRAM, "chesscape"});
    User user;
    // The program's first line of output must be the bare port number, which is converted here.
    // The name with "#" has to come back unchanged, since the wait looks for exactly that key.
    user.Connect(Protocol::Chesscape, {LOOPBACK, std::stoi(server.ReadLine())}, "Guest#7");
    AWAIT(user.onlinePlayers.contains("Guest#7"));
}

} // namespace
} // namespace net
