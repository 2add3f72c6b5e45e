// Practice games from the local site down to a plug-in in a real shared library and its thread.

#include "ReferenceData.h"
#include "core/play/TestEngine.h"
#include "core/play/vynAIPluginMgr.h"
#include "core/play/vynPracticeTable.h"
#include "support/EventPump.h"
#include "support/FakeShell.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using support::WaitUntil;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// What the test engine was asked and what it answers. Any thread.
class EngineScript
{
public:
    using Answer = std::function<std::string()>;

    /// The next call of the operation gets this answer; without one it gets the empty text.
    void On(const std::string& operation, const Answer& answer)
    {
        const std::lock_guard lock(m_mutex);
        m_answers[operation].push_back(answer);
    }
    void On(const std::string& operation, const char* answer)
    {
        // Keeps the pointer and not a copy of the text, so the text must live until the answer is
        // given; string literals do.
        On(operation, [answer] { return answer; });
    }
    void ThrowOn(const std::string& operation)
    {
        On(operation, []() -> std::string { throw std::runtime_error("broken"); });
    }

    std::vector<std::string> TakeCalls()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_calls, {});
    }

    // Records the call, then answers with the oldest answer waiting for that operation. The
    // operation is the text before the first space: "initEngine 0" looks under initEngine, and a
    // call without a space is used whole.
    std::string Call(const std::string& call)
    {
        std::unique_lock lock(m_mutex);
        m_calls.push_back(call);
        std::deque<Answer>& answers = m_answers[call.substr(0, call.find(' '))];
        if (answers.empty())
            return {};
        // A copy, because removing the entry from the queue destroys the original.
        const Answer answer = answers.front();
        answers.pop_front();
        // The answer runs without the lock, since it may block for long or use the script itself.
        // Calling back in with the mutex held would deadlock.
        lock.unlock();
        return answer();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::map<std::string, std::deque<Answer>> m_answers;
};

// The plug-in reaches the test through a free function, which finds the current test's script
// here.
EngineScript* s_script = nullptr;

class Practice : public testing::Test
{
protected:
    Practice()
    {
        s_script = &m_engine;
        // Makes the program look for plug-ins below the scratch folder.
        wxStandardPaths::Get().SetInstallPrefix(m_prefix.Path());
        // Creates the plug-in folder, which Install needs to exist, with a file in it that is no
        // library.
        m_prefix.Write(PLUGINS + "notes.txt", "");
        // The name is static and would otherwise carry over from the test before.
        vynAIPluginMgr::SetDefaultPluginName({});
        m_shell.CreateSite(vynSITE_TYPE_LOCAL);
    }
    ~Practice() override
    {
        // The tables go first, because their engines run code from the library that deleting the
        // manager unloads.
        m_shell.CloseAllTables();
        vynAIPluginMgr::DeleteInstance();
    }

    void Install(const std::string& file, const char* library = TEST_ENGINE)
    {
        std::filesystem::copy_file(library, m_prefix.Path(PLUGINS + file));
    }

    bool IsLoaded(const std::string& file) const
    {
        // RTLD_NOLOAD gives a handle only for a library that is loaded already. It also adds a
        // reference, which dlclose gives back so that asking does not keep the library loaded.
        void* handle = dlopen(m_prefix.Path(PLUGINS + file).c_str(), RTLD_NOW | RTLD_NOLOAD);
        return handle != nullptr && dlclose(handle) == 0;
    }

    void Start(const wxString& savedFile = {})
    {
        m_shell.Site()->OnLocalRequest_PRACTICE(savedFile);
    }

    void StartWithTestEngine()
    {
        Install("Test.so");
        Start();
        // Forgets the calls made while starting, so tests compare only what follows.
        m_engine.TakeCalls();
    }

    // Starts from a saved file with these moves. Each is followed by a slash, and the reader skips
    // the empty part after the last one. NextColor has to be there, even empty, for the file to
    // load.
    void Resume(const std::vector<std::string>& moves)
    {
        std::string value;
        for (const std::string& move : moves)
            value += move + "/";
        Start(m_prefix.Write("game.xml",
                             "<TABLE><Moves value='" + value + "'/><NextColor/><Pieces/></TABLE>"));
    }

    /// Returns the engine's calls, all of which have been made by then.
    std::vector<std::string> Close()
    {
        m_shell.CloseAllTables();
        return m_engine.TakeCalls();
    }

    // Lets events through while waiting, since the answer from the engine's thread reaches the
    // table as an event on the main thread.
    bool WaitForAnswer()
    {
        return WaitUntil([this] { return !Table().IsAIAnswerDue(); });
    }

