// Servers that are absent, silent, rude or hostile. The user is told once, and the site goes, which
// is what lets the program quit.

#include "net/Servers.h"
#include "net/socket/vynFraming.h"

#include <wx/timer.h>

#include <random>

namespace net {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Builds the whole box text, caption included, for exact comparison. The reason "CLOSED:
// Connection closed (EOF)" gives "Login failure: The response's code for [LOGIN] is ERROR [CLOSED:
// Connection closed (EOF)].", so a caller must pass the reason complete but without its full stop.
std::string LoginFailure(const std::string& reason)
{
    return "Login failure: The response's code for [LOGIN] is ERROR [" + reason + "].";
}

class FailureTest : public ScriptedServerTest, public testing::WithParamInterface<Protocol>
{
protected:
    static std::string Either(const std::string& kestrion, const std::string& chesscape)
    {
        return GetParam() == Protocol::Kestrion ? kestrion : chesscape;
    }

    /// The boxes that the user has seen by the time that the site is gone.
    const Texts& MessagesAtTheEnd()
    {
        // The wait is an EXPECT, so when the site stays, the failure is recorded and the messages
        // are still compared, which shows how far the user got.
        EXPECT_TRUE(support::WaitUntil([this] { return m_user.Site() == nullptr; }));
        return m_user.messages;
    }

    /// What a user does who leaves a window open while the server hangs up.
    void OutliveTheSite()
    {
        // Dropping the server's end closes the connection. The wait then runs inside the caller's
        // hook, so the box or question is still open when the site goes, and the code that opened
        // it resumes without a site.
        m_server = {};
        AWAIT(!m_user.Site());
    }

    static std::string Refusal() { return Either("op=LOGIN&code=7&content=Banned", "code=7"); }
    static std::string Invitation()
    {
        // Comes from bob, whom the fixtures also use as the other player. Both forms name table 2,
        // not the table 1 at which SitDown puts the user.
        return Either("op=INVITE&code=0&tid=2&content=bob;1400;me", "tCmd=Invite|bob|2");
    }
    static std::string DrawOffer()
    {
        return Either("op=DRAW&code=0&content=1;bob", "tCmd=OfferDraw");
    }
};

TEST_P(FailureTest, AnUnknownHost)
{
    m_user.Connect(GetParam(), {UNKNOWN_HOST, 80});
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(AllOf(StartsWith("Login failure"),
                                                      HasSubstr("connect to [unknown..host:80]"))));
}

TEST_P(FailureTest, ARefusedConnection)
{
    // Kept as a named object to the end of the test, so that the reserved port is not given up
    // before the client has tried it.
    const auto refuser = support::TcpSocket::Reserve();
    m_user.Connect(GetParam(), {LOOPBACK, refuser.Port()});
    EXPECT_THAT(MessagesAtTheEnd(),
                ElementsAre(LoginFailure(Either("CLOSED: Fail to establish connection",
                                                "CLOSED: Fail to connect to server"))));
}

TEST_P(FailureTest, ARefusedConnectionIsNoNewsToAUserWhoHasGivenUp)
{
    const auto refuser = support::TcpSocket::Reserve();
    m_user.Connect(GetParam(), {LOOPBACK, refuser.Port()});
    // Follows Connect without any wait, so the user has already left when the refusal is dealt
    // with. The box that the previous test expects must then not appear.
    m_user.Site()->Disconnect();
    EXPECT_THAT(MessagesAtTheEnd(), IsEmpty());
}

TEST_P(FailureTest, ARefusedLoginOnAConnectionThatStaysOpen)
{
    Connect(GetParam());
    // The refusal goes out twice, yet exactly one box may come. With Kestrion its reason reads
    // "ERR: LOGIN returns code = [7]. Banned"; Chesscape sends no text, so its reason ends after
    // the code.
    Send({Refusal(), Refusal()});
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(LoginFailure("ERR: LOGIN returns code = [7]." +
                                                             Either(" Banned", ""))));
    // The two clients take their leave differently: nothing more is expected from Kestrion, while
    // Chesscape still sends a logout frame after the refusal.
    EXPECT_EQ(m_server.ReceiveUntil(), Either("", Frame("logout?")));
}

