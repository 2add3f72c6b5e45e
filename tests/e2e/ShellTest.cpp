// The program around the board: its first start, its options, its layout and its languages.

#include "e2e/Program.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace e2e {
namespace {

using testing::IsSupersetOf;

// GoogleTest builds a new fixture for each test, so no test sees a Program that another has used.
// Tests in which a dialog or message comes before the main window begin with Launch, the others
// with Start.
class Shell : public testing::Test
{
protected:
    /// All the pieces, and the lowest row of buttons above the status line.
    void AwaitWholeTable()
    {
        program.AwaitBoard(DiagramAfter({}));
        // The frame is measured once the board is up. A Draw button that exists but sticks out of
        // the frame does not end the wait, which therefore lasts until the layout has made room
        // for the whole table.
        const Rect frame = program.AwaitMainWindow().place;
        EXPECT_TRUE(program.GetScreen().Area().Contains(frame));
        program.Await("the last button", [&](const Widget& widget) {
            return widget.name == "Draw" && frame.Contains(widget.place);
        });
    }

    // Returns the names in the order in which the widgets are reported, which the callers compare
    // exactly. The menu is closed again, so the test can go on with other input.
    std::vector<std::string> ContextMenu()
    {
        const Rect frame = program.AwaitMainWindow().place;
        // The click lands at a fixed offset from the frame's corner: for a frame at (100, 50) it
        // goes to (250, 210).
        program.RightClick({frame.x + 150, frame.y + 160});

        std::vector<std::string> items;
        // Without this wait the list could be read before the menu has opened, and would come back
        // empty.
        program.Await("a menu", [](const Widget& widget) { return widget.role == "menu item"; });
        for (const Widget& widget : program.Widgets()) {
            if (widget.role == "menu item")
                items.push_back(widget.name);
        }
        program.Press("Escape");
        return items;
    }

    Program program;
};

TEST_F(Shell, TheFirstStartAsksForTheLanguageWelcomesAndShowsAWholeBoard)
{
    // Configure is not called first, so the program has to ask for the language itself.
    program.Launch();
    program.AwaitWindow("Language selection");
    program.Click("table cell", "English");
    program.ClickButton("OK");

    program.AwaitWindow("Getting Started");
    // This click clears the box, which is stored as welcome "0". The second start below can
    // therefore go straight to the main window.
    program.Click("check box", "Show this dialog next time");
    program.ClickButton("Play With Computer");
    AwaitWholeTable();
    // Taken after the table has opened, because the size that the frame has then is the one that
    // the restart must bring back.
    const Rect grownFrame = program.AwaitMainWindow().place;
    program.Quit();

    EXPECT_THAT(program.ReadConfiguration(),
                IsSupersetOf(Settings{{"/Options/language", "en"},
                                      {"/Options/welcome", "0"},
                                      {"/Layout/Table/size/y", "586"},
                                      {"/Layout/Sites/size/x", "200"}}));

    program.Start();
    EXPECT_EQ(program.AwaitMainWindow().place, grownFrame);
    program.Quit();
    EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("GtkToolbar")));
}

TEST_F(Shell, CancellingBothQuestionsStoresTheDefaults)
{
    program.Launch();
    for (const char* title : {"Language selection", "Getting Started"}) {
        // Waiting for each title keeps the second Escape from being sent before the second dialog
        // is there to receive it.
        program.AwaitWindow(title);
        program.Press("Escape");
    }
    program.AwaitMainWindow();
    // The key ends the program, so the test waits for the exit and does not call Quit.
    program.Press("ctrl+x");
    program.AwaitExit();

    // Cancelling stores the language as "default" and not as a language code, and leaves the
    // welcome switched on.
    EXPECT_THAT(program.ReadConfiguration(),
                IsSupersetOf(Settings{{"/Options/language", "default"},
                                      {"/Options/sound", "1"},
                                      {"/Options/welcome", "1"},
                                      {"/Options/showTables", "1"},
                                      {"/Options/moveMode", "0"},
                                      {"/Options/defaultAI", ""},
                                      {"/Options/optionsPage", "0"},
                                      {"/Board/Image/path", ""},
                                      {"/Board/Piece/path", "1"},
                                      {"/Board/Color/background", "rgb(64, 64, 64)"},
                                      {"/Board/Color/foreground", "rgb(255, 255, 255)"}}));
}

TEST_F(Shell, TheWelcomeComesUpOverTheMiddleOfTheFrame)
{
    program.Configure({{"/Options/welcome", "1"}});
    program.Launch();
    // The dialog's centre has to be read while it is open. It is compared with the frame's centre
    // after both dialogs have gone, with 30 pixels of slack in each direction.
    const Point centre = program.AwaitWindow("Getting Started").place.Centre();
    program.ClickButton("Change Options...");
    program.ClickButton("Cancel");

    const Point expected = program.AwaitMainWindow().place.Centre();
    EXPECT_NEAR(centre.x, expected.x, 30);
    EXPECT_NEAR(centre.y, expected.y, 30);
    program.Quit();
}