    support::FakeBoard& Board() const { return *m_shell.Board("PRACTICE"); }
    vynPracticeTable& Table() const
    {
        return dynamic_cast<vynPracticeTable&>(*m_shell.Site()->FindTable("PRACTICE"));
    }

    inline static const std::string PLUGINS = "share/Vynmarch/plugins/";

    support::ScratchFolder m_prefix;
    support::LogCapture m_log;
    EngineScript m_engine;
    support::FakeShell m_shell;
};

/// For the engine thread: returns once the main thread blocks, as it does to wait for a search.
void WaitUntilMainThreadSleeps()
{
    // On Linux the main thread's id equals that of the process.
    const std::string path = "/proc/self/task/" + std::to_string(getpid()) + "/stat";
    // The state letter follows the program's name in parentheses, and S means sleeping. The file
    // is opened anew in each round to get the current state.
    for (std::string stat; stat.find(") S ") == std::string::npos; std::this_thread::yield()) {
        std::ifstream file(path);
        std::getline(file, stat);
    }
}

const reference::Position& MateByRed()
{
    const auto& positions = reference::Positions();
    // A text ending in b has black to move, so black is mated and red made the last move. The
    // reference data must hold such a position, as the result is used without a check.
    return *std::find_if(positions.begin(), positions.end(), [](const auto& position) {
        return position.kind == "checkmate" && position.text.ends_with('b');
    });
}