TEST_P(FailureTest, ARefusedLoginWhoseBoxOutlivesTheSite)
{
    const support::StandInServer server(GetParam());
    m_user.whileMessageOpen = [this] { OutliveTheSite(); };
    m_user.Connect(GetParam(), {LOOPBACK, server.Port()}, "me", "wrong");
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(HasSubstr("LOGIN returns code = [1].")));
}

TEST_P(FailureTest, QuittingWhileTheServerStaysSilent)
{
    Connect(GetParam());
    EXPECT_TRUE(m_user.progressShown);
    // Goes through the manager, as a program that quits would, while the login is still
    // unanswered. The progress display checked above proves that the login is pending, and giving
    // it up must not produce a box.
    vynSiteManager::GetInstance()->Close();
    EXPECT_THAT(MessagesAtTheEnd(), IsEmpty());
}

TEST_P(FailureTest, AnOverdueLoginIsReportedAndMayStillSucceed)
{
    // Never started. It exists only because a wxTimerEvent needs a timer to refer to; the event is
    // handed to the player directly, so the test does not wait for a real timeout.
    wxTimer timer;
    wxTimerEvent timeIsUp(timer);
    Connect(GetParam());
    m_user.Player().ProcessEvent(timeIsUp);
    EXPECT_THAT(m_log.Messages(), ElementsAre(HasSubstr("has not answered the login")));

    Say({Either("op=LOGIN&code=0&content=me;1600", "login=me|1600|O")});
    // The same event after a successful login must change nothing: the score from the answer stays
    // 1600, and the log still holds only the one message from the first timeout.
    m_user.Player().ProcessEvent(timeIsUp);
    EXPECT_EQ(m_user.Player().GetScore(), 1600);
    EXPECT_EQ(m_log.Messages().size(), 1U);
}

TEST_P(FailureTest, ADropBeforeTheLogin)
{
    Connect(GetParam());
    // Set before the server goes, so that it is in place when the failure box opens. The site must
    // be able to disappear while that box is still on the screen, and no second box may follow.
    m_user.whileMessageOpen = [this] { OutliveTheSite(); };
    m_server = {};
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(LoginFailure("CLOSED: Connection closed (EOF)")));
}

TEST_P(FailureTest, ADropWhileTheDrawQuestionIsOpen)
{
    SitDown(GetParam());
    // The hang-up comes while the user is still thinking about the draw. The question must return
    // to a table whose connection is gone, after which the user gets one box and the table's
    // window is closed, hence the window count of 0.
    m_user.Board("1")->whileDrawQuestionOpen = [this] { OutliveTheSite(); };
    Send({DrawOffer()});
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre("Connection lost: The connection to 127.0.0.1:" +
                                                std::to_string(m_listener.Port()) +
                                                " was lost: Connection closed (EOF)."));
    EXPECT_EQ(m_user.WindowCount(), 0U);
}

TEST_P(FailureTest, ADropWhileAnInvitationIsOpenAndAnotherWaits)
{
    LogIn(GetParam());
    m_user.whileMessageOpen = [this] { OutliveTheSite(); };
    // The first invitation opens a box, and the server hangs up behind it while the second waits.
    // The waiting one must be dropped with the site: exactly one invitation is expected, followed
    // by the loss of the connection.
    Send({Invitation(), Invitation()});
    EXPECT_THAT(MessagesAtTheEnd(),
                ElementsAre(StartsWith("Invitation"), StartsWith("Connection lost")));
}

