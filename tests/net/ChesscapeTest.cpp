// The Chesscape protocol to the byte, and what the stand-in server never sends.

#include "core/game/vynUtil.h"
#include "net/Servers.h"
#include "net/chesscape/vynChesscapeMessages.h"
#include "net/chesscape/vynChesscapeRequests.h"

namespace net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Joins the frames without anything between them, as they follow one another on the connection. An
// empty list gives an empty string.
std::string Frames(const Texts& commands)
{
    std::string bytes;
    for (const std::string& command : commands)
        bytes += Frame(command);
    return bytes;
}

// Lets the tests write a visible bar for the control character that separates the fields.
wxString WithSeparators(wxString text)
{
    text.Replace('|', chesscape::DLE);
    return text;
}

TEST(ChesscapeProtocol, WritesEachRequestAsItsFrames)
{
    struct Case
    {
        vynRequestType type;
        vynRequest::Parameters parameters;
        // May be empty: a refused draw sends nothing, yet encoding it still succeeds.
        Texts commands;
    };
    // Times go from seconds to milliseconds, so 2147483647 becomes 2147483647000, which no longer
    // fits in 32 bits. Of the times 1200/240/20, the middle one is not sent. The rated flag is
    // inverted: "0" is written as 1. "Guest#1" logs in as a guest without its password, while
    // "guest#1" is an ordinary name. A join with "joined" set to "1" sends just the change of
    // seat, and a move that ends in a win is followed by a second command.
    const Case cases[] = {
        {vynREQUEST_LOGIN, {{"pid", "guest#1"}, {"password", "a&b"}}, {"uLogin?0|guest#1|a&b"}},
        {vynREQUEST_LOGIN, {{"pid", "Guest#1"}, {"password", "unsent\3"}}, {"gLogin?0|Guest#1"}},
        {vynREQUEST_MOVE,
         {{"move", "1747"}, {"game_time", "1200"}, {"status", "drawn"}},
         {"tCmd?Move|1747|1200000"}},
        {vynREQUEST_MOVE,
         {{"move", "1747"}, {"game_time", "2147483647"}, {"status", "black_win"}},
         {"tCmd?Move|1747|2147483647000", "tCmd?Winner"}},
        {vynREQUEST_NEW, {}, {"create?com.chesscape.server.xiangqi.TableHandler|0"}},
        {vynREQUEST_JOIN, {{"tid", "7"}, {"color", "None"}, {"joined", "0"}}, {"join?7"}},
        {vynREQUEST_JOIN, {{"tid", "7"}, {"color", "Black"}}, {"join?7", "tCmd?BlkSeat"}},
        {vynREQUEST_JOIN, {{"tid", "7"}, {"color", "Red"}, {"joined", "1"}}, {"tCmd?RedSeat"}},
        {vynREQUEST_JOIN, {{"tid", "7"}, {"color", "None"}, {"joined", "1"}}, {"tCmd?StandUp"}},
        {vynREQUEST_UPDATE,
         {{"rated", "0"}, {"itimes", "1200/240/20"}, {"color", "Red"}},
         {"tCmd?UpdateGame|0|1|T|1200000|20000|1200000|1200000", "tCmd?RedSeat"}},
        {vynREQUEST_UPDATE,
         {{"rated", "1"}, {"itimes", "0/0/3000000"}, {"color", "Black"}},
         {"tCmd?UpdateGame|0|0|T|0|3000000000|0|0", "tCmd?BlkSeat"}},
        {vynREQUEST_DRAW, {{"draw_response", ""}}, {"tCmd?OfferDraw"}},
        {vynREQUEST_DRAW, {{"draw_response", "1"}}, {"tCmd?AcceptDraw"}},
        {vynREQUEST_DRAW, {{"draw_response", "0"}}, {}},
        {vynREQUEST_INVITE, {{"oid", "bob"}, {"tid", "7"}}, {"tCmd?Invite|bob"}},
        {vynREQUEST_PLAYER_INFO, {{"oid", "bob"}}, {"playerInfo?bob"}},
        {vynREQUEST_MSG, {{"oid", "bob"}, {"msg", "hi"}}, {"iMsg?bob|hi"}},
        {vynREQUEST_MSG, {{"msg", "hi"}}, {"tMsg?hi"}}};

    for (const Case& row : cases) {
        const vynRequest request(row.type, row.parameters);
        // Names the request in any failure below, since all rows share the same checks.
        SCOPED_TRACE(request.ToString());
        std::vector<wxString> commands;
        EXPECT_EQ(chesscape::EncodeRequest(request, commands), vynRC_OK);
        std::string bytes;
        for (const wxString& command : commands)
            bytes += chesscape::Frame(command).utf8_string();
        EXPECT_EQ(bytes, Frames(row.commands));
    }
}

