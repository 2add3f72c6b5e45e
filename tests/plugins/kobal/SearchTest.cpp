/*
 * Checks the engine's search from its parts up to whole games' positions. Evaluation, move order
 * and killers are tested alone first; then each search variant is held against a plain minimax,
 * and node counts pin down the exact tree. The remaining tests call search() with a chosen
 * SearchNode and read from the returned line why it ended. Options set through the shared store
 * act on the engine that is alive at that moment.
 */
#include "Game.h"
#include "ReferenceData.h"
#include "kobal/CompareMovesInBoard.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kobal::test {
namespace {

const Evaluator& evaluator = Evaluator::defaultEvaluator();

TEST(KobalEvaluator, AddsPlacementAndCheck)
{
    // Scores are seen from the side to move. With the cannon on e2, its 55 and 35 for the king on
    // e0 stand against 30 for the king on d9, which makes 60, while material alone gives 45. A
    // check adds or takes 100, and kings facing each other count as a check for the side to move:
    // 35 - 35 + 100.
    const struct
    {
        const char* position;
        int score;
        int material;
    } cases[] = {
        {"rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR b", 0, 0},
        {"3k5/9/9/9/9/9/9/4C4/9/4K4 w", 55 + 35 - 30, 45},
        {"3k5/4h4/9/9/9/9/9/9/9/4K4 b", 20 + 30 - 35, 40},
        {"3k5/9/9/9/9/3R5/9/9/9/4K4 b", 30 - 94 - 35 - 100, -90},
        {"3k5/9/9/9/9/3R5/9/9/9/4K4 w", 94 + 35 - 30 + 100, 90},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w", 100, 0},
    };
    for (const auto& row : cases) {
        const Game game(row.position);
        EXPECT_EQ(evaluator.evaluatePosition(game.board, game.lawyer), row.score) << row.position;
        EXPECT_EQ(evaluator.evaluateMaterial(game.board), row.material) << row.position;
    }
}

TEST(KobalMoveOrder, ListedMovesThenCapturesThenQuietMovesThenTheKing)
{
    const Game game("3k5/9/9/h8/Pp7/9/9/9/4r4/RR2K4 w");
    // A move that is listed twice takes its later place.
    const MoveList listed = movesOf("b0c0 e0f0 b0c0");
    const CompareMovesInBoard before(game.board, listed);

    // Among the captures the more valuable victim comes first, then the cheaper capturer: a5a6
    // takes a horse, and a5b5 takes the pawn before b0b5 does. The king's e0e1 takes a chariot and
    // still waits until after the quiet moves of other pieces.
    MoveList moves = movesOf("e0d0 e0e1 b0b2 a0a1 b0b5 a5b5 b0c0 a5a6 e0f0 b0b1");
    before.sort(moves);
    EXPECT_EQ(moves, movesOf("e0f0 b0c0 a5a6 a5b5 b0b5 b0b2 a0a1 b0b1 e0e1 e0d0"));
    // The object is also the comparison itself, and must agree with its own sort().
    EXPECT_TRUE(std::ranges::is_sorted(moves, before));

    const Game start;
    // Neither move is listed or a capture, so the pieces decide: the chariot goes before the pawn.
    EXPECT_TRUE(CompareMovesInBoard(start.board, listed)(Move("a0a1"), Move("a3a4")));
}

TEST(KobalKillers, ListsGrowByOneEntryAtATime)
{
    Killers killers;
    const auto at = [&killers](int ply) {
        MoveList list;
        killers.setUpKillers(list, ply);
        return list;
    };
    // The list is still empty, so the entry meant for ply 1 ends up at ply 0.
    killers.newKiller(Move("a0a1"), 1);
    EXPECT_EQ(at(0), movesOf("a0a1"));
    EXPECT_EQ(at(1), movesOf(""));
    killers.newKiller(Move("a0a2"), 0);
    EXPECT_EQ(at(0), movesOf("a0a2 a0a2"));
    killers.newKiller(Move("a0a3"), 0);
    EXPECT_EQ(at(0), movesOf("a0a3 a0a2"));
}

// The yardstick for the search: it visits all legal moves to the full depth without cutting any
// off. Each level negates the score of the next, because scores are seen from the side to move.
int minimax(Game& game, int ply, int depth)
{
    // The ply is taken off as the engine does it. At depth 3 a leaf loses 3 for its mover, which
    // is 3 more for the side at the root after three negations.
    if (ply == depth)
        return evaluator.evaluatePosition(game.board, game.lawyer) - ply;
    // Stays in place when there is no legal move, so a side that cannot move has lost.
    int best = LOST_SCORE;
    for (Move move : game.moves(true)) {
        game.board.makeMove(move);
        best = std::max(best, -minimax(game, ply + 1, depth));
        game.board.unmakeMove();
    }
    return best;
}

TEST(KobalSearch, EveryVariantFindsTheMinimaxScoreAndAMoveWorthIt)
{
    constexpr int DEPTH = 3;
    // A null move or a result from the table could replace part of the full search, and the score
    // might then differ from minimax.
    Player player({.depth = DEPTH, .nullMove = false, .useTable = false});
    for (const reference::Position& position : reference::Positions()) {
        player.board.setPosition(position.text);
        const int expected = minimax(player, 0, DEPTH);
        // Each text changes one setting and the others stay, so this order gives MTD without and
        // with iteration, NegaScout with and without it, and last alpha-beta.
        for (const char* variant : {"search mtd", "iterative on", "search negascout",
                                    "iterative off", "search alphabeta"}) {
            SCOPED_TRACE(position.name + " after " + variant);
            Options::defaultOptions().setOption(variant);
            Move move = player.answer();
            EXPECT_EQ(player.score, expected);
            // Stops before a null move could be played or a legal one be missed.
            ASSERT_EQ(move.isNull(), position.legalMoves.empty());
            if (move.isNull())
                continue;
            ASSERT_TRUE(player.lawyer.legalMove(move));
            player.board.makeMove(move);
            // Variants may choose different moves of equal worth, so the move's value is compared
            // and not the move. The search goes on from ply 1 and the sign turns, since the
            // opponent is now to move.
            EXPECT_EQ(-minimax(player, 1, DEPTH), expected);
            player.board.unmakeMove();
        }
    }
}

// Any change of move order, killers or pruning shows in these counts, and changes how KOBAL plays.
// The table is off because its collisions depend on the random keys.
TEST(KobalSearch, VisitsTheSameTreeAsEver)
{
    const struct
    {
        std::string_view position;
        int depth;
        int score;
        int nodes;
        const char* line;
    } cases[] = {
        {Board::defaultPosition, 4, -4, 22182, "b0c2 h9g7 h0g2 b9c7 "},
        {Board::defaultPosition, 5, 22, 25038, "a0a1 h7h5 h2h9 i9h9 b2b9 "},
        {"3ak1h2/4a4/4R4/p8/5rp2/2P1P4/c5P1p/6H2/4Ar3/2EHK1E1R w", 4, -56, 16267,
         "e4e5 a3e3 g2e3 f1e1 "},
        {"1Ce1R1c2/6r2/3ke4/2p1p1p1p/1P4PC1/2E1h4/2P5P/3AE1H2/3H5/3AK3R b", 4, -349, 12423,
         "g8d8 h5h7 e7g5 e9e7 "},
    };
    for (const auto& row : cases) {
        // A new player for each row keeps anything left by one search out of the next count.
        Player player({.depth = row.depth, .useTable = false}, row.position);
        player.answer();
        EXPECT_EQ(player.score, row.score);
        EXPECT_EQ(player.engine.nodeCount(), row.nodes);
        EXPECT_EQ(variationText(player.engine.variation()), row.line);
    }
}

TEST(KobalSearch, NullMoveCutsOffOrShortensTheSearch)
{
    const char* const chariotUp = "3k5/9/9/9/9/9/9/9/9/R3K4 w";
    // Black would gladly pass: its king has only worse points to go to.
    const char* const zugzwang = "4k4/9/9/9/9/9/9/9/9/3K5 b";
    // From ply 1 to depth 4 three plies are left. Without verification the pass ends the line at
    // once. With it the search goes on but is shortened, showing one ply if the pass holds and two
    // if it is refuted. With two plies left, or at ply 0, the line keeps its full length.
    const struct
    {
        const char* name;
        const char* position;
        SearchNode node;
        std::size_t pliesSeen;
        PVEntry::Flag flag;
    } cases[] = {
        {"cut",
         chariotUp,
         {.beta = 0, .ply = 1, .depth = 4, .verify = false},
         0,
         PVEntry::Flag::NullMoveCut},
        {"verified", chariotUp, {.beta = 0, .ply = 1, .depth = 4}, 1, PVEntry::Flag::Plain},
        {"too shallow to verify",
         chariotUp,
         {.beta = 0, .ply = 1, .depth = 3},
         2,
         PVEntry::Flag::Plain},
        {"not at the root",
         chariotUp,
         {.beta = 0, .depth = 2, .verify = false},
         2,
         PVEntry::Flag::Plain},
        {"refuted", zugzwang, {.beta = 4, .ply = 1, .depth = 4}, 2, PVEntry::Flag::Plain},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Player player({}, row.position);
        // The one entry stands for the move that led to this node. The search adds its own moves
        // behind it and puts the flag on it, hence the size less one below.
        Variation line(1);
        player.engine.search(line, row.node);
        EXPECT_EQ(line.size() - 1, row.pliesSeen) << variationText(line);
        EXPECT_EQ(line.front().flag, row.flag);
    }
}

TEST(KobalSearch, MarksWhyALineEndsUnlessItIsEmpty)
{
    // In the first position the kings face each other, so the side to move can take the king and
    // the score is a win, yet there is no move to answer with.
    const struct
    {
        const char* position;
        int score;
        const char* line;
    } cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/4K4 w", INFINITE_SCORE, "a0a1 {MC}"},
        // Not one of Black's pieces can move.
        {"3aka3/3aaa3/3aaa3/9/9/9/9/9/9/4K4 b", LOST_SCORE, "a0a1 (MATE}"},
    };
    for (const auto& row : cases) {
        Player player({}, row.position);
        EXPECT_EQ(player.answer(), Move::nullMove());
        EXPECT_EQ(player.score, row.score);

        // A mark hangs on the last entry of the line, so the line is given one move to carry it.
        Variation line{{Move("a0a1")}};
        player.engine.search(line, {.depth = 1});
        EXPECT_EQ(variationText(line), row.line);
    }
}

