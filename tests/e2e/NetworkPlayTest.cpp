// An evening at a game server through the real windows, against a client without any.

#include "e2e/Program.h"
#include "net/Servers.h"

namespace e2e {
namespace {

using support::Protocol;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A text distinctive enough to search for: it must reach the server but appear in neither the
// settings file nor the program's output.
constexpr char PASSWORD[] = "open-sesame";

/// Red's doubled cannons mate.
const Moves SHORT_GAME{"7747", "0001", "4743", "0100", "1715", "0001", "1545"};

/// Ann sits at the real program, Bob is her opponent.
class NetworkPlay : public testing::TestWithParam<Protocol>
{
protected:
    bool IsKestrion() const { return GetParam() == Protocol::Kestrion; }

    /// Into the window's n-th field, in place of what it holds.
    void FillIn(std::size_t fieldNumber, const std::string& text) const
    {
        std::vector<Widget> fields;
        m_program.WaitUntil("a field for '" + text + "'", [&] {
            fields = m_program.Widgets();
            // Leaves only fields that take input in the window with the keyboard, so the number
            // counts within that window, in the order in which the bus lists them.
            std::erase_if(fields, [](const Widget& widget) {
                return !widget.editable || !widget.inActiveWindow;
            });
            return fields.size() > fieldNumber;
        });
        m_program.Click(fields[fieldNumber].place.Centre());
        // Selects the old content, so that typing replaces it.
        m_program.Press("ctrl+a");
        m_program.Type(text);
    }

    // Looks at the table in m_tableId, which must therefore name the right table before the call.
    // A timeout throws, which ends the test from any depth of helpers.
    void BobSees(const std::string& event)
    {
        if (!support::WaitUntil([&] { return m_bob.Saw(event, m_tableId); }))
            throw std::runtime_error("Bob waited in vain for '" + event + "'");
    }

    void LogIn()
    {
        // Bob goes online first, so that he is there to witness what Ann does.
        m_bob.Connect(GetParam(), {net::LOOPBACK, m_server.Port()}, "bob");
        AWAIT(m_bob.onlinePlayers.contains("bob"));

        const std::string site = IsKestrion() ? "/Sites/Vynmarch/" : "/Sites/Chesscape/";
        m_program.Configure({{"/Sites/siteChoice", IsKestrion() ? "1" : "0"},
                             {site + "serverAddress", net::LOOPBACK},
                             {site + "serverPort", std::to_string(m_server.Port())}});
        m_program.Start();
        m_program.ClickButton("Connect");
        m_program.Click("radio button", IsKestrion() ? "Kestrion" : "Chesscape");
        FillIn(0, "ann");
        FillIn(1, PASSWORD);
        m_program.Press("Return");
        m_program.AwaitWindow("List of Tables");
        // Shows that the password was really sent; without this, its absence from the files at the
        // end would prove little.
        EXPECT_THAT(m_server.RequestsOf("ann"), Contains(HasSubstr(PASSWORD)));
    }

    void HostTable()
    {
        m_program.ClickButton("New Table");
        m_program.Await("page tab", "Table #1");
        // With Kestrion, Ann sits at Red without a click, as Bob's view below confirms.
        if (!IsKestrion())
            m_program.ClickButton("Play RED");
        m_program.AwaitText("ann (1500)");

        // What the server has told Bob of the table comes before its answer to this.
        m_bob.Player().QueryPlayerInfo("ann");
        AWAIT(!m_bob.messages.empty());
        m_bob.Site()->OnLocalRequest_JOIN(m_tableId);
        BobSees("join ann 1500 Red");
        m_bob.Table().OnJoinCommand_FromBoard(vynCOLOR_BLACK);
        BobSees("join bob 1500 Black");
        m_program.AwaitText("bob (1500)");
    }

    void ChangeSettings()
    {
        m_program.ClickButton("Table settings");
        m_program.AwaitWindow("Table settings");
        FillIn(0, "15");
        m_program.ClickButton("Save Settings");
        // The field takes minutes and the message gives seconds: 15 x 60 = 900.
        m_program.AwaitText("Timer changed to 900/");
        AWAIT(m_bob.Table().GetInitialTime().nGame == 900);
    }

    void Chat()
    {
        // The settings window must have given up the keyboard first, or FillIn() could pick one of
        // its fields.
        m_program.AwaitMainWindow();
        FillIn(0, "100% a&b; ");
        // By code point, since the keyboard has no such keys.
        m_program.Press("ctrl+shift+u 5 c 0 6 space ctrl+shift+u 5 1 9 b space Return");
        // Kestrion delivers the text unchanged. With Chesscape the special characters arrive
        // encoded: % as %25, & as %26 and ; as %3B.
        BobSees(IsKestrion() ? "wall ann: 100% a&b; 将军" : "wall ann: 100%25 a%26b%3B 将军");

        m_bob.Table().OnMessage_FromBoard(wxString::FromUTF8("好; 5% & more"));
        m_program.AwaitText(IsKestrion() ? "好; 5% & more" : "好%3B 5%25 %26 more");
    }

