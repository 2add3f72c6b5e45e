#include "AIEngineLib.h"
#include "kobal/Options.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace kobal::test {
namespace {

class KobalAdapter : public testing::Test
{
protected:
    std::unique_ptr<AIEngineLib> m_engine{CreateAIEngineLib()};
};

TEST_F(KobalAdapter, MapsLevelsToPlies)
{
    m_engine->initGame("", {});
    const std::pair<int, const char*> plies[] = {{-7, "1"}, {0, "1"}, {2, "1"}, {3, "2"}, {5, "2"},
                                                 {6, "3"},  {8, "3"}, {9, "4"}, {12, "4"}};
    for (const auto& [level, expected] : plies) {
        EXPECT_EQ(m_engine->setDifficultyLevel(level), AI_RESULT_OK);
        EXPECT_EQ(Options::defaultOptions().getValue("searchPly"), expected) << level;
    }
}

TEST_F(KobalAdapter, LevelLastsUntilTheNextGame)
{
    // Only a search of one ply takes the pawn, which the chariot behind it protects.
    const std::string bait = "r2ak4/4a4/9/p8/9/9/9/9/9/R2K5 w";
    const std::string takesPawn = "0903";

    m_engine->initGame(bait, {});
    m_engine->setDifficultyLevel(1);
    EXPECT_EQ(m_engine->generateMove(), takesPawn);

    m_engine->initGame(bait, {});
    EXPECT_NE(m_engine->generateMove(), takesPawn);
}

TEST_F(KobalAdapter, ReadsAndWritesColumnBeforeRow)
{
    const std::string position = "rR1k5/9/9/9/9/9/9/9/9/4K4 b";
    m_engine->initGame(position, {"the past moves are not read"});
    EXPECT_EQ(m_engine->generateMove(), "0010");

    m_engine->initGame(position, {});
    EXPECT_EQ(m_engine->onHumanMove("0001"), 0);
    EXPECT_EQ(m_engine->onHumanMove("0010"), 1);
}

TEST_F(KobalAdapter, RejectedPositionIsAnErrorAndChangesNothing)
{
    EXPECT_EQ(m_engine->initGame("not a position", {}), AI_RESULT_ERROR);
    EXPECT_EQ(m_engine->onHumanMove("7747"), 0);
    EXPECT_EQ(m_engine->setDifficultyLevel(3), AI_RESULT_OK);
    EXPECT_EQ(m_engine->generateMove(), "");

    EXPECT_EQ(m_engine->initGame("rR1k5/9/9/9/9/9/9/9/9/4K4 b", {}), AI_RESULT_OK);
    EXPECT_EQ(m_engine->initGame("9/9 w", {}), AI_RESULT_ERROR);
    EXPECT_EQ(m_engine->generateMove(), "0010");
}

} // namespace
} // namespace kobal::test
