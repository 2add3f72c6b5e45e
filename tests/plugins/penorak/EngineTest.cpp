/*
 * Drives the engine through its library interface and looks at the results in State(), which all
 * calls share. Each test starts with an initialized engine and a new game. Refusals and
 * resignations show only on standard output, so capturing has to begin just before the calls that
 * are tested.
 */
#include "penorak/Engine.h"
#include "AIEngineLib.h"
#include "ReferenceData.h"
#include "penorak/Notation.h"

#include <gtest/gtest.h>

namespace penorak {
namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class PenorakEngine : public testing::Test
{
protected:
    void SetUp() override
    {
        m_engine->initEngine(0);
        ASSERT_EQ(m_engine->initGame("", {}), AI_RESULT_OK);
    }

    std::unique_ptr<AIEngineLib> m_engine{CreateAIEngineLib()};
};

TEST_F(PenorakEngine, TheLevelIsTheDepthLimit)
{
    EXPECT_EQ(State().settings.MaxDepth, 5);
    // Levels are limited to 1 to 10, so 0 gives 1 and 11 gives 10.
    for (const auto& [level, depth] : {std::pair{0, 1}, {1, 1}, {10, 10}, {11, 10}}) {
        m_engine->setDifficultyLevel(level);
        EXPECT_EQ(State().settings.MaxDepth, depth) << level;
    }
}

TEST_F(PenorakEngine, ComplainsOfSyntaxAndPlaysOnlyLegalMoves)
{
    CaptureStdout();
    // Digits are file and row of both points, with rows counted from Black's side: "1927" is b0c2.
    // File 9 is off the board and "192" is too short, so both are bad syntax. The others are well
    // formed but illegal, and are refused silently: a blocked horse, a piece of Black's and a move
    // to the same point.
    for (const char* refused : {"9927", "192", "1938", "1022", "4444"})
        m_engine->onHumanMove(refused);
    EXPECT_EQ(GetCapturedStdout(), "Bad move syntax: j0c2\nBad move syntax: 192\n");
    EXPECT_EQ(State().GamePtr, 0);

    m_engine->onHumanMove("1927");
    EXPECT_EQ(FormatMove(State().gameMove), "b0c2");
}

TEST_F(PenorakEngine, ResignsWhenMatedHoweverOftenItIsAsked)
{
    const auto mated =
        std::ranges::find(reference::Positions(), "checkmate", &reference::Position::kind);
    m_engine->initGame(mated->text, {mated->pastMoves.begin(), mated->pastMoves.end()});

    CaptureStdout();
    EXPECT_EQ(m_engine->generateMove(), "");
    EXPECT_EQ(m_engine->generateMove(), "");
    EXPECT_EQ(GetCapturedStdout(), "resign\nresign\n");
    // Resigning adds no move to the game, so asking again meets the same position.
    EXPECT_EQ(State().GamePtr, std::ssize(mated->pastMoves));
}

TEST_F(PenorakEngine, ANewGameForgetsTheClockAndTheHashTable)
{
    const Position start;
    m_engine->generateMove();
    // One of the 40 moves is used up by the engine's own move.
    EXPECT_EQ(State().clock.MovesLeft, 39);
    EXPECT_TRUE(State().hashTable->SlotFor(start).IsFor(start));

    m_engine->initGame("", {});
    EXPECT_EQ(State().clock.MovesLeft, 40);
    EXPECT_FALSE(State().hashTable->SlotFor(start).IsFor(start));

    // Destroying the engine also takes down the shared state.
    m_engine.reset();
    EXPECT_FALSE(State().initDone());
}

} // namespace
} // namespace penorak