/// "type red/score black/score"
std::string SeatsOf(const vynNetworkTableInfo& table)
{
    return wxString::Format("%s %s/%s %s/%s", vynUtil::GameTypeToString(table.gameType),
                            table.redId, table.redScore, table.blackId, table.blackScore)
        .utf8_string();
}

TEST(ChesscapeProtocol, ReadsTheTypeAndSeatsOfATableRecord)
{
    // A number ends a name, so names may hold blanks: "ann lee 1500 bob 2nd -5 " gives "ann lee"
    // with 1500 and "bob 2nd" with -5. A leading blank means that Red's seat is empty, and in a
    // solo game the computer fills the empty seat if the other is taken. "44" is an unknown type
    // and is not read as a 4 with something after it.
    const std::pair<const char*, const char*> cases[] = {
        {"0|ann 1500 bob 1400 more", "Rated ann/1500 bob/1400"},
        {"1| bob 1400", "Nonrated /0 bob/1400"},
        {"2|ann lee 1500 bob 2nd -5 ", "UNKNOWN ann lee/1500 bob 2nd/-5"},
        {"0|ann   bob 1400", "Rated ann/ bob/1400"},
        {"0|42 1500 7 1400", "Rated 42/1500 7/1400"},
        {"5|ann 1500 ", "Solo ann/1500 COMPUTER/0"},
        {"8| bob 1400", "Solo COMPUTER/0 bob/1400"},
        {"4| ", "Solo / /"},
        {"44", "UNKNOWN / /"}};

    for (const auto& [text, seats] : cases) {
        const vynNetworkTableInfo table = chesscape::ParseTableInfoString(
            WithSeparators("7|1||T|600999|20000|" + wxString(text)));
        EXPECT_EQ(SeatsOf(table), seats) << text;
        EXPECT_EQ(table.group, vynGAME_GROUP_PRIVATE);
        // Milliseconds are cut down to whole seconds, so 600999 gives 600.
        EXPECT_EQ(table.initialTime, (vynTimeInfo{600, 0, 20}));
    }
}

TEST(ChesscapeProtocol, SettingsReplaceTheListedSeatsAndClocks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0|old 1500 older 1400", "Nonrated ann/1500 /1400"},
        {"5|old 1500", "Nonrated ann/1500 COMPUTER/0"}};

    for (const auto& [listed, seats] : cases) {
        auto table =
            chesscape::ParseTableInfoString(WithSeparators("7|0|T|1|1|" + wxString(listed)));
        // The settings bring the type, the names and the clocks, but no scores. Red becomes ann
        // with the listed 1500, and the blank name empties Black's seat while the 1400 stays. In
        // the solo row the computer keeps its seat.
        chesscape::ApplySettings(WithSeparators("x|1|T|600000|20000|ann|500999| |400000"), table);
        EXPECT_EQ(SeatsOf(table), seats);
        EXPECT_EQ(table.initialTime, (vynTimeInfo{600, 0, 20}));
        EXPECT_EQ(table.redTime, (vynTimeInfo{500, 0, 20}));
        EXPECT_EQ(table.blackTime, (vynTimeInfo{400, 0, 20}));
    }
}

class ChesscapeTest : public ScriptedServerTest
{
protected:
    /// The ids in the list of tables, as the user is shown it now.
    Texts ListedTables()
    {
        // Asking again adds a new list at the back, so the result is the present state and not an
        // earlier answer.
        m_user.Site()->QueryForTables();
        Texts ids;
        for (const vynNetworkTableInfo& table : m_user.tableLists.back())
            ids.push_back(table.id.utf8_string());
        return ids;
    }
};

TEST_F(ChesscapeTest, TheTableAndThePlayerSayWhatTheWriterNeeds)
{
    SitDown(Protocol::Chesscape);
    // The site itself refuses these two to a player who is at a table.
    m_user.Player().OpenNewNetworkTable();
    // We are already at table 1, so this goes out as a request to stand up and not as a join.
    m_user.Player().JoinNetworkTable("1");
    vynTable& table = m_user.Table();
    table.OnJoinCommand_FromBoard(vynCOLOR_BLACK);
    // The 60 seconds for a move are not sent. The seat that follows the settings is still Red,
    // because the server has not confirmed the change to Black.
    table.OnOptionsCommand_FromBoard(false, {.nGame = 600, .nMove = 60, .nFree = 10});
    AskTheTableAndItsPlayers(table);
    m_user.CloseAllTables();

    EXPECT_EQ(
        Disconnect(),
        Frames({"create?com.chesscape.server.xiangqi.TableHandler|0", "tCmd?StandUp",
                "tCmd?BlkSeat", "tCmd?UpdateGame|0|1|T|600000|10000|600000|600000", "tCmd?RedSeat",
                "tCmd?OfferDraw", "tCmd?AcceptDraw", "tMsg?将%26", "playerInfo?bob",
                "tCmd?Invite|bob", "iMsg?bob|100%25 a%3Bb", "closeTable?", "logout?"}));
}