// The options sheet is accepted unchanged, then changed and cancelled, then changed and accepted
// with a table open. The restart shows which of the choices were kept.
TEST_F(Shell, OptionsApplyToTheOpenTableAndAreKeptAcrossARestart)
{
    program.Configure();
    program.Start();

    // Accepted before any game, the sheet must not lose the engine that is found by itself.
    program.Press("ctrl+o");
    program.ClickButton("OK");
    program.AwaitMainWindow();
    program.Press("ctrl+p");
    program.AwaitBoard(DiagramAfter({}));

    program.Press("ctrl+o");
    // This change is cancelled, so showTables must still be "1" in the configuration read below.
    program.Click("check box", "Show List of Tables at login");
    program.ClickButton("Cancel");

    program.ChooseMenuItem("File", "Options...");
    program.Click("check box", "Enable Sounds");
    program.Click("radio button", "Click and Click");
    program.Click("page tab", "Board");
    program.Click("table cell", "wood.png");
    program.Click("table cell", "symbols");
    // The AI page is the last one looked at before OK, which is why optionsPage is expected to be
    // "2".
    program.Click("page tab", "AI");
    program.Click("table cell", "AI_Penorak");
    program.ClickButton("OK");

    // The table was opened before the options changed, so the new pieces and the silent toolbar
    // button show that the change reached it without a restart.
    program.ExpectPieceSet("symbols");
    EXPECT_FALSE(program.Await("toggle button", "Sounds").checked);
    program.ClickPiece("7747");
    program.AwaitReply({"7747"});
    program.Quit();

    EXPECT_THAT(program.ReadConfiguration(),
                IsSupersetOf(Settings{{"/Options/sound", "0"},
                                      {"/Options/showTables", "1"},
                                      {"/Options/moveMode", "1"},
                                      {"/Options/defaultAI", "AI_Penorak"},
                                      {"/Options/optionsPage", "2"},
                                      {"/Board/Image/path", "wood.png"},
                                      {"/Board/Piece/path", "symbols"}}));

    program.Start();
    // Sounds were stored as off, so one click turns them on, and the last check expects "1".
    program.Click("toggle button", "Sounds");
    program.Press("ctrl+p");
    program.AwaitText("AI_Penorak (1500)");
    program.ClickPiece("7747");
    program.AwaitReply({"7747"});
    program.Press("ctrl+o");
    EXPECT_TRUE(program.Await("table cell", "AI_Penorak").selected);
    program.ClickButton("Cancel");
    program.Quit();
    EXPECT_EQ(program.ReadConfiguration()["/Options/sound"], "1");
}

TEST_F(Shell, AChosenLanguageShowsAtTheNextStartWithoutItsLocale)
{
    program.Configure();
    program.Start();
    program.Press("ctrl+o");
    // The combo box is found by its present value, so this step depends on the program running in
    // English.
    program.Click("combo box", "English");
    program.Click("menu item", "Chinese (Simplified)");
    program.ClickButton("OK");
    program.AwaitText("You must restart the program");
    // The first OK accepts the sheet and this one closes the message. The Help menu must still be
    // in English afterwards, since the new language waits for the next start.
    program.ClickButton("OK");
    program.Await("menu", "Help");
    program.Quit();
    EXPECT_EQ(program.ReadConfiguration()["/Options/language"], "zh_CN");

    program.Start();
    program.Await("menu", "帮助(H)");
    program.Quit();
}

TEST_F(Shell, TheOtherLanguagesHaveTheirCatalogs)
{
    for (const auto& [language, helpMenu] : {std::pair{"fr", "Aide"}, {"vi", "Trợ giúp"}}) {
        // The language is configured before each start, because the menus take it up when the
        // program starts.
        program.Configure({{"/Options/language", language}});
        program.Start();
        program.Await("menu", helpMenu);
        program.Quit();
    }
}

TEST_F(Shell, DamagedSettingsLeaveTheProgramUsable)
{
    // The values cover several kinds of damage: a number too large for 32 bits, the largest 32-bit
    // integer, negative and zero sizes, positions far off the display, choices out of range, and
    // colours that cannot be read.
    program.Configure({{"/Layout/Frame/position/x", "-99999999999"},
                       {"/Layout/Frame/position/y", "40000"},
                       {"/Layout/Frame/size/x", "-7"},
                       {"/Layout/Frame/size/y", "2147483647"},
                       {"/Layout/Sites/size/x", "5000"},
                       {"/Layout/Table/size/x", "0"},
                       {"/Layout/Table/size/y", "99999"},
                       {"/Options/moveMode", "17"},
                       {"/Options/optionsPage", "-3"},
                       {"/Board/Color/background", "no colour"},
                       {"/Board/Color/foreground", ""}});
    program.Start();
    program.Press("ctrl+p");
    // Besides the board, this checks that the frame lies on the display in spite of the stored
    // position and size.
    AwaitWholeTable();

    program.Press("ctrl+o");
    // The stored mode 17 matches no choice, and is shown as Click and Click.
    EXPECT_TRUE(program.Await("radio button", "Click and Click").checked);
    program.ClickButton("OK");
    program.Quit();
}

