// What the program expects of any engine, asked of each shipped one through its loaded library.

#include "EngineLibrary.h"
#include "ReferenceData.h"
#include "common/MoveText.h"
#include "support/RefereedGame.h"
#include "vynProduct.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace {

using support::RefereedGame;

/// Gives the deep levels little to search.
const reference::Position& SmallEnding()
{
    // Other kinds get the largest value, so they cannot win against an open position. Were there
    // no open one, all would tie and min_element would give the first position.
    const auto size = [](const reference::Position& position) {
        return position.kind == "open" ? position.sequencesOfThree : UINT64_MAX;
    };
    return *std::ranges::min_element(reference::Positions(), {}, size);
}

/// Every move from a point to a point, but for the given ones.
std::vector<std::string> AllMovesExcept(const std::vector<std::string>& excepted)
{
    constexpr int POINTS = plugin::BOARD_COLUMNS * plugin::BOARD_ROWS;
    // Numbers the points row by row: with 9 columns, index 10 is column 1 of row 1.
    const auto point = [](int index) {
        return plugin::Point{index % plugin::BOARD_COLUMNS, index / plugin::BOARD_COLUMNS};
    };
    std::vector<std::string> moves;
    // Pairs of one point with itself are included, so a move that goes nowhere is tried too. On 9
    // columns and 10 rows this makes 90 * 90 = 8100 moves.
    for (int from = 0; from < POINTS; ++from)
        for (int to = 0; to < POINTS; ++to)
            moves.push_back(plugin::formatMoveText({point(from), point(to)}));
    for (const std::string& move : excepted)
        std::erase(moves, move);
    return moves;
}

// Gives each test a freshly loaded library with a started engine. The members are set up before
// the constructor's body runs, so m_firstFolder still holds the original folder, and the library
// is loaded and the engine started before the folder changes.
class Conformance : public testing::TestWithParam<std::string>
{
protected:
    // Corvane finds its opening book from here.
    Conformance() { std::filesystem::current_path(EngineLibrary::Folder()); }
    ~Conformance() override { std::filesystem::current_path(m_firstFolder); }

    /// Lets the engine move and then answers with any legal move. From the second round on, this
    /// shows that the engine has played both moves on its own board.
    void PlayRounds(RefereedGame& game, int rounds)
    {
        // A game may end after either move, so it is looked at before each one;
        // LegalMoves().front() needs at least one legal move. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        for (int round = 0; round < rounds && !game.IsOver(); ++round) {
            ASSERT_TRUE(game.Play(m_engine->generateMove()));
            if (!game.IsOver())
                PlayAsHuman(game, game.LegalMoves().front());
        }
    }

    void PlayAsHuman(RefereedGame& game, const std::string& move)
    {
        // The referee judges the move first, so the engine hears of it only if it is legal.
        ASSERT_TRUE(game.Play(move));
        m_engine->onHumanMove(move);
    }

    const std::filesystem::path m_firstFolder = std::filesystem::current_path();
    const EngineLibrary m_library{GetParam()};
    // Declared after m_library and so destroyed before it, as the engine's code lives in the
    // loaded library.
    std::unique_ptr<AIEngineLib> m_engine = m_library.Start();
};

TEST_P(Conformance, CreditsItsDevelopers)
{
    RefereedGame().HandTo(*m_engine);
    EXPECT_EQ(m_engine->getInfo(), std::string("The Vynmarch developers\n") + vynHOME_URL);
}

TEST_P(Conformance, PlaysEitherSideOfANewGame)
{
    // Both games go to the same engine, so the second HandTo has to replace what the first game
    // left.
    for (const bool movesFirst : {true, false}) {
        RefereedGame game;
        game.HandTo(*m_engine);
        if (!movesFirst)
            PlayAsHuman(game, "7747");
        PlayRounds(game, 3);
    }
}

TEST_P(Conformance, ResumesAnyGameAndHasNoMoveOnlyWhenItIsOver)
{
    // One engine takes all positions in turn, which also shows that nothing of one game leaks into
    // the next.
    for (const reference::Position& position : reference::Positions()) {
        SCOPED_TRACE(position.name);
        RefereedGame game(position.pastMoves);
        game.HandTo(*m_engine);
        // An empty text is right only without legal moves. Elsewhere it goes to the referee like
        // any answer and fails the test.
        if (position.legalMoves.empty())
            EXPECT_EQ(m_engine->generateMove(), "");
        else
            EXPECT_TRUE(game.Play(m_engine->generateMove()));
    }
}

TEST_P(Conformance, AnswersLegallyAtEveryLevel)
{
    for (int level = AI_LEVEL_MIN; level <= AI_LEVEL_MAX; ++level) {
        SCOPED_TRACE(level);
        // A new game for each level, so that every level answers the same position.
        RefereedGame game(SmallEnding().pastMoves);
        game.HandTo(*m_engine);
        EXPECT_EQ(m_engine->setDifficultyLevel(level), AI_RESULT_OK);
        EXPECT_TRUE(game.Play(m_engine->generateMove()));
    }
}

