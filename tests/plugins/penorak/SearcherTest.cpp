/*
 * Runs whole searches on small positions with known answers and checks the move, score, depth and
 * node count that come back, then the budgets that the game clock hands out. Each Search call
 * builds a new Searcher, but the hash table and the tables behind State() live on between calls.
 * InitGame therefore runs before each fixture test, and again inside a test whose second search
 * must not build on the first.
 */
#include "Setup.h"
#include "penorak/Engine.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace penorak {
namespace {

constexpr Milliseconds AN_HOUR = 3'600'000;

class PenorakSearch : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(InitGame()); }

    SearchResult Search(Position& position, int depth, Move last = NULL_MOVE, int gamePlies = 0)
    {
        m_settings.MaxDepth = depth;
        return Searcher(position, *State().hashTable, State().tables, m_settings, m_budget)
            .Run(last, gamePlies);
    }

    SearchSettings m_settings;
    // Both limits are an hour, so the clock does not end a search unless a test changes the
    // budget.
    TimeBudget m_budget{GetTickCount(), AN_HOUR, AN_HOUR};
};

TEST_F(PenorakSearch, ReachesTheDepthLimitRestoresThePositionAndRemembers)
{
    Position position;
    const Move last = PlayLine(position, "h2e2 h9g7");
    const Position before = position;

    const SearchResult first = Search(position, 5, last);
    EXPECT_EQ(first.depth, 5);
    // Looks from piece to square and from square to piece, as taking back moves has to restore
    // both.
    for (Piece piece = RED; piece < PIECE_CODES; ++piece) {
        EXPECT_EQ(position.SquareOf(piece), before.SquareOf(piece));
        EXPECT_EQ(position.At(before.SquareOf(piece)), piece);
    }
    EXPECT_EQ(position.GetTally().hashKeyL, before.GetTally().hashKeyL);
    EXPECT_EQ(position.GetTally().difEval, before.GetTally().difEval);
    // The second search can use what the first left in the hash table, so it must need fewer than
    // half the nodes.
    EXPECT_LT(Search(position, 5, last).nodeCnt, first.nodeCnt / 2);
}

TEST_F(PenorakSearch, StopsAtAMateWhichItScoresByItsLength)
{
    // Red mates in three plies: b1b8, the king steps to e7, c9c7. The mating move lies two plies
    // below the root, hence WON - 2, and the search ends at depth 3 although 10 were allowed.
    Position position = PositionFrom("2R6/4k4/9/9/9/p8/9/9/1R7/3K5 w");
    const SearchResult result = Search(position, 10);
    EXPECT_EQ(result.score, WON - 2);
    EXPECT_EQ(result.depth, 3);
    EXPECT_LT(result.nodeCnt, 600U) << "lines too long to beat the known mate were searched";
}

TEST_F(PenorakSearch, SeesTheRecaptureBeyondItsDepth)
{
    // The chariot on a9 guards the horse on a7. Depth 1 ends right after a0a7, so the recapture
    // shows only if captures are followed further.
    Position defended = PositionFrom("r2k5/9/h8/9/9/9/9/9/9/R4K3 w");
    EXPECT_NE(FormatMove(Search(defended, 1).move), "a0a7");
    ASSERT_TRUE(InitGame());
    Position hanging = PositionFrom("1r1k5/9/h8/9/9/9/9/9/9/R4K3 w");
    EXPECT_EQ(FormatMove(Search(hanging, 1).move), "a0a7");
}

TEST_F(PenorakSearch, WhenBehindRepeatsQuietlyButNeverByPerpetualCheck)
{
    const char* const behind = "3k5/9/R8/9/7r1/8r/9/9/9/5K3 w";
    Position quiet = PositionFrom(behind);
    // The line returns to the start, so a7a6 now repeats a position. Red has one chariot against
    // two, which makes the draw's 0 welcome.
    Move last = PlayLine(quiet, "a7a6 h5g5 a6a7 g5h5");
    const SearchResult drawn = Search(quiet, 1, last);
    EXPECT_EQ(FormatMove(drawn.move), "a7a6");
    EXPECT_EQ(drawn.score, 0);

    ASSERT_TRUE(InitGame());
    Position checking = PositionFrom(behind);
    // Here a8a9 would repeat the position after a7a9 with Red checking throughout, so it must not
    // pass for a draw.
    last = PlayLine(checking, "a7a9 d9d8 a9a8 d8d9");
    const SearchResult lost = Search(checking, 1, last);
    EXPECT_NE(FormatMove(lost.move), "a8a9");
    EXPECT_LT(lost.score, -100);
}

TEST_F(PenorakSearch, OutOfTimeStillFindsALegalMove)
{
    m_budget.tlim = m_budget.tlim2 = -1;
    // The first move tried is the capture by the pinned chariot.
    Position pinned = PositionFrom("3k5/9/9/9/9/4c4/4P4/h3R4/9/4K4 w");
    // Taking on a2 would let the cannon jump the pawn and hit the king, so that move must not be
    // the answer even with no time left.
    const SearchResult result = Search(pinned, 5);
    EXPECT_EQ(result.depth, 1);
    EXPECT_TRUE(IsLegal(pinned, result.move));
}

TEST_F(PenorakSearch, PostPrintsALineForEachIteration)
{
    m_settings.Post = true;
    Position position;
    testing::internal::CaptureStdout();
    Search(position, 2);
    // The pattern has to match the whole output, so a missing line or a third one fails.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("( [12]( +-?[0-9]+){3} ([a-i][0-9]){2} "
                                      "\\{3,0\\(0,0,45,45\\)5b105b1\\}\n){2}"));
}

TEST_F(PenorakSearch, RandomizeVariesOnlyTheFirstPlies)
{
    m_settings.Randomize = true;
    const auto differentAnswers = [this](int gamePlies) {
        std::srand(1);
        std::set<int> answers;
        for (int game = 0; game < 20; ++game) {
            Position position;
            answers.insert(Search(position, 1, NULL_MOVE, gamePlies).score);
        }
        return answers.size();
    };
    EXPECT_EQ(differentAnswers(8), 1U);
    EXPECT_GT(differentAnswers(7), 1U);
}

TEST(PenorakClock, SharesOutTheTimeAndIsRefilledAfterFortyMoves)
{
    GameClock clock;
    EXPECT_EQ(clock.BudgetFrom(0).tlim, 12'765);
    EXPECT_EQ(clock.BudgetFrom(0).tlim2, 25'530);

    for (int move = 0; move < 40; ++move)
        clock.ChargeMove(1'000);
    EXPECT_EQ(clock.MovesLeft, 40);
    EXPECT_EQ(clock.TimeLeft, 2'360'000);

    // The increment exceeds the time left, yet the budget is 90, a tenth of the 900 still on the
    // clock.
    const GameClock nearlyOut{.TimeInc = 5'000, .TimeLeft = 900};
    EXPECT_EQ(nearlyOut.BudgetFrom(0).tlim, 90);
}

} // namespace
} // namespace penorak