    void Play(const Moves& game, vynColor annsColor)
    {
        const bool isReversed = annsColor == vynCOLOR_BLACK;
        Moves played;
        for (const std::string& move : game) {
            // Red moves at even counts. As Black, Ann therefore moves when one, three or more odd
            // numbers of moves have been played.
            if (played.size() % 2 == (isReversed ? 1 : 0)) {
                // Ann's own side is at the bottom of her window, so as Black she drags along the
                // turned points: "7242" becomes "1747".
                m_program.DragPiece(isReversed ? Reversed(move) : move);
                BobSees("move " + move);
            } else {
                ASSERT_TRUE(m_bob.Board(m_tableId)->Play(move));
            }
            played.push_back(move);
            const Diagram diagram = DiagramAfter(played);
            // Waits after Bob's moves as well, so that the next drag starts from a board that is
            // up to date.
            m_program.AwaitBoard(isReversed ? Reversed(diagram) : diagram);
        }
    }

    void JoinBobsTable()
    {
        m_program.ClickButton("Close");
        // Bob must see Ann leave while m_tableId still names the old table and before he closes
        // his side of it.
        BobSees("leave ann");
        m_bob.CloseTable(m_tableId);

        m_tableId = "2";
        m_bob.Site()->OnLocalRequest_NEW();
        AWAIT(m_bob.Board(m_tableId));
        m_bob.Table(m_tableId).OnJoinCommand_FromBoard(vynCOLOR_RED);
        // The first game moved 16 points from Bob to Ann: 1500 - 16 = 1484, and 1516 for her.
        BobSees("join bob 1484 Red");
        m_bob.Table(m_tableId).OnPlayerInviteRequest_FromBoard("ann");
        m_program.AwaitText("*INVITE from [bob (1484)] to Table [2]");
        m_program.ClickButton("OK");

        m_program.ClickButton("List");
        m_program.ClickButton("Join Table");
        m_program.ClickButton("Play BLACK");
        BobSees("join ann 1516 Black");
        // Ann is now Black, so the start position must appear turned.
        m_program.AwaitBoard(Reversed(DiagramAfter({})));
    }

    void AcceptDraw()
    {
        m_bob.Table(m_tableId).OnDrawCommand_FromBoard();
        m_program.AwaitText("Do you want to accept a Draw?");
        // The dialog must open with "No" focused, so that a stray Return does not accept the draw.
        m_program.Await("the harmless answer to have the keyboard",
                        [](const Widget& widget) { return widget.name == "No" && widget.focused; });
        m_program.ClickButton("Yes");
        BobSees(IsKestrion() ? "over drawn Agreed" : "over drawn");
        m_program.AwaitText("Game drawn.");
    }

    void Leave()
    {
        m_program.ClickButton("Disconnect");
        // Once Bob sees that Ann is gone, the server has handled her logout, so it can be checked
        // as her last request.
        AWAIT(!m_bob.onlinePlayers.contains("ann"));
        EXPECT_THAT(m_server.RequestsOf("ann").back(),
                    HasSubstr(IsKestrion() ? "op=LOGOUT" : "logout?"));
        m_program.Quit();
    }

    // Declared first and so destroyed last, after the program and Bob, who both connect to it.
    support::StandInServer m_server{GetParam()};
    Program m_program;
    net::User m_bob;
    wxString m_tableId = "1";
};

TEST_P(NetworkPlay, AUserLogsInWinsAGameDrawsAnotherAndLeaves)
{
    // A failed ASSERT leaves only the helper it stands in; this wrapper makes the test stop too
    // instead of running on from a broken state.
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(HostTable());
    ASSERT_NO_FATAL_FAILURE(ChangeSettings());
    Chat();
    ASSERT_NO_FATAL_FAILURE(Play(SHORT_GAME, vynCOLOR_RED));
    m_program.AwaitText("Game Over. ann won.");
    m_program.AwaitText("ann (1516)");

    ASSERT_NO_FATAL_FAILURE(JoinBobsTable());
    ASSERT_NO_FATAL_FAILURE(Play({"7747", "7242"}, vynCOLOR_BLACK));
    AcceptDraw();
    ASSERT_NO_FATAL_FAILURE(Leave());

    // Read after Leave() has quit the program. The user name is kept, the password is not.
    EXPECT_THAT(m_program.ReadFile(".Vynmarch"), HasSubstr("username=ann"));
    EXPECT_THAT(m_program.ReadFile(".Vynmarch") + m_program.Output(), Not(HasSubstr(PASSWORD)));
}

TEST_P(NetworkPlay, TheListOfTablesKeepsItsSizeFromOneStartToTheNext)
{
    ASSERT_NO_FATAL_FAILURE(LogIn());
    m_program.ClickButton("Close");
    m_program.Quit();
    const Settings first = m_program.ReadConfiguration();

    m_program.Start();
    m_program.ClickButton("Connect");
    // Only the password is typed: the server choice and the user name must come from the first
    // run.
    FillIn(1, PASSWORD);
    m_program.Press("Return");
    m_program.AwaitWindow("List of Tables");
    m_program.ClickButton("Close");
    m_program.Quit();
    const Settings second = m_program.ReadConfiguration();

    // A size that was never saved makes at() throw, so two missing values cannot pass as equal.
    for (const char* key : {"/Layout/TablesDialog/size/x", "/Layout/TablesDialog/size/y"})
        EXPECT_EQ(second.at(key), first.at(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Servers, NetworkPlay, net::BOTH_PROTOCOLS, net::ProtocolName);

} // namespace
} // namespace e2e