TEST_F(Shell, MissingDataIsReportedAndTheProgramGoesOn)
{
    // The test deletes files, so it works on the folder that UseOwnData returns.
    const std::filesystem::path data = program.UseOwnData();
    for (const char* folder : {"boards", "pieces", "plugins"}) {
        std::filesystem::remove_all(data / folder);
        // The folders are put back empty, so the program finds them but nothing in them.
        std::filesystem::create_directory(data / folder);
    }
    std::filesystem::remove(data / "images/speaker.png");
    program.Configure();
    program.Launch();
    program.AwaitText("Failed to load Image");
    program.ClickButton("OK");

    program.AwaitMainWindow();
    program.Press("ctrl+o");
    // The two reports come one after the other in this order, and each has to be dismissed before
    // the next is awaited. The sheet itself still opens and can be cancelled.
    for (const char* report : {"no Piece-Set available", "no AI Engine available"}) {
        program.AwaitText(report);
        program.ClickButton("OK");
    }
    program.ClickButton("Cancel");
    program.Quit();
}

TEST_F(Shell, TheAboutBoxCreditsTheGroupsAndDisclaimsAnyWarranty)
{
    program.Configure();
    program.Start();
    program.Press("F1");
    program.AwaitWindow("About Vynmarch");
    program.AwaitText("Made by the Vynmarch developers and translators.");
    program.Click("toggle button", "Credits");
    program.AwaitText("Chinese (Simplified): the Vynmarch translators");
    program.Click("toggle button", "License");
    program.AwaitText("without warranty of any kind");
    program.Press("Escape");
    program.Quit();
}

// The shortcut itself is under test in both halves, so each ends with the key and AwaitExit, not
// with Quit.
TEST_F(Shell, TheQuitKeyStillWorksOnceTheWindowWithTheKeyboardHasGone)
{
    program.Configure();
    program.Start();
    // The sites tree has the keyboard, and goes out of sight.
    program.Press("ctrl+s");
    program.Press("ctrl+x");
    program.AwaitExit();

    program.Start();
    program.Press("ctrl+p");
    program.AwaitBoard(DiagramAfter({}));
    // The table goes, and there is nothing left in sight to take the keyboard.
    program.Press("ctrl+s");
    program.Press("ctrl+w");
    program.Press("ctrl+x");
    program.AwaitExit();
}

TEST_F(Shell, AWiderSitesPanelLeavesTheWholeTableInSight)
{
    // As on a first start on a small display.
    program.Configure({{"/Layout/Frame/size/x", "883"}, {"/Layout/Frame/size/y", "739"}});
    program.Start();
    program.Press("ctrl+p");
    AwaitWholeTable();

    // The sash lies along the left edge of the table windows' area.
    const Widget area = program.Await(
        "the table area", [](const Widget& widget) { return widget.role == "page tab list"; });
    // The point is two pixels left of the area and halfway down: an area at (200, 100) with a
    // height of 400 gives (198, 300).
    const Point sash{area.place.x - 2, area.place.y + area.place.height / 2};
    const int wider = 120;
    program.DragStepwise(sash, {sash.x + wider, sash.y});
    program.WaitUntil("the whole table beside the wider panel", [&] {
        // The frame is read again at each attempt because it may change while the layout settles.
        // Both conditions below use one list of widgets, so they are judged on the same reading.
        const Rect frame = program.AwaitMainWindow().place;
        const std::vector<Widget> widgets = program.Widgets();
        const auto isThere = [&](const char* role, const std::function<bool(const Rect&)>& test) {
            return std::any_of(widgets.begin(), widgets.end(), [&](const Widget& widget) {
                return widget.role == role && test(widget.place);
            });
        };
        // Half the dragged distance is enough: the area's left edge must have moved by more than
        // 60 of the 120 pixels. The slider must lie wholly inside the frame, so a table pushed out
        // of sight fails.
        return isThere("page tab list",
                       [&](const Rect& place) { return place.x > area.place.x + wider / 2; }) &&
               isThere("slider", [&](const Rect& place) { return frame.Contains(place); });
    });
    program.Quit();
}

TEST_F(Shell, TheContextMenuFollowsTheSitesTree)
{
    program.Configure();
    program.Start();
    // ElementsAre also fails on extra items or another order, so the menu for a table must not
    // keep the entries that were offered before it opened.
    EXPECT_THAT(ContextMenu(),
                testing::ElementsAre("Practice with Computer", "Open Saved Table..."));

    program.ChooseMenuItem("File", "Practice with Computer");
    program.AwaitBoard(DiagramAfter({}));
    EXPECT_THAT(ContextMenu(), testing::ElementsAre("Close Table"));
    program.Quit();
}

} // namespace
} // namespace e2e