TEST_P(FailureTest, ADropWhileTheTablesAreShownAndMoreListsCome)
{
    m_user.options[vynOPTION_SHOW_TABLES] = "1";
    LogIn(GetParam());
    const std::string list = Either("op=LIST&code=0&content=", "show=");
    // While the first list is open, another list arrives, a further one is requested and the
    // connection drops. The user then picks the command for a new table, which comes too late for
    // the site. Only one list may have been shown, and the choice must have no effect but the one
    // box about the loss.
    m_user.whileTablesOpen = [&]() -> User::TablesChoice {
        Say({list});
        m_user.Site()->QueryForTables();
        OutliveTheSite();
        return {vynTablesView::COMMAND_ID_NEW};
    };
    Send({list});
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(StartsWith("Connection lost")));
    EXPECT_EQ(m_user.tableLists.size(), 1U);
}

TEST_P(FailureTest, AFloodOfInvitationsIsShownOneBoxAtATime)
{
    constexpr std::size_t FLOOD = 50;
    LogIn(GetParam());
    m_user.whileMessageOpen = [this] {
        // The hook runs for each box, so without this condition every box would set off another 49
        // invitations. During the first box the count must stay at 1; the others open after it,
        // until all 50 have been seen.
        if (m_user.messages.size() == 1) {
            Say(Texts(FLOOD - 1, Invitation()));
            EXPECT_EQ(m_user.messages.size(), 1U);
        }
    };
    Send({Invitation()});
    AWAIT(m_user.messages.size() == FLOOD);
}

TEST_P(FailureTest, AnOfferRepeatedWhileTheUserThinksAsksOnce)
{
    SitDown(GetParam());
    m_user.Board("1")->whileDrawQuestionOpen = [this] {
        m_user.Board("1")->whileDrawQuestionOpen = nullptr;
        // These two offers arrive while the first question is still unanswered and must leave no
        // event. The offer sent after the answer asks again, so the number of events goes from 1
        // to 2, not to 4.
        Say({DrawOffer(), DrawOffer()});
    };
    Send({DrawOffer()});
    AWAIT(!Events().empty());
    EXPECT_EQ(Events().size(), 1U);

    Say({DrawOffer()});
    EXPECT_EQ(Events().size(), 2U);
}

TEST_P(FailureTest, AMessageWithoutEndClosesTheConnection)
{
    LogIn(GetParam());
    // One byte more than the limit and no ending, so the client cannot wait for the message to
    // finish. It has to close the connection itself and say why.
    m_server.Send(std::string(vynMAX_MESSAGE_SIZE + 1, 'x'));
    EXPECT_THAT(MessagesAtTheEnd(), ElementsAre(HasSubstr("Connection closed due to error")));
}

TEST_P(FailureTest, UndecodableBytesAreReportedAndSkipped)
{
    LogIn(GetParam());
    Say({"\xff\xfe"});
    // Kestrion reports 3 bytes although two were sent. FramingTest shows where such a byte comes
    // from: the blank-line framer leaves one newline of an ending at the front of the next
    // message.
    EXPECT_THAT(
        m_log.Messages(),
        ElementsAre(Either("_ParseCommand: Fail to convert [3] bytes of data to string.",
                           "OnConnectionResponse_PlayerData: Failed to parse incoming command.")));
}