TEST_F(ChesscapeTest, AnotherPlayersLoginLeavesOursPending)
{
    Connect(Protocol::Chesscape);
    EXPECT_EQ(m_login, Frame("uLogin?0|me|secret"));

    // Another player's login updates the list of players but must not end the wait for our own.
    Say({"login=bob|1400|P"});
    EXPECT_EQ(m_user.onlinePlayers.at("bob"), (User::ListedPlayer{1400, vynPLAYER_STATUS_PLAYING}));
    EXPECT_TRUE(m_user.progressShown);

    Say({"login=me|1600|O", "code=3"});
    EXPECT_FALSE(m_user.progressShown);
    EXPECT_EQ(m_user.Player().GetScore(), 1600);
    EXPECT_THAT(m_user.messages, IsEmpty());
}

TEST_F(ChesscapeTest, FollowsWhoIsOnline)
{
    LogIn(Protocol::Chesscape);
    // Players come as id, score and status. The empty field after ann is skipped, and the last
    // entry, which lacks a status, is dropped. The unknown status X is kept as such, and our own
    // rating changes both the list and the player.
    Say({"clients=ann|1|S||bob|2|P|cy|3|O|incomplete|4", "updateStatus=bob|X", "updateRating=me|9",
         "logout=cy"});

    const std::map<wxString, User::ListedPlayer> expected{{"ann", {1, vynPLAYER_STATUS_SOLO}},
                                                          {"bob", {2, vynPLAYER_STATUS_UNKNOWN}},
                                                          {"me", {9, vynPLAYER_STATUS_OPEN}}};
    EXPECT_EQ(m_user.onlinePlayers, expected);
    EXPECT_EQ(m_user.Player().GetScore(), 9);
}

TEST_F(ChesscapeTest, AMoveAnnouncesPlayingUntilTheServerHasConfirmedIt)
{
    SitDown(Protocol::Chesscape);
    m_user.Board("1")->Play("1747");
    // Once this status has come back, the second move goes out without announcing it again.
    Say({"updateStatus=me|P", "tCmd=Move|0304|59000"});
    m_user.Board("1")->Play("4743");
    // The protocol has no reset, so this is logged and neither sent nor shown to the user.
    m_user.Table().OnResetCommand_FromBoard();
    m_user.Table().OnResignCommand_FromBoard();

    EXPECT_THAT(Events(), ElementsAre("move 0304", "over black_win"));
    EXPECT_EQ(Disconnect(), Frames({"updateStatus?P", "tCmd?Move|1747|0", "tCmd?Move|4743|0",
                                    "tCmd?Resign", "logout?"}));
    AWAIT(!m_user.Site());
    EXPECT_THAT(m_log.Messages(), ElementsAre("HandleRequest: Unsupported Request [RESET]."));
    EXPECT_THAT(m_user.messages, IsEmpty());
}

TEST_F(ChesscapeTest, KeepsTheListOfTablesThatTheServerPushes)
{
    LogIn(Protocol::Chesscape);
    m_user.Site()->QueryForTables();
    // An incomplete record that arrives before the list must not be taken for the answer to the
    // query.
    Say({"update=9"});
    EXPECT_THAT(m_user.tableLists, IsEmpty());

    // An octal escape ends after three digits, so "\0212" is the record separator followed by the
    // digit 2. Empty records are skipped, which leaves tables 3 and 2 in the first list.
    Say({"show=3|0|\21\21|\0212|0|\21", "show=3|0|\0211|0|\0212|0|\0211|0"});
    ASSERT_THAT(m_user.tableLists, ElementsAre(testing::SizeIs(2)));

    // The second list named table 1 twice and both entries were kept, so one unshow still leaves a
    // 1. Table 5 is added at the end, table 3 is updated in place, and the ids 0 and x are
    // ignored.
    Say({"update=5|0", "update=3|1", "update=0|0", "update=x|0", "unshow=1", "unshow=8"});
    EXPECT_THAT(ListedTables(), ElementsAre("3", "2", "1", "5"));
    // This takes out the other entry for table 1. Table 3 is removed and comes back at the end.
    Say({"unshow=1", "unshow=3", "update=3|0"});
    EXPECT_THAT(ListedTables(), ElementsAre("2", "5", "3"));

    // Table 1 has left the list by now, so the settings that arrive for it open no window.
    m_user.Site()->OnLocalRequest_JOIN("1");
    Say({"tCmd=Settings|0|0|T|1000|1000|ann|1000| |1000"});
    EXPECT_EQ(m_user.WindowCount(), 0U);
    EXPECT_THAT(m_log.Messages(), ElementsAre("Table [1] not longer exist."));
    EXPECT_EQ(Disconnect(), Frame("logout?"));
}

