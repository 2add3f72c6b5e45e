/*
 * Tests how a table passes on what happens between its board, its players and the server. The
 * tests call the table from one side, through the methods for the board or for the network, and
 * compare what comes out on the other. Requests of the user m_me end up as text in m_sent, while
 * the fake board notes in its events what the table told it. m_other plays the remote opponent and
 * has no connection here.
 */
#include "core/play/vynTable.h"

#include "core/game/vynReferee.h"
#include "core/play/RecordingConnection.h"
#include "core/play/vynLocalPlayer.h"
#include "support/FakeBoard.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Table : public testing::Test
{
protected:
    Table()
    {
        m_table->SetBoard(&m_board);
        m_me.SetConnection(std::make_unique<RecordingConnection>(m_sent));
    }
    // Players hold on to the table they joined, and the table refers to them and to the board.
    // Closing cuts these ties while all of them still exist, and has to work on a table that a
    // test has closed already.
    ~Table() override { m_table->OnClose_FromSystem(); }

    // Empties the record as well, so the next comparison sees only newer requests.
    std::vector<std::string> TakeSent() { return std::exchange(m_sent, {}); }

    // Makes ten calls, one for each kind of action, so that tests can compare what gets through
    // for a player, a watcher and somebody who has left.
    void DoEverythingOnTheBoard()
    {
        m_board.Play("1747", {.nGame = 1187});
        m_table->OnOptionsCommand_FromBoard(true, {600, 60, 5});
        m_table->OnDrawCommand_FromBoard();
        m_table->OnDrawResponse_FromBoard(false);
        m_table->OnResignCommand_FromBoard();
        m_table->OnResetCommand_FromBoard();
        m_table->OnJoinCommand_FromBoard(vynCOLOR_BLACK);
        m_table->OnMessage_FromBoard("a&b");
        m_table->OnPlayerInfoRequest_FromBoard("other");
        m_table->OnPlayerInviteRequest_FromBoard("other");
    }

    support::LogCapture m_log;
    // Declared before m_me, whose connection keeps a reference to it, because members are
    // destroyed in reverse order.
    std::vector<std::string> m_sent;
    std::shared_ptr<vynTable> m_table =
        std::make_shared<vynTable>(nullptr, "7", std::make_shared<vynReferee>());
    support::FakeBoard m_board{*m_table};
    vynLocalPlayer m_me{"me"};
    vynPlayer m_other{"other", vynPLAYER_TYPE_REMOTE, 1600};
};

TEST_F(Table, GivesEachSeatToOnePlayerAndEachPlayerOneSeat)
{
    EXPECT_EQ(m_me.JoinTableAs(m_table, vynCOLOR_RED), vynRC_OK);
    // Asking again for the seat one already has is an error too.
    EXPECT_EQ(m_me.JoinTableAs(m_table, vynCOLOR_RED), vynRC_ERR);
    EXPECT_EQ(m_other.JoinTableAs(m_table, vynCOLOR_RED), vynRC_ERR);
    EXPECT_EQ(m_other.JoinTableAs(m_table, vynCOLOR_UNKNOWN), vynRC_ERR);
    EXPECT_EQ(m_other.JoinTableAs(nullptr, vynCOLOR_NONE), vynRC_ERR);
    // None of the failed attempts may leave the player half joined.
    EXPECT_EQ(m_other.GetFrontTable(), nullptr);
    EXPECT_EQ(m_table->GetPlayerRole("other"), vynCOLOR_UNKNOWN);

    // Changing seats needs no leaving in between: the old seat is freed by the same call.
    m_me.JoinTableAs(m_table, vynCOLOR_BLACK);
    EXPECT_EQ(m_table->GetRedPlayer(), nullptr);
    EXPECT_EQ(m_table->GetPlayerRole("me"), vynCOLOR_BLACK);
    EXPECT_FALSE(m_table->HasPlayer("ME"));

    m_me.JoinTableAs(m_table, vynCOLOR_NONE);
    EXPECT_EQ(m_table->GetBlackPlayer(), nullptr);
    // Only joins that succeeded reach the board.
    EXPECT_THAT(m_board.events,
                ElementsAre("join me 1500 Red", "join me 1500 Black", "join me 1500 None"));
}

TEST_F(Table, TurnsTheSeatedUsersActionsIntoRequests)
{
    m_me.JoinTableAs(m_table, vynCOLOR_RED);
    m_other.JoinTableAs(m_table, vynCOLOR_BLACK);
    DoEverythingOnTheBoard();
    // After op the parameters stand in alphabetical order. An empty draw_response is an offer and
    // 0 a refusal, joined=1 says that the user is already at the table, and the & of the message
    // is escaped because it separates parameters.
    EXPECT_THAT(m_sent,
                ElementsAre("op=MOVE&game_time=1187&move=1747&pid=me&status=in_progress&tid=7",
                            "op=UPDATE&itimes=600/60/5&pid=me&rated=1&tid=7",
                            "op=DRAW&draw_response=&pid=me&tid=7",
                            "op=DRAW&draw_response=0&pid=me&tid=7", "op=RESIGN&pid=me&tid=7",
                            "op=RESET&pid=me&tid=7", "op=JOIN&color=Black&joined=1&pid=me&tid=7",
                            "op=MSG&msg=a%26b&pid=me&tid=7", "op=PLAYER_INFO&oid=other&pid=me",
                            "op=INVITE&oid=other&pid=me&tid=7"));
}