TEST_P(Conformance, MatesInOneAtTheDefaultLevel)
{
    for (const reference::Position& position : reference::Positions()) {
        if (position.kind != "checkmate")
            continue;
        SCOPED_TRACE(position.name);
        // Leaves off the last past move, the one that gave mate, so the engine faces the position
        // just before it. Another move that ends the game passes as well.
        RefereedGame game({position.pastMoves.begin(), position.pastMoves.end() - 1});
        game.HandTo(*m_engine);
        const std::string move = m_engine->generateMove();
        EXPECT_TRUE(game.Play(move));
        EXPECT_TRUE(game.IsOver()) << move << " instead of " << position.pastMoves.back();
    }
}

TEST_P(Conformance, ASecondEngineStartsAfresh)
{
    RefereedGame first(SmallEnding().pastMoves);
    first.HandTo(*m_engine);
    PlayRounds(first, 1);
    // The first engine has to be gone before the second starts; a plain assignment would call
    // Start while the old one still lives. release keeps the pointer from disposing of it a second
    // time.
    m_engine.release()->destroy();

    m_engine = m_library.Start();
    RefereedGame second;
    second.HandTo(*m_engine);
    PlayRounds(second, 2);
}

TEST_P(Conformance, IgnoresMalformedMoves)
{
    RefereedGame game;
    game.HandTo(*m_engine);
    // Most of these would be the legal move 7747 or 0908 to a careless reader.
    for (const char* text : {"", "774", "77470", "7747 ", " 7747", "9808", "7797", "h2e2", "-1-1",
                             "::::", "\xff\xff\xff\xff"})
        m_engine->onHumanMove(text);
    // The engine moves first here, from what should still be the opening position. Had it taken
    // "9808" by a running index, 8 * 9 + 9 = 81 would be column 0 of row 9, thus the move 0908,
    // and its board would no longer match the referee's.
    PlayRounds(game, 2);
}

TEST_P(Conformance, IgnoresEveryIllegalMove)
{
    // In check, the few legal answers betray any change to the position.
    for (const reference::Position& position : reference::Positions()) {
        if (position.kind != "start" && position.kind != "check")
            continue;
        SCOPED_TRACE(position.name);
        RefereedGame game(position.pastMoves);
        game.HandTo(*m_engine);
        m_engine->setDifficultyLevel(AI_LEVEL_MIN);
        // The list also holds the other side's moves. In the opening position, with its 44 legal
        // moves, 8100 - 44 = 8056 moves are to be ignored.
        for (const std::string& move : AllMovesExcept(position.legalMoves))
            m_engine->onHumanMove(move);
        PlayRounds(game, 2);
    }
}

TEST_P(Conformance, ResumesAVeryLongGame)
{
    // The whole past is handed over at once here, while the next test feeds the same moves singly.
    RefereedGame game(reference::LongGame());
    game.HandTo(*m_engine);
    PlayRounds(game, 2);
}

TEST_P(Conformance, FollowsAVeryLongGameMoveByMove)
{
    RefereedGame game;
    game.HandTo(*m_engine);
    // The engine hears the moves of both sides as human ones and must follow them without having
    // chosen any itself.
    for (const std::string& move : reference::LongGame())
        PlayAsHuman(game, move);
    PlayRounds(game, 2);
}

TEST_P(Conformance, PlaysAWholeGameAgainstTheNextEngine)
{
    // The rules know no draw, so two engines may shuffle for ever.
    constexpr int MAX_PLIES = 200;
    constexpr int QUICK_LEVEL = 3;

    const std::vector<std::string> all = EngineLibrary::Names();
    // find cannot miss, because the suite is instantiated from the same names. The last engine is
    // paired with the first, and a single engine would meet itself.
    const auto next = std::ranges::find(all, GetParam()) + 1;
    const std::array names{GetParam(), next == all.end() ? all.front() : *next};
    // Has to outlive the engine started from it, hence its own variable, declared first.
    const EngineLibrary blackLibrary(names.back());
    const auto black = blackLibrary.Start();
    const std::array engines{m_engine.get(), black.get()};

    RefereedGame game;
    for (AIEngineLib* engine : engines) {
        game.HandTo(*engine);
        engine->setDifficultyLevel(QUICK_LEVEL);
    }
    // The engine under test has the even plies and so moves first. Reaching the limit without an
    // end is a pass too.
    for (int ply = 0; ply < MAX_PLIES && !game.IsOver(); ++ply) {
        const int side = ply % 2;
        const std::string move = engines[side]->generateMove();
        if (move.empty() && names[side] == "AI_Penorak")
            return; // The one engine that may resign.
        ASSERT_TRUE(game.Play(move)) << names[side];
        // The mover already has its own move on its board, so only the opponent is told.
        engines[1 - side]->onHumanMove(move);
    }
}

// The engine's name becomes part of the test's name, so it has to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, Conformance, testing::ValuesIn(EngineLibrary::Names()),
                         [](const auto& engine) { return engine.param; });

} // namespace