TEST(KobalSearch, QuiescenceSeesRecapturesAndMates)
{
    // The pawn on a6 is covered by the chariot on a9. One ply sees only the gain, while quiescence
    // also sees the chariot being taken back.
    const char* const bait = "r2ak4/4a4/9/p8/9/9/9/9/9/R2K5 w";
    const char* const mateInOne = "3k5/9/9/9/9/9/9/9/R8/4K4 w";
    const Move takesPawn("a0a6");
    EXPECT_EQ(Player({.depth = 1}, bait).answer(), takesPawn);

    for (const bool nullMove : {false, true}) {
        for (const bool table : {false, true}) {
            Player player({.depth = 1,
                           .quiescence = true,
                           .nullMoveInQuiescence = nullMove,
                           .tableInQuiescence = table},
                          bait);
            EXPECT_NE(player.answer(), takesPawn);

            player.board.setPosition(mateInOne);
            // From d1 the chariot covers the whole file, and e9 would face Red's king. The mate
            // lies one ply past the search depth, so quiescence has to find it. Fetching the first
            // answer is what lets the player think again here.
            EXPECT_EQ(player.answer(), Move("a1d1"));
            EXPECT_EQ(player.score, -LOST_SCORE);
        }
    }
}

TEST(KobalSearch, QuiescenceUsesTableAndNullMoveOnlyOnRequest)
{
    const auto leafLine = [](const Settings& settings, bool storeEntry) {
        Player player(settings, "3k5/9/9/9/9/9/9/9/9/R3K4 w");
        // An entry one ply deep is enough, as the node below is a leaf with no plies left. Its
        // score of 0 meets beta.
        if (storeEntry)
            player.engine.tableSet({.depth = 1}, Move("a0a1"), 0);
        Variation line{{Move("d8d9")}};
        player.engine.search(line, {.beta = 0, .ply = 1, .depth = 1});
        return variationText(line);
    };
    // With quiescence on, the table is consulted unless it is switched off, whereas the null move
    // has to be switched on. The line without a mark ended on the evaluation alone.
    EXPECT_EQ(leafLine({.quiescence = true}, true), "d8d9 a0a1 {HT}");
    EXPECT_EQ(leafLine({.quiescence = true, .tableInQuiescence = false}, true), "d8d9 ");
    EXPECT_EQ(leafLine({.quiescence = true, .nullMoveInQuiescence = true}, false), "d8d9 {NM}");
}

TEST(KobalSearch, ThinksAgainOnlyAfterItsMoveIsFetched)
{
    Player player;
    player.engine.think();
    EXPECT_TRUE(player.engine.doneThinking());

    testing::internal::CaptureStderr();
    // The first move is still waiting, so this call returns 0 and complains on the error stream
    // without searching.
    EXPECT_EQ(player.engine.think(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Shouldn't be happening: think()\n");

    EXPECT_FALSE(player.engine.getMove().isNull());
    // At depth 0 no move is tried, so there is none to answer with.
    Options::defaultOptions().setOption("searchPly 0");
    EXPECT_TRUE(player.answer().isNull());
}

} // namespace
} // namespace kobal::test
