// What is Arvel's own in its plug-in; the conformance suite covers the rest.

#include "EngineLibrary.h"

#include <gtest/gtest.h>

namespace {

constexpr char PLUGIN[] = "AI_Arvel";

TEST(ArvelPlugin, CannotStartAGameBeforeTheEngine)
{
    EXPECT_EQ(EngineLibrary(PLUGIN).Create()->initGame("", {}), AI_RESULT_ERROR);
}

TEST(ArvelPlugin, ReplaysThePastMovesThatItCanAndNeverReadsThePosition)
{
    const EngineLibrary library(PLUGIN);
    const auto engine = library.Start();
    ASSERT_EQ(engine->initGame("3k5/9/9/9/9/9/9/9/9/4K4 w", {"0000", "7747"}), AI_RESULT_OK);
    EXPECT_EQ(engine->onHumanMove("4948"), 0);
    EXPECT_EQ(engine->onHumanMove("7062"), 1);
    EXPECT_EQ(engine->onHumanMove("4743"), 1);
}

TEST(ArvelPlugin, OnlyTheTopLevelSearchesDeeper)
{
    const auto answers = [](int level) {
        // Loaded anew, so that no killers are left from the level before.
        const EngineLibrary library(PLUGIN);
        const auto engine = library.Start();
        engine->setDifficultyLevel(level);
        std::string moves;
        engine->initGame("", {});
        for (int ply = 0; ply < 4; ++ply)
            moves += engine->generateMove() + ' ';
        return moves;
    };
    const std::string lowest = answers(0);
    EXPECT_EQ(answers(9), lowest);
    EXPECT_NE(answers(10), lowest);
}

} // namespace
