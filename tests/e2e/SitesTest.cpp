// The main window while a server's site comes and goes.

#include "e2e/Program.h"
#include "support/servers/StandInServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {
namespace {

// Members are initialised before the constructor's body runs, so the server already has its port
// when the configuration is written. At the end the server is destroyed before the program, in
// reverse order of declaration.
class Sites : public testing::Test
{
protected:
    Sites()
    {
        program.Configure({{"/Sites/siteChoice", "0"},
                           {"/Sites/Vynmarch/serverAddress", "127.0.0.1"},
                           {"/Sites/Vynmarch/serverPort", std::to_string(server->Port())}});
        program.Start();
    }

    void LogIn()
    {
        program.Press("ctrl+l");
        program.ClickButton("Login as Guest");
        program.AwaitWindow("List of Tables");
    }

    void OpenTable()
    {
        LogIn();
        program.ClickButton("New Table");
        program.Await("page tab", "Table #1");
    }

    // Role, focus and text must match in the same widget. With an empty text this waits for a
    // focused field that has been emptied.
    Widget AwaitFocusedText(const std::string& text) const
    {
        return program.Await("the field with '" + text + "'", [&](const Widget& widget) {
            return widget.role == "text" && widget.focused && widget.text == text;
        });
    }

    Program program;
    // Optional, so that a test can destroy the server while the program is connected to it.
    std::optional<support::StandInServer> server{support::Protocol::Kestrion};
};

TEST_F(Sites, TheCutKeyCutsInATextFieldAndQuitsElsewhere)
{
    OpenTable();
    const Widget chatLine =
        program.Await("the chat line", [](const Widget& widget) { return widget.editable; });
    program.Click(chatLine.place.Centre());
    program.Type("hello");
    AwaitFocusedText("hello");
    program.Press("ctrl+a ctrl+x");
    AwaitFocusedText("");
    // Pasting twice shows that the first shortcut moved the text to the clipboard and did not
    // merely delete it.
    program.Press("ctrl+v ctrl+v");
    AwaitFocusedText("hellohello");

    // Clicking the button takes the keyboard away from the chat line, so the same key now quits.
    program.ClickButton("Reverse view");
    program.Press("ctrl+x");
    program.AwaitExit();
}

TEST_F(Sites, TheQuitKeyWorksOnceTheLoginIsDone)
{
    LogIn();
    program.ClickButton("Close");
    program.AwaitMainWindow();
    program.Press("ctrl+x");
    program.AwaitExit();
}

TEST_F(Sites, DisconnectingClosesOnlyTheSitesOwnTables)
{
    // The practice table is opened before the login, so it does not belong to the site. The move
    // at the end shows that it still works after the disconnection.
    program.Press("ctrl+p");
    program.Await("page tab", "Table #PRACTICE");
    OpenTable();

    program.ClickButton("Disconnect");
    program.WaitUntil("one table", [&] {
        const std::vector<Widget> widgets = program.Widgets();
        return std::none_of(widgets.begin(), widgets.end(),
                            [](const Widget& widget) { return widget.name == "Table #1"; });
    });
    program.DragPiece("7747");
    program.AwaitReply({"7747"});
    program.Quit();
}

TEST_F(Sites, LosingTheServerEndsItsDialogAndLeavesThisComputerSelected)
{
    LogIn();
    // The server goes while the list of tables is still open.
    server.reset();
    program.AwaitText("was lost");
    program.ClickButton("OK");

    program.ChooseMenuItem("File", "Open Saved Table...");
    program.AwaitWindow("Please choose a file to open");
    program.Press("Escape");
    program.Quit();
}

TEST_F(Sites, QuittingWaitsForADialogThatOpenedDuringTheLogout)
{
    LogIn();
    program.ClickButton("Close");
    program.AwaitMainWindow();
    // The keys are sent together so that the options sheet opens while the logout is under way.
    // The stored image shows that the program waited for the sheet to be accepted.
    program.PressAtOnce("alt+x ctrl+o");
    program.Click("page tab", "Board");
    program.Click("table cell", "wood.png");
    program.ClickButton("OK");
    program.AwaitExit();
    EXPECT_EQ(program.ReadConfiguration()["/Board/Image/path"], "wood.png");
}

TEST_F(Sites, ALoginDuringTheLogoutDoesNotHoldUpQuitting)
{
    LogIn();
    program.ClickButton("Close");
    program.AwaitMainWindow();
    program.PressAtOnce("alt+x ctrl+l");
    program.ClickButton("Login as Guest");
    // Unlike with the options sheet, nothing more has to be answered before the program exits.
    program.AwaitExit();
}

TEST_F(Sites, AnEndlessWordFromTheServerFitsOnTheScreen)
{
    // The port is needed after the server has gone, and the server must release it before the
    // listener can take it over.
    const int port = server->Port();
    server.reset();
    const auto listener = support::TcpSocket::Listen(port);
    program.Press("ctrl+l");
    program.ClickButton("Login as Guest");
    const support::TcpSocket client = listener.Accept();
    // The word has no blank at which it could be wrapped, so it has to be shortened, as the dots
    // below show. The blank line ends the message.
    client.Send("op=LOGIN&code=1&content=" + std::string(20'000, 'W') + "\n\n");

    program.AwaitText("WWW...");
    program.ClickButton("OK");
    program.Quit();
}

} // namespace
} // namespace e2e