TEST_F(Table, RefusesAWatcherWhatOnlyPlayersMayDo)
{
    m_me.JoinTableAs(m_table, vynCOLOR_NONE);
    DoEverythingOnTheBoard();

    // Four of the ten actions need no seat. The move is refused on the board, and the remaining
    // five in the log, the options with a text of their own.
    EXPECT_THAT(m_sent, ElementsAre(StartsWith("op=JOIN"), StartsWith("op=MSG"),
                                    StartsWith("op=PLAYER_INFO"), StartsWith("op=INVITE")));
    EXPECT_TRUE(m_board.Saw("wall Not enough players. Ignore Move."));
    const char* notPlaying = "The Player [me] is not playing.";
    EXPECT_THAT(m_log.Messages(), ElementsAre("Player [me] is not allowed to change Options.",
                                              notPlaying, notPlaying, notPlaying, notPlaying));
}

TEST_F(Table, LetsBlackChangeTheOptionsOnlyWhileRedIsAway)
{
    m_me.JoinTableAs(m_table, vynCOLOR_BLACK);
    m_table->OnOptionsCommand_FromBoard(false, {1, 2, 3});
    EXPECT_THAT(TakeSent(), ElementsAre("op=UPDATE&itimes=1/2/3&pid=me&rated=0&tid=7"));

    // Once red is seated, the same call from black sends nothing.
    m_other.JoinTableAs(m_table, vynCOLOR_RED);
    m_table->OnOptionsCommand_FromBoard(false, {1, 2, 3});
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Table, APlayerWhomTheServerRemovedIsGoneOnBothSides)
{
    m_me.JoinTableAs(m_table, vynCOLOR_RED);
    // The server already knows about this, so no LEAVE goes back to it. Afterwards even the
    // actions open to a watcher send nothing, since the user is no longer at the table.
    m_table->OnLeave_FromNetwork(&m_me);
    DoEverythingOnTheBoard();

    EXPECT_TRUE(m_board.Saw("leave me"));
    EXPECT_THAT(m_sent, IsEmpty());
    EXPECT_EQ(m_table->GetRedPlayer(), nullptr);
    EXPECT_EQ(m_me.GetFrontTable(), nullptr);
}

TEST_F(Table, AsksAboutADrawOnlyTheUserOppositeTheOfferer)
{
    m_other.JoinTableAs(m_table, vynCOLOR_RED);
    // Nobody sits opposite yet, so this first offer leaves no trace in the events.
    m_table->OnDrawRequest_FromNetwork(&m_other);
    m_me.JoinTableAs(m_table, vynCOLOR_BLACK);
    m_table->OnDrawRequest_FromNetwork(&m_other);
    // The user's own offer is only shown; a question would go to the opponent, who is not at this
    // board.
    m_table->OnDrawRequest_FromNetwork(&m_me);
    EXPECT_THAT(m_board.events, ElementsAre("join other 1600 Red", "join me 1500 Black",
                                            "draw question other", "draw offer me"));
}

TEST_F(Table, AResetRestoresThePositionAndTheClocks)
{
    const vynTimeInfo settings{600, 60, 5};
    m_table->OnUpdate_FromPlayer(nullptr, vynGAME_TYPE_NONRATED, settings);
    m_table->OnNewMove("1747");
    // The clocks get values different from the settings, so that the reset has something to
    // restore.
    m_table->SetRedTime({1, 1, 1});
    m_table->SetBlackTime({2, 2, 2});
    m_table->OnGameReset_FromNetwork();

    EXPECT_THAT(m_board.events, ElementsAre("update Nonrated 600/60/5", "move 1747", "reset"));
    EXPECT_THAT(m_board.Moves(), IsEmpty());
    EXPECT_EQ(m_table->GetRedTime(), settings);
    EXPECT_EQ(m_table->GetBlackTime(), settings);
}

TEST_F(Table, ClosingTellsTheServerAndLetsEverybodyGo)
{
    m_me.JoinTableAs(m_table, vynCOLOR_RED);
    m_other.JoinTableAs(m_table, vynCOLOR_NONE);
    m_table->OnClose_FromSystem();
    // A move after closing must not reach the board, whose last event stays the closing.
    m_table->OnNewMove("1747");

    EXPECT_THAT(m_sent, ElementsAre("op=LEAVE&pid=me&tid=7"));
    EXPECT_EQ(m_board.events.back(), "closed");
    // Only the fixture's own pointer is left; a player that still held the table would raise the
    // count.
    EXPECT_EQ(m_table.use_count(), 1);
}

TEST_F(Table, TheUserInvitesToTheTableLastAskedFromWhileStillThere)
{
    const auto second = std::make_shared<vynTable>(nullptr, "8", std::make_shared<vynReferee>());
    m_me.JoinTableAs(m_table, vynCOLOR_NONE);
    m_me.JoinTableAs(second, vynCOLOR_NONE);
    // Asking from a table makes it the active one, so after the loop this is the second.
    for (const auto& table : {m_table, second}) {
        table->OnPlayerInfoRequest_FromBoard("other");
        EXPECT_EQ(m_me.GetActiveTable(), table);
    }
    TakeSent();

    // With the active table left, the invitation falls back to table 7, where the user still is.
    // After leaving all tables it names no table, and joining 7 is sent with joined=0 instead of
    // 1.
    m_me.LeaveTable(second);
    m_me.InvitePlayer("other");
    m_me.JoinNetworkTable("7");
    m_me.LeaveAllTables();
    m_me.InvitePlayer("other");
    m_me.JoinNetworkTable("7");
    EXPECT_THAT(m_sent, ElementsAre("op=INVITE&oid=other&pid=me&tid=7",
                                    "op=JOIN&color=None&joined=1&pid=me&tid=7",
                                    "op=INVITE&oid=other&pid=me",
                                    "op=JOIN&color=None&joined=0&pid=me&tid=7"));
}

} // namespace