TEST_P(FailureTest, MessagesMadeOfRandomFieldsLeaveAClientThatCanLogOut)
{
    const Texts beginnings = support::Split(
        Either("LOGOUT,MOVE,LIST,LEAVE,UPDATE,DRAW,RESET,E_JOIN,E_END,E_SCORE,I_PLAYERS,I_TABLE,"
               "I_MOVES,INVITE,PLAYER_INFO,MSG,SHUTDOWN",
               "login=,code=,logout=,clients=,show=,unshow=,update=,updateRating=,updateStatus=,"
               "playerInfo=,tMsg=,iMsg=,tCmd=Settings|,tCmd=Invite|,tCmd=MvPts|,tCmd=Move|,"
               "tCmd=GameOver|,tCmd=OfferDraw|,tCmd=Clients|,tCmd=Unjoin|"),
        ',');
    // "1" is listed three times to make it likelier, since that is the table at which the user
    // sits. The others include a number just below the 32-bit range, printf directives, a cut-off
    // percent escape, separators and text outside ASCII.
    Texts values = support::Split("1,1,1,2,me,bob,, ,Red,None,DRAW,1747,9999,-2147483649,%s%n,%2,"
                                  "1/2/3,me 1 me 2,<,=,&,\x11,将",
                                  ',');
    // Added by hand, because a string built from a literal would end at the zero byte.
    values.emplace_back(1, '\0');

    constexpr int MESSAGES = 2000;
    constexpr unsigned int MOST_FIELDS = 12;
    std::mt19937 random; // The same messages in every run.
    Texts messages;
    for (int count = 0; count < MESSAGES; ++count) {
        const std::string& beginning = beginnings[random() % beginnings.size()];
        std::string message = Either("op=" + beginning + "&tid=1&content=", beginning);
        // Draws 0 to 11 fields, each followed by the protocol's separator. A Kestrion message may
        // become "op=MOVE&tid=1&content=1;bob;" and a Chesscape one "tCmd=Move|1|bob|".
        for (auto fields = random() % MOST_FIELDS; fields > 0; --fields)
            message += values[random() % values.size()] + Either(";", "|");
        messages.push_back(message);
    }

    SitDown(GetParam());
    Say(messages);
    // Only the end is compared, because some of the random messages may make the client send
    // requests of its own. The logout must still come last and arrive whole.
    EXPECT_THAT(Disconnect(), testing::EndsWith(Either("op=LOGOUT&pid=me\n", Frame("logout?"))));
    AWAIT(!m_user.Site());
}

TEST_P(FailureTest, APasswordThatWouldForgeFieldsFailsTheLoginUnseen)
{
    // Each password holds the character that separates fields in its protocol: "&" for Kestrion,
    // octal 20 for Chesscape. Sent as it is, "hunter2&pid=admin" would read as a password and a
    // second pid.
    m_user.Connect(GetParam(), {LOOPBACK, m_listener.Port()}, "me",
                   Either("hunter2&pid=admin", "hunter2\20admin"));
    EXPECT_THAT(MessagesAtTheEnd(),
                ElementsAre(AllOf(StartsWith("Login failure"), HasSubstr("cannot take"),
                                  Not(HasSubstr("hunter2")))));
    // The box must not repeat the password, and the log has to stay empty, so it cannot turn up
    // there either.
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

TEST_P(FailureTest, ChatThatWouldForgeARequestIsNotSent)
{
    SitDown(GetParam());
    // Kestrion requests end with a line, so a line break in the chat would start another request.
    // In Chesscape, octal 2 opens a frame, 3 closes it and 20 separates its fields.
    const Texts forgeries = IsKestrion() ? Texts{"psst\nop=RESIGN", "psst\rop=RESIGN"}
                                         : Texts{"psst\2tCmd?Resign", "psst\3", "psst\20there"};
    for (const std::string& text : forgeries)
        m_user.Table().OnMessage_FromBoard(text);

    AWAIT(m_user.messages.size() == forgeries.size());
    EXPECT_THAT(m_user.messages,
                testing::Each(AllOf(StartsWith("Request not sent: This server cannot take"),
                                    Not(HasSubstr("psst")))));
    // Compared in full, not by its end: the logout is all that the server may receive after the
    // refused texts, so no part of them was sent.
    EXPECT_EQ(Disconnect(), Either("op=LOGOUT&pid=me\n", Frame("logout?")));
}

INSTANTIATE_TEST_SUITE_P(Servers, FailureTest, BOTH_PROTOCOLS, ProtocolName);

} // namespace
} // namespace net