TEST_F(Practice, UserAndEnginePlayBackAndForth)
{
    Install("Test.so");
    m_engine.On("generateMove", "7242");
    m_engine.On("generateMove", "7062");
    EXPECT_EQ(m_shell.Site()->GetCurrentActionFlags(), 0xC0U);
    Start();
    // The second start must not open another table or engine: there is one create and one pair of
    // joins below.
    Start();
    EXPECT_EQ(m_shell.Site()->GetCurrentActionFlags(), 0U);
    EXPECT_EQ(Table().GetRedTime(), (vynTimeInfo{1500, 300, 30}));

    Board().Play("1747");
    ASSERT_TRUE(WaitForAnswer());
    // Sent between two moves, so its place in the list of calls shows that the engine gets things
    // in the order they were asked.
    Table().OnAILevelUpdate(7);
    Board().Play("1927");
    ASSERT_TRUE(WaitForAnswer());

    // The two scripted answers are used up in order, and only the engine's moves appear here, not
    // those the user made on the board.
    EXPECT_THAT(Board().events,
                ElementsAre("join me 1500 Red", "join Test 1500 Black", "move 7242", "move 7062"));
    EXPECT_THAT(Close(), ElementsAre("create", "initEngine 0", "initGame []", "onHumanMove 1747",
                                     "generateMove", "setDifficultyLevel 7", "onHumanMove 1927",
                                     "generateMove", "delete"));
    EXPECT_EQ(m_shell.Site()->GetCurrentActionFlags(), 0xC0U);
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

TEST_F(Practice, ClosingDuringASearchWaitsForItAndDiscardsTheAnswer)
{
    StartWithTestEngine();
    std::atomic<bool> thinking = false;
    // Runs on the engine's thread. It holds the search open until the main thread blocks inside
    // Close, then leaves a mark; the mark must come before delete, which proves that closing
    // waited.
    m_engine.On("generateMove", [&] {
        thinking = true;
        WaitUntilMainThreadSleeps();
        m_engine.Call("search ends");
        return "7242";
    });
    Board().Play("1747");
    // Makes sure that the search has begun before the table is closed.
    while (!thinking)
        std::this_thread::yield();

    EXPECT_THAT(Close(), ElementsAre("onHumanMove 1747", "generateMove", "search ends", "delete"));
    // The answer 7242 must not be left in the queue for a table that is gone.
    EXPECT_FALSE(wxAppConsole::GetInstance()->HasPendingEvents());
}

TEST_F(Practice, ResigningAndOfferingADrawEndTheGameAtOnce)
{
    StartWithTestEngine();
    Table().OnResignCommand_FromBoard();
    // The user plays red here, so resigning makes black the winner.
    EXPECT_EQ(Board().events.back(), "over black_win");
    Table().OnDrawCommand_FromBoard();
    EXPECT_EQ(Board().events.back(), "over drawn");
}

TEST_F(Practice, AnAnswerThatComesAfterTheResignationIsNotPlayed)
{
    StartWithTestEngine();
    m_engine.On("generateMove", "7242");
    Board().Play("1747");
    // The answer was already asked for and still arrives. The wait below lets it come in, and the
    // last event shows that it was not played.
    Table().OnResignCommand_FromBoard();
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(Board().events.back(), "over black_win");
}

TEST_F(Practice, ResigningAfterACheckmateDoesNotMakeTheLoserWin)
{
    Install("Test.so");
    Resume(MateByRed().pastMoves);
    Table().OnResignCommand_FromBoard();
    // The mate has decided the game for red; counting the resignation of the red user would give
    // black_win.
    EXPECT_EQ(Board().events.back(), "over red_win");
}

TEST_F(Practice, TheMatingMoveReachesTheEngineWithoutAskingForAReply)
{
    Install("Test.so");
    std::vector<std::string> moves = MateByRed().pastMoves;
    const std::string mate = moves.back();
    // Everything but the mating move is resumed, so that the user plays it on the board.
    moves.pop_back();
    Resume(moves);
    m_engine.TakeCalls();

    ASSERT_TRUE(Board().Play(mate));
    EXPECT_FALSE(Table().IsAIAnswerDue());
    EXPECT_THAT(Close(), ElementsAre("onHumanMove " + mate, "delete"));

    // A game resumed after the mate is over from the start and must not set off a search either.
    Resume(MateByRed().pastMoves);
    EXPECT_THAT(Close(), testing::Not(Contains("generateMove")));
}

TEST_F(Practice, AResumedGameGivesTheEngineOnlyTheMovesThatTheRefereeAccepted)
{
    Install("Test.so");
    m_engine.On("generateMove", "7242");
    // The second 1747 is illegal because its cannon has already left, so replaying stops there and
    // the 7242 of the file is never reached. The 7242 on the board below is the engine's answer.
    Resume({"1747", "1747", "7242"});
    ASSERT_TRUE(WaitForAnswer());

    EXPECT_THAT(Board().Moves(), ElementsAre("1747", "7242"));
    EXPECT_THAT(m_log.Messages(), ElementsAre(EndsWith("could not be replayed from move 2 on.")));
    // The position given to the engine is the one after 1747, with the cannon in the middle of row
    // 4C2C1 and black to move; the accepted move is listed as well.
    EXPECT_THAT(
        Close(),
        ElementsAre("create", "initEngine 0",
                    "initGame [rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/4C2C1/9/RHEAKAEHR b] 1747",
                    "generateMove", "delete"));
}

TEST_F(Practice, TheEngineCatchesUpWithMovesPlayedWithoutIt)
{
    StartWithTestEngine();
    m_engine.On("generateMove", "7062");
    // Two moves bring the turn back to red, so catching up reports both but asks for no answer.
    for (const char* move : {"1747", "7242"})
        Board().PlaySilently(move);
    Table().CatchUpAI();
    EXPECT_FALSE(Table().IsAIAnswerDue());

    Board().PlaySilently("1927");
    Table().CatchUpAI();
    // The second call finds nothing new and must not start another search.
    Table().CatchUpAI();
    ASSERT_TRUE(WaitForAnswer());

    // The engine hears of this move although the game is over, but no longer has to reply. Its own
    // 7062 is not reported back to it.
    Board().PlaySilently("0919");
    Table().OnResignCommand_FromBoard();
    Table().CatchUpAI();
    EXPECT_THAT(Close(), ElementsAre("onHumanMove 1747", "onHumanMove 7242", "onHumanMove 1927",
                                     "generateMove", "onHumanMove 0919", "delete"));
}

TEST_F(Practice, AnEngineThatThrowsWhilePlayingHasNoMove)
{
    Install("Test.so");
    for (const std::string operation : {"onHumanMove", "generateMove"}) {
        support::LogCapture log;
        Start();
        m_engine.ThrowOn("setDifficultyLevel");
        // Scripted separately from the level change, so one engine fails twice in a game and still
        // has to keep running.
        m_engine.ThrowOn(operation);
        Table().OnAILevelUpdate(1);
        Board().Play("1747");
        ASSERT_TRUE(WaitForAnswer());

        // Nothing follows the word because the failed engine delivers an empty move.
        EXPECT_EQ(Board().events.back(), "refused ");
        EXPECT_THAT(log.Messages(),
                    ElementsAre("setDifficultyLevel: The AI Engine failed [broken].",
                                operation + ": The AI Engine failed [broken]."));
        Close();
    }
}

TEST_F(Practice, AnEngineThatThrowsWhileStartingIsNoEngine)
{
    Install("Test.so");
    for (const char* operation : {"create", "initEngine"}) {
        m_engine.ThrowOn(operation);
        Start();
        EXPECT_EQ(m_shell.WindowCount(), 0U);
        EXPECT_THAT(std::exchange(m_shell.messages, {}),
                    ElementsAre("Create Practice Table: No AI Plugin found."));
    }
    // An engine that throws while being created never existed and needs no delete, whereas one
    // that fails in initEngine has to be deleted.
    EXPECT_THAT(Close(), ElementsAre("create", "create", "initEngine 0", "delete"));
}

TEST_F(Practice, AGameThatCannotBeSetUpLeavesTheTableWithoutOpponent)
{
    const std::string cannotResume =
        "Create Practice Table: The AI Plugin does not support the 'resume game' feature.";
    const std::string failed =
        "Create Practice Table: The AI Plugin could not initialize the game.";
    // After each failure the engine must be gone and the black seat empty, yet the table stays
    // open and the user can move. Taking the messages out leaves none for the next case.
    const auto expectNoOpponent = [this](const auto& messages) {
        EXPECT_THAT(std::exchange(m_shell.messages, {}), messages);
        EXPECT_EQ(Table().GetBlackPlayer(), nullptr);
        EXPECT_EQ(m_engine.TakeCalls().back(), "delete");
        EXPECT_TRUE(Board().Play("1747"));
        Close();
    };
    Install("Test.so");

    m_engine.On("initGame", "3");
    // Even without moves a saved file counts as resuming, so the same answer 3 gives another
    // message than for a new game.
    Resume({});
    expectNoOpponent(ElementsAre(cannotResume));

    m_engine.On("initGame", "3");
    Start();
    expectNoOpponent(ElementsAre(failed));

    m_engine.ThrowOn("initGame");
    Start();
    expectNoOpponent(ElementsAre(failed));

    // The user gets no message for an unreadable file; the reason is only logged.
    Start(m_prefix.Write("foreign.xml", "<html/>"));
    expectNoOpponent(IsEmpty());
    EXPECT_THAT(m_log.Messages().back(),
                StartsWith("OnLocalRequest_PRACTICE: Fail to load game from ["));
}

TEST_F(Practice, WithoutAnyPluginTheUserIsToldSo)
{
    Start();
    EXPECT_THAT(m_shell.messages, ElementsAre("AI Creation: There is no AI Engine available.",
                                              "Create Practice Table: No AI Plugin found."));
}

TEST_F(Practice, AFileThatIsNoPluginIsReported)
{
    m_prefix.Write(PLUGINS + "Text.so", "not a library");
    Install("Bare.so", NO_ENGINE);
    // Text cannot be loaded at all, Bare loads but lacks the factory, and Absent has no file. The
    // empty reason of the last matches any message, so for it only the final log line counts.
    const std::pair<std::string, const char*> cases[] = {
        {"Text", "Load: Fail to load plugin [Text]."},
        {"Bare", "Load: Function [CreateAIEngineLib] not found in [Bare]."},
        {"Absent", ""},
    };
    for (const auto& [name, reason] : cases) {
        support::LogCapture log;
        vynAIPluginMgr::SetDefaultPluginName(name);
        Start();
        EXPECT_THAT(log.Messages(), Contains(StartsWith(reason)));
        EXPECT_EQ(log.Messages().back(),
                  "CreateDefaultAIEngineLib: The AI Engine [" + name + "] could not be loaded.");
    }
    EXPECT_EQ(m_shell.WindowCount(), 0U);
    // It had been loaded to look for the factory and must be released again.
    EXPECT_FALSE(IsLoaded("Bare.so"));
}

TEST_F(Practice, OneLibraryIsLoadedAtATime)
{
    for (const char* file : {"B.old.so", "A.so", ".Hidden.so"})
        Install(file);
    m_prefix.Write(PLUGINS + "Folder.so/file", "");
    const wxArrayString names = vynAIPluginMgr::GetInstance()->GetNamesOfAllAIPlugins();
    // The name ends at the first dot, so B.old.so is B. Hidden files and folders are left out, and
    // listing loads nothing.
    EXPECT_EQ(wxJoin(names, ' '), "A B");
    EXPECT_FALSE(IsLoaded("A.so"));

    Start();
    vynAIPluginMgr::SetDefaultPluginName("B");
    Close();
    // Neither the new default nor closing the table unloads the library; the next start swaps it.
    EXPECT_TRUE(IsLoaded("A.so"));

    Start();
    EXPECT_TRUE(Board().Saw("join B 1500 Black"));
    EXPECT_FALSE(IsLoaded("A.so"));
    Close();
    vynAIPluginMgr::DeleteInstance();
    EXPECT_FALSE(IsLoaded("B.old.so"));
}

} // namespace

// Outside the unnamed namespace, because the plug-in's reference to it is resolved by name when
// the library is loaded. Valid only while a Practice fixture has set the script.
std::string AnswerForTestEngine(const std::string& call)
{
    return s_script->Call(call);
}
