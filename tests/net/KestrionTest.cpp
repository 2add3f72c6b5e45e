// The Kestrion protocol to the byte, and what the stand-in server never sends.

#include "net/Servers.h"
#include "net/kestrion/vynKestrionProtocol.h"
#include "vynProduct.h"

namespace net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Text before "op=" is skipped and empty fields vanish. A name loses the spaces around it, a value
// only those at its end, so "& tid= 7 \n" gives "tid" with " 7". The first "=" divides name from
// value, and a repeated name keeps its last value. "MSG " with a space is not a known request, and
// a failed parse leaves no parameters.
TEST(KestrionProtocol, SplitsAMessageIntoItsFields)
{
    struct Case
    {
        const char* text;
        vynResult result;
        vynRequestType type;
        // Has a default so that the failing rows can leave it out, which means that they expect an
        // empty map.
        std::map<wxString, wxString> parameters{};
    };
    const Case cases[] = {
        {"\nnoise op=MSG&code=0", vynRC_OK, vynREQUEST_MSG, {{"code", "0"}}},
        {"op=MSG& tid= 7 \n&flag&&", vynRC_OK, vynREQUEST_MSG, {{"tid", " 7"}, {"flag", ""}}},
        {"op=LIST&content=old&content=a=b", vynRC_OK, vynREQUEST_LIST, {{"content", "a=b"}}},
        {"op=MSG &code=0", vynRC_NOT_SUPPORTED, vynREQUEST_UNKNOWN},
        {"code=0", vynRC_ERR, vynREQUEST_UNKNOWN},
        {"", vynRC_ERR, vynREQUEST_UNKNOWN}};

    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        vynCommand command;
        EXPECT_EQ(kestrion::ParseCommand(row.text, command), row.result);
        EXPECT_EQ(command.type, row.type);
        EXPECT_EQ(command.parameters, row.parameters);
    }
}

TEST(KestrionProtocol, ReadsATableRecord)
{
    // The id is text, so its leading zeros must survive. The times are read as game, move and free
    // time, and an empty red id still goes with the score "0". Everything after black's score is
    // an observer, and the blank fields in "cy;;di;" are passed over.
    vynNetworkTableInfo expected("007");
    expected.group = vynGAME_GROUP_PRIVATE;
    expected.gameType = vynGAME_TYPE_RATED;
    expected.initialTime = {600, 60, 10};
    expected.redTime = {500, 50, 9};
    expected.blackTime = {400, 40, 8};
    expected.redScore = "0";
    expected.blackId = "bob";
    expected.blackScore = "1400";

    std::list<wxString> observers;
    EXPECT_EQ(kestrion::ParseNetworkTable("007;1;0;600/60/10;500/50/9;400/40/8;;0;bob;1400;cy;;di;",
                                          &observers),
              expected);
    EXPECT_THAT(observers, ElementsAre("cy", "di"));
}

using KestrionTest = ScriptedServerTest;

TEST_F(KestrionTest, WritesEachRequestAsOneLine)
{
    SitDown(Protocol::Kestrion);
    EXPECT_EQ(m_login, std::string("op=LOGIN&password=secret&pid=me&version=Vynmarch-") +
                           vynAPP_VERSION + '\n');

    m_user.Site()->OnLocalRequest_NEW();
    // The user sits at table 1, so this request for table 2 carries joined=0, while the next one,
    // for table 1, carries joined=1.
    m_user.Site()->OnLocalRequest_JOIN("2");
    m_user.Site()->OnLocalRequest_JOIN("1");
    m_user.Player().QueryForNetworkTables();
    vynTable& table = m_user.Table();
    table.OnJoinCommand_FromBoard(vynCOLOR_RED);
    table.OnOptionsCommand_FromBoard(true, {.nGame = 600, .nMove = 60, .nFree = 10});
    m_user.Board("1")->Play("1747", {.nGame = 59});
    AskTheTableAndItsPlayers(table);
    table.OnResetCommand_FromBoard();
    table.OnResignCommand_FromBoard();
    m_user.CloseAllTables();
    // One comparison of the whole stream also pins the order and rules out extra requests. After
    // "op" the parameters stand in alphabetical order. In typed text "&" becomes %26, "%" becomes
    // %25 and ";" becomes %3B, whereas spaces and Chinese characters go out unchanged. Closing the
    // tables sends LEAVE ahead of LOGOUT.
    EXPECT_EQ(Disconnect(), "op=NEW&itimes=1200/240/20&pid=me\n"
                            "op=JOIN&color=None&joined=0&pid=me&tid=2\n"
                            "op=JOIN&color=None&joined=1&pid=me&tid=1\n"
                            "op=LIST&pid=me\n"
                            "op=JOIN&color=Red&joined=1&pid=me&tid=1\n"
                            "op=UPDATE&itimes=600/60/10&pid=me&rated=1&tid=1\n"
                            "op=MOVE&game_time=59&move=1747&pid=me&status=in_progress&tid=1\n"
                            "op=DRAW&draw_response=&pid=me&tid=1\n"
                            "op=DRAW&draw_response=1&pid=me&tid=1\n"
                            "op=DRAW&draw_response=0&pid=me&tid=1\n"
                            "op=MSG&msg=将%26&pid=me&tid=1\n"
                            "op=PLAYER_INFO&oid=bob&pid=me\n"
                            "op=INVITE&oid=bob&pid=me&tid=1\n"
                            "op=MSG&msg=100%25 a%3Bb&oid=bob&pid=me\n"
                            "op=RESET&pid=me&tid=1\n"
                            "op=RESIGN&pid=me&tid=1\n"
                            "op=LEAVE&pid=me&tid=1\n"
                            "op=LOGOUT&pid=me\n");
}

