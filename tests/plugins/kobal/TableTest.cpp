/*
 * Checks the transposition table by itself and then through the engine. The first tests store
 * hand-made entries and look at matching and replacement. The later ones store results with
 * tableSet() and see when search() or tableSearch() takes them as an answer, narrows its window or
 * ignores them. What an entry is worth depends on its depth and on whether its score is exact or a
 * bound.
 */
#include "Game.h"

#include <gtest/gtest.h>

namespace kobal::test {
namespace {

constexpr int TABLE_BITS = 4;

TNode entryFor(const Board& board, int depth)
{
    TNode entry;
    // Both hashes come from the board, so find() on the same board accepts the entry.
    entry.key = board.primaryHash();
    entry.lock = board.secondaryHash();
    entry.flag = TNode::Flag::Exact;
    entry.depth = depth;
    return entry;
}

TEST(KobalTable, NeedsBothKeysAndKeepsTheSidesApart)
{
    Board board;
    TranspositionTable table(TABLE_BITS);
    for (const auto key : {&HashNode::key, &HashNode::lock}) {
        TNode other = entryFor(board, 1);
        // Flips the lowest bit above the four that size the table. The changed entry should share
        // the slot with the real one, so only comparing the full values can reject it.
        other.*key ^= 1U << TABLE_BITS;
        table.store(other);
        EXPECT_EQ(table.find(board).flag, TNode::Flag::Empty);
    }

    table.store(entryFor(board, 1));
    // Passing changes nothing but the side to move. Both entries have to survive, as the first is
    // looked up again after the pass is undone.
    board.makeNullMove();
    table.store(entryFor(board, 2));
    EXPECT_EQ(table.find(board).depth, 2);
    board.unmakeNullMove();
    EXPECT_EQ(table.find(board).depth, 1);
}

TEST(KobalTable, ProtectsOnlyDeeperEntriesFoundSinceTheFlush)
{
    // The stored entry has depth 2. Once found, it holds out against depth 1 but not against an
    // equal depth. A flush ends this protection, and finding the entry again renews it.
    const struct
    {
        std::string_view steps;
        int newDepth;
        bool replaced;
    } cases[] = {
        {"", 1, true},
        {"find", 1, false},
        {"find", 2, true},
        {"find flush", 1, true},
        {"find flush find", 1, false},
        {"find flush find flush", 1, true},
    };
    const Board board;
    for (const auto& row : cases) {
        TranspositionTable table(TABLE_BITS);
        table.store(entryFor(board, 2));
        std::istringstream steps{std::string(row.steps)};
        for (std::string step; steps >> step;) {
            if (step == "flush")
                table.flush();
            else
                EXPECT_EQ(table.find(board).depth, 2);
        }

        TNode newer = entryFor(board, row.newDepth);
        // The score tells the two entries apart when their depths are equal.
        newer.score = 1;
        table.store(newer);
        EXPECT_EQ(table.find(board).score == newer.score, row.replaced) << row.steps;
    }
}

// With this window a score of 9 is stored as an upper bound and 20 as a lower bound, while 10 to
// 19 are exact. The entry is three plies deep.
constexpr SearchNode STORED{.alpha = 10, .beta = 20, .depth = 3};

TEST(KobalTable, AnswersWhenDeeperAndAtTheRootOnlyWhenExact)
{
    // Two plies left are fewer than the stored three, so the entry may answer; three are not.
    // Bounds such as 9 and 20 answer at ply 1 but not at the root.
    const struct
    {
        int score;
        int ply;
        int pliesLeft;
        bool answers;
    } cases[] = {
        {9, 0, 2, false}, {10, 0, 2, true}, {19, 0, 2, true},  {20, 0, 2, false},
        {9, 1, 2, true},  {20, 1, 2, true}, {15, 1, 3, false},
    };
    Player player;
    for (const auto& row : cases) {
        player.engine.tableSet(STORED, Move("a0a1"), row.score);
        Variation line;
        const int score =
            player.engine.search(line, {.ply = row.ply, .depth = row.ply + row.pliesLeft});
        EXPECT_EQ(variationText(line) == "a0a1 {HT}" && score == row.score, row.answers)
            << row.score << " at ply " << row.ply;
    }
}

TEST(KobalTable, BoundsNarrowTheWindowOnRequest)
{
    // The node is as deep as the entry, so no score answers outright. The upper bound 5 lowers
    // beta, and the lower bound 25 raises alpha. A lower bound of 30 would close the window, which
    // is then left alone.
    const struct
    {
        bool adjust;
        int score;
        int alpha;
        int beta;
    } cases[] = {
        {true, 5, 0, 5},   {true, 25, 25, 30}, {true, 15, 0, 30},
        {true, 30, 0, 30}, {false, 5, 0, 30},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.score);
        Player player({.adjustBounds = row.adjust});
        player.engine.tableSet(STORED, Move("a0a1"), row.score);
        SearchNode node{.alpha = 0, .beta = 30, .depth = 3};
        player.engine.tableSearch(node);
        EXPECT_EQ(node.alpha, row.alpha);
        EXPECT_EQ(node.beta, row.beta);
        // A narrowed window also rules out the null move.
        EXPECT_EQ(node.nullMoveAllowed, row.alpha == 0 && row.beta == 30);
    }
}

TEST(KobalTable, IsNeitherWrittenNorReadWhenOff)
{
    Player player({.useTable = false});
    SearchNode node;
    player.engine.tableSet(STORED, Move("a0a1"), 15);
    Options::defaultOptions().setOption("hash on");
    // Nothing is found with the table on again, so the store made while it was off was dropped.
    EXPECT_FALSE(player.engine.tableSearch(node));

    player.engine.tableSet(STORED, Move("a0a1"), 15);
    EXPECT_TRUE(player.engine.tableSearch(node));
    Options::defaultOptions().setOption("hash off");
    // The entry is still there from the step before, so this shows that reading stops as well.
    EXPECT_FALSE(player.engine.tableSearch(node));
}

} // namespace
} // namespace kobal::test
