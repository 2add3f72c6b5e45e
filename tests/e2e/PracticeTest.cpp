// Practice games, played on the real program.

#include "e2e/Program.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace e2e {
namespace {

using testing::HasSubstr;

// A move is four digits, the column and row it starts from and then those it goes to, counted from
// the top left corner: "7747" goes from column 7, row 7 to column 4, row 7.
const std::string CENTRAL_CANNON = "7747";
const std::string LEFT_PAWN = "0605";

/// Red takes the central pawn at its second move and mates with both cannons.
const Moves DOUBLE_CANNON_MATE{"7747", "0001", "4743", "0100", "1715", "0001", "1545"};

// The count must lie between 0 and the number of moves, since nothing here checks it. A count of 0
// gives an empty list, which stands for the opening position.
Moves FirstOf(const Moves& moves, int count)
{
    return {moves.begin(), moves.begin() + count};
}

class Practice : public testing::Test
{
protected:
    void StartGame(const Settings& settings = {})
    {
        program.Configure(settings);
        program.Start();
        program.Press("ctrl+p");
        program.AwaitBoard(DiagramAfter({}));
    }

    // The click toggles the box, so it must be unticked beforehand. Each move is awaited on the
    // board before the next drag, because a later move may start where an earlier one ended, as
    // "0100" does after "0001".
    void PlayBothSides(const Moves& moves)
    {
        program.Click("check box", "Play with yourself");
        for (std::size_t index = 0; index < moves.size(); ++index) {
            program.DragPiece(moves[index]);
            program.AwaitBoard(DiagramAfter(FirstOf(moves, index + 1)));
        }
    }

    /// The words stand in the river, and nothing else there is pure red.
    bool ShowsGameOver(const SeenBoard& board) const
    {
        // The picture is new at each call but the pixel positions come from the given board, so
        // the window must not have moved since that was read.
        const Screenshot shot = program.GetScreen().Capture();
        const Point end = board.PixelOf({8, 5});
        for (int y = board.PixelOf({0, 4}).y; y < end.y; ++y) {
            for (int x = board.topLeft.x; x < end.x; ++x) {
                if (shot.At({x, y}) == 0xFF0000)
                    return true;
            }
        }
        return false;
    }

    // A name without an extension ends up with ".xml". The typed name must be visible before
    // Return is pressed, or the dialog could be confirmed with only part of it.
    void SaveAs(const std::string& name)
    {
        program.ChooseMenuItem("File", "Save Table...");
        program.AwaitWindow("Please choose a file to save");
        program.Type(name);
        program.AwaitText(name);
        program.Press("Return");
    }

    // The name has to equal the table cell's exactly, so it includes the extension that SaveAs may
    // omit.
    void Resume(const std::string& name)
    {
        program.ChooseMenuItem("File", "Open Saved Table...");
        program.Click("table cell", name);
        program.ClickButton("Open");
    }

    // googletest builds a new fixture for each test, so each has its own desktop and home folder.
    // Within one test both outlive a restart of the program.
    Program program;
};

class EveryEngine : public Practice, public testing::WithParamInterface<const char*>
{};

TEST_P(EveryEngine, AnswersADraggedMove)
{
    StartGame({{"/Options/defaultAI", GetParam()}});
    program.AwaitText(std::string(GetParam()) + " (1500)");

    program.DragPiece(CENTRAL_CANNON);
    program.AwaitReply({CENTRAL_CANNON});
    program.Quit();
}

// The engine's name becomes the last part of the test's name, where googletest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryEngine,
                         testing::Values("AI_Arvel", "AI_Corvane", "AI_KOBAL", "AI_Penorak"),
                         [](const auto& row) { return row.param; });

TEST_F(Practice, ClickModeRefusesAnIllegalMoveAndPlaysInTheReversedView)
{
    StartGame({{"/Options/moveMode", "1"}});

    // A pawn may advance one point at a time, and this asks for two, from row 6 to row 4.
    program.ClickPiece("0604");
    program.AwaitText("Move is not valid.");
    program.AwaitBoard(DiagramAfter({}));

    program.ClickButton("Reverse view");
    program.AwaitBoard(Reversed(DiagramAfter({})));
    program.ClickPiece(Reversed(LEFT_PAWN));
    // AwaitReply compares with diagrams in the normal view, so the view is turned back before the
    // answer is read.
    program.ClickButton("Reverse view");
    program.AwaitReply({LEFT_PAWN});
    program.Quit();
}