TEST_F(KestrionTest, AnotherPlayersLoginIsNotOurs)
{
    Connect(Protocol::Kestrion);
    // Differs from our name only in case, so it must be taken for another player: "ME" appears
    // among those online, but our own login stays pending and the progress display remains.
    Say({"op=LOGIN&code=0&content=ME;1700"});
    EXPECT_EQ(m_user.onlinePlayers.at("ME").score, 1700);
    EXPECT_TRUE(m_user.progressShown);

    Say({"op=LOGIN&code=0&content=me;1600"});
    EXPECT_FALSE(m_user.progressShown);
    EXPECT_EQ(m_user.Player().GetScore(), 1600);
}

TEST_F(KestrionTest, OddMessagesAtATable)
{
    // Each row pairs a message with the events that it must cause at table 1. A MOVE without a
    // code is reported as failed, yet its move is still played. An invitation without a table
    // shows "?". Messages about a stranger, about table 2 or with empty content must cause
    // nothing.
    const std::pair<const char*, Texts> cases[] = {
        {"op=JOIN&code=4&tid=1", {"wall Request JOIN failed with code = 4"}},
        {"op=MOVE&tid=1&content=1;stranger;1747",
         {"wall Request MOVE failed with code = ", "move 1747"}},
        {"op=I_MOVES&code=0&content=1;/0304//4743/", {"past 0304", "past 4743"}},
        {"op=INVITE&code=0&content=bob;1400;me", {"wall *INVITE from [bob (1400)] to Table [?]"}},
        {"op=MSG&code=0&tid=9&content=bob;a%3Bb", {"wall bob: a;b"}},
        {"op=PLAYER_INFO&code=0&content=bob;1400;1;2;3", {"wall *INFO: bob 1400 W1 D2 L3"}},
        {"op=UPDATE&code=0&content=1;bob;1;3/2/1", {"update Rated 3/2/1"}},
        {"op=UPDATE&code=0&content=1;stranger;0;3/2/1", {}},
        {"op=E_SCORE&code=0&content=1;stranger;9", {}},
        {"op=LEAVE&code=0&content=2;bob", {}},
        {"op=RESET&code=0&content=2", {}},
        {"op=I_TABLE&code=0&content=", {}}};

    SitDown(Protocol::Kestrion);
    for (const auto& [message, events] : cases) {
        Say({message});
        // Takes the events and leaves the list empty, so that each row is compared with its own
        // events only.
        EXPECT_EQ(std::exchange(Events(), {}), events) << message;
    }
    EXPECT_EQ(m_user.WindowCount(), 1U);
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

TEST_F(KestrionTest, APlayerMetBeforeSitsDownWithTheScoreWonSince)
{
    SitDown(Protocol::Kestrion);
    // Bob leaves and comes back with 1416, then appears at table 2 with 1432. Each time the score
    // in the message must win over the one remembered from before; otherwise an old value would be
    // shown.
    Say({"op=LEAVE&code=0&content=1;bob", "op=E_JOIN&code=0&content=1;bob;1416;Black",
         "op=I_TABLE&code=0&content=2;0;0;;;;bob;1432;;0"});
    EXPECT_TRUE(m_user.Saw("join bob 1416 Black"));
    EXPECT_TRUE(m_user.Saw("join bob 1432 Red", "2"));
}

TEST_F(KestrionTest, ListsHoldOneRecordALine)
{
    LogIn(Protocol::Kestrion);
    // The line breaks around the players add no empty records, and "5" alone is a complete table
    // record. The chat names table 4 before the user is there, so it comes in a box. When table 4
    // opens, di gets the 1345 from the player list, while ed, of whom nothing is known, gets 0.
    Say({"op=I_PLAYERS&code=0&content=\ncy;1234\ndi;1345\n",
         "op=LIST&code=0&content=4;0;0;;;;cy;1234\n5\n", "op=MSG&code=0&tid=4&content=cy;hello",
         "op=I_TABLE&code=0&content=4;0;0;;;;cy;1234;;0;di;ed"});

    ASSERT_THAT(m_user.tableLists, ElementsAre(testing::SizeIs(2)));
    EXPECT_EQ(m_user.tableLists[0].back().id, "5");
    EXPECT_THAT(m_user.messages, ElementsAre("Message from Player [cy]: hello"));
    EXPECT_THAT(m_user.Board("4")->events, ElementsAre("join me 1600 None", "join cy 1234 Red",
                                                       "join di 1345 None", "join ed 0 None"));
}

} // namespace
} // namespace net