TEST_F(ChesscapeTest, OurNewTableIsTheFirstEmptyOne)
{
    LogIn(Protocol::Chesscape);
    EXPECT_EQ(m_user.Player().OpenNewNetworkTable(), vynRC_OK);
    // Refused because the first request has not been answered yet.
    EXPECT_EQ(m_user.Player().OpenNewNetworkTable(), vynRC_ERR);
    EXPECT_THAT(m_log.Messages(), ElementsAre("A new Table is already being requested."));

    // Table 2 has a player and is passed over, table 1 is empty and becomes ours, and table 3
    // comes too late. Table 4 is announced while bob waits there alone, but not again when cy
    // joins him.
    Say({"update=2|0|T|60000|5000|0|ann 1500 ", "update=1|0|T|60000|5000|0| ",
         "update=3|0|T|60000|5000|0| ", "update=4|0|T|60000|5000|0| bob 1400",
         "update=4|0|T|60000|5000|0|cy 1300 bob 1400"});
    ASSERT_EQ(m_user.WindowCount(), 1U);
    EXPECT_THAT(Events(), ElementsAre("join me 1600 None", "system open 4 bob 1400"));
    EXPECT_EQ(m_user.Table().GetBlackTime(), (vynTimeInfo{60, 0, 5}));
}

TEST_F(ChesscapeTest, SeatsFollowTheTablesRecord)
{
    // Each record is compared with the seats before it. In the third step the two players change
    // places, and both stand up before either sits down, so no seat is held twice.
    const std::pair<const char*, Texts> steps[] = {
        {"me 1600 bob 1400", {}},
        {"me 1600 cy 1300", {"join bob 1400 None", "join cy 1300 Black"}},
        {"cy 1300 me 1600",
         {"join me 1600 None", "join cy 1300 None", "join cy 1300 Red", "join me 1600 Black"}},
        {" me 1600", {"join cy 1300 None"}}};

    SitDown(Protocol::Chesscape);
    for (const auto& [seats, joins] : steps) {
        Say({std::string("update=1|0|T|90000|5000|1|") + seats});
        Texts expected{"update Nonrated 90/0/5"};
        expected.insert(expected.end(), joins.begin(), joins.end());
        // Taking the events out leaves the record empty, so the next step sees just its own.
        EXPECT_EQ(std::exchange(Events(), {}), expected) << seats;
    }
}

TEST_F(ChesscapeTest, OddCommandsAtATable)
{
    // The numbers after bob's score include wins, losses and draws in that order, so 1|2|3 is
    // shown as W1 D3 L2, and missing ones give 1500 and zeros. Command names are case-sensitive.
    // The first draw offer comes after bob has left and the second after we have lost our seat,
    // and neither raises an event.
    const std::pair<const char*, Texts> steps[] = {
        {"playerInfo=bob|1400|8|9|1|2|3|4", {"wall *INFO: bob 1400 W1 D3 L2"}},
        {"playerInfo=bob", {"wall *INFO: bob 1500 W0 D0 L0"}},
        {"tCmd=Invite|stranger|9", {"wall *INVITE from [stranger (0)] to Table [9]"}},
        {"tMsg=server says hi", {"wall says hi"}},
        {"tCmd=GameOver|ABORTED", {}},
        {"updateRating=stranger|1", {}},
        {"TMSG=<bob> hi", {}},
        {"tCmd", {}},
        {"tCmd=Clients|me|bob|cy", {"join cy 0 None"}},
        {"tCmd=Unjoin|bob", {"leave bob"}},
        {"tCmd=OfferDraw", {}},
        {"update=1|0|T|0|0|0|cy 1 di 2",
         {"update Rated 0/0/0", "join me 1600 None", "join cy 0 Red", "join di 2 Black"}},
        {"tCmd=OfferDraw", {}}};

    SitDown(Protocol::Chesscape);
    for (const auto& [command, events] : steps) {
        Say({command});
        EXPECT_EQ(std::exchange(Events(), {}), events) << command;
    }
    // Odd input of this kind is passed over without a word in the log.
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

} // namespace
} // namespace net