TEST_F(Practice, BothSidesPlayToCheckmateAndTheGameIsReviewedAcrossItsCapture)
{
    StartGame();
    // Shows that the river has no pure red at the start, without which finding it after the mate
    // would prove nothing.
    EXPECT_FALSE(ShowsGameOver(program.AwaitBoard(DiagramAfter({}))));
    PlayBothSides(DOUBLE_CANNON_MATE);
    const SeenBoard board = program.AwaitBoard(DiagramAfter(DOUBLE_CANNON_MATE));
    program.WaitUntil("the game's end", [&] { return ShowsGameOver(board); });

    program.ClickButton("|<");
    program.AwaitBoard(DiagramAfter({}));
    // The third move, "4743", is the capture. Stepping back from it to two moves must therefore
    // put the taken pawn back on the board.
    for (const int shown : {1, 2, 3}) {
        program.ClickButton(">");
        program.AwaitBoard(DiagramAfter(FirstOf(DOUBLE_CANNON_MATE, shown)));
    }
    program.ClickButton("<");
    program.AwaitBoard(DiagramAfter(FirstOf(DOUBLE_CANNON_MATE, 2)));
    program.ClickButton(">|");
    program.AwaitBoard(DiagramAfter(DOUBLE_CANNON_MATE));
    program.Quit();
}

TEST_F(Practice, TheEngineTakesOverThePositionThatTheUserLeavesIt)
{
    // Three moves, red's, black's and red's, leave black to play.
    Moves moves{CENTRAL_CANNON, "7062", "7967"};
    StartGame();
    PlayBothSides(moves);

    // Black is to move when the user stops playing both sides.
    program.Click("check box", "Play with yourself");
    moves.push_back(program.AwaitReply(moves));
    // Any legal move will do for red, as the engine's answer is not known beforehand.
    moves.push_back(LegalMovesAfter(moves).front());
    program.DragPiece(moves.back());
    program.AwaitReply(moves);
    program.Quit();
}

TEST_F(Practice, TheLevelReachesTheEngineAndTheWindowAnswersWhileItThinks)
{
    std::filesystem::copy(PUPPET_ENGINE, program.UseOwnData() + "/plugins");
    // Opening a named pipe for reading blocks until somebody opens it for writing, which keeps the
    // engine thinking for as long as the test wants.
    ASSERT_EQ(mkfifo(program.HomePath("puppet-move").c_str(), S_IRWXU), 0);
    StartGame({{"/Options/defaultAI", "AI_Puppet"}});

    const Rect slider =
        program.Await("the slider", [](const Widget& widget) { return widget.role == "slider"; })
            .place;
    program.Drag(slider.Centre(), {slider.x + slider.width, slider.Centre().y});
    program.DragPiece(CENTRAL_CANNON);
    // Once this line is the last output, the engine is about to wait at the pipe or already does,
    // so what follows happens during its thinking.
    program.WaitUntil("the engine", [&] { return program.Output().ends_with("thinks\n"); });
    // The two lines must be adjacent: level 10, from the slider's right end, was the last one set
    // before the move arrived.
    EXPECT_THAT(program.Output(), HasSubstr("level 10\npuppet hears 7747\n"));

    program.ClickButton("Reverse view");
    program.AwaitBoard(Reversed(DiagramAfter({CENTRAL_CANNON})));

    // Writing to the pipe releases the engine, which reads this as its move.
    program.WriteFile("puppet-move", "7062");
    program.AwaitBoard(Reversed(DiagramAfter({CENTRAL_CANNON, "7062"})));
    program.Quit();
}

TEST_F(Practice, ASavedGameIsResumedAfterARestartWithTheEngineToMove)
{
    Moves moves{"7747", "7062", "7967"};
    StartGame();
    PlayBothSides(moves);
    SaveAs("opening");
    program.WaitUntil("the file", [&] { return !program.ReadFile("opening.xml").empty(); });
    program.Quit();

    program.Start();
    Resume("opening.xml");
    moves.push_back(program.AwaitReply(moves));

    // The engine goes on from the same position as the board.
    program.AwaitMainWindow();
    // The chariot steps to the point that the horse left with "7967".
    moves.emplace_back("8979");
    program.DragPiece(moves.back());
    program.AwaitReply(moves);
    program.Quit();
}

TEST_F(Practice, SavingAsksBeforeItReplacesAFileAndReportsAFailure)
{
    program.WriteFile("kept.xml", "precious");
    StartGame();

    SaveAs("kept");
    program.AwaitText("kept.xml] already exists");
    program.ClickButton("No");

    // Not even root may create a file there.
    SaveAs("/proc/game.xml");
    program.AwaitText("The game could not be saved to [/proc/game.xml].");
    program.ClickButton("OK");
    program.Quit();
    // Read after the program has ended, so that a late write would be noticed too.
    EXPECT_EQ(program.ReadFile("kept.xml"), "precious");
}

TEST_F(Practice, ADamagedSavedGameIsReportedAndTheNextGameCanBePlayed)
{
    program.WriteFile("damaged.xml", "<TABLE");
    program.Configure();
    program.Start();
    Resume("damaged.xml");
    program.AwaitText("Fail to load game from");
    program.ClickButton("OK");

    // The table of the failed load is closed first, so that the practice game gets one of its own.
    program.ChooseMenuItem("File", "Close Table");
    program.ChooseMenuItem("File", "Practice with Computer");
    program.AwaitText("AI_Arvel joined");
    program.DragPiece(CENTRAL_CANNON);
    program.AwaitReply({CENTRAL_CANNON});
    program.Quit();
}

} // namespace
} // namespace e2e
