/*
 * Checks the rules of the game as Lawyer applies them: the moves it generates and their order, the
 * points under attack, the reasons for refusing a move, and games drawn or decided by repetition.
 * Game sets up positions from text and plays moves, testing each for legality first. Where one
 * game serves a whole table of cases, setPosition() starts each row afresh.
 */
#include "Game.h"
#include "plugins/MoveCounts.h"

#include <gmock/gmock.h>

namespace kobal::test {
namespace {

struct CountingBoard : Game
{
    using Game::Game;

    template <class Visitor>
    void ForEachLegalMove(Visitor visit)
    {
        // The list is a copy of its own, so making moves inside the loop does not disturb it. The
        // visitor runs while the move is still on the board, so a nested call would list the
        // replies to it.
        for (Move move : moves(true)) {
            board.makeMove(move);
            visit({{columnOf(move.origin()), rowOf(move.origin())},
                   {columnOf(move.destination()), rowOf(move.destination())}});
            board.unmakeMove();
        }
    }
};

TEST(KobalLawyer, MatchesTheReferenceCounts)
{
    movecounts::ExpectReferenceCounts<CountingBoard>();
}

TEST(KobalLawyer, GeneratesEachPiecesMovesInItsOrder)
{
    // The moves are those before the test for check, and their order counts. The cannon on b1
    // jumps the pawn on b3 to take b4, and its own horse on d1 to take f1. A king on an open file
    // may take the other one, as in e1e9, and an empty square yields no moves.
    const struct
    {
        const char* position;
        const char* square;
        const char* moves;
    } cases[] = {
        {"3k5/1P7/9/9/9/9/9/9/9/4K4 w", "b8", "b8c8 b8b9 b8a8"},
        {"3k5/9/9/9/9/9/9/9/1p7/4K4 b", "b1", "b1a1 b1b0 b1c1"},
        {"3k5/2H6/9/9/9/9/9/9/9/4K4 w", "c8", "c8e9 c8a9 c8a7 c8e7 c8b6 c8d6"},
        {"3k5/9/9/9/9/9/9/4E4/9/4K4 w", "e2", "e2c4 e2g4 e2c0 e2g0"},
        {"3k5/9/9/9/9/9/9/9/4A4/4K4 w", "e1", "e1d2 e1f2 e1d0 e1f0"},
        {"3k5/9/9/9/1r7/1p7/1p7/9/1C1H1r3/4K4 w", "b1", "b1a1 b1b2 b1b4 b1b0 b1c1 b1f1"},
        {"4k4/9/9/9/9/9/9/9/4K4/9 w", "e1", "e1d1 e1e2 e1f1 e1e0 e1e9"},
        {"4k4/9/9/9/9/9/9/9/4K4/9 w", "a0", ""},
    };
    for (const auto& row : cases) {
        Game game(row.position);
        MoveList moves;
        game.lawyer.generateMoves(moves, squareOf(row.square), false);
        EXPECT_EQ(moves, movesOf(row.moves));
    }
}

TEST(KobalLawyer, ElephantsAndAdvisorsAttackOnBlacksPointsOnly)
{
    // The elephant on c9 reaches e7 over the empty d8, but the pawn on b8 blocks its way to a7.
    // Red's elephant on c0 and advisor on e1 could step to e2 and d2, yet these do not count as
    // attacked.
    const Game game("2e1k4/1p2a4/9/9/9/9/9/9/4A4/2E1K4 w");
    EXPECT_TRUE(game.lawyer.underAttack(squareOf("e7"), color::Black));
    EXPECT_FALSE(game.lawyer.underAttack(squareOf("a7"), color::Black)) << "the eye is blocked";
    EXPECT_TRUE(game.lawyer.underAttack(squareOf("d7"), color::Black));
    EXPECT_FALSE(game.lawyer.underAttack(squareOf("e2"), color::Red));
    EXPECT_FALSE(game.lawyer.underAttack(squareOf("d2"), color::Red));

    EXPECT_TRUE(Game().lawyer.underAttack(squareOf("b9")));
    EXPECT_FALSE(Game().lawyer.underAttack(squareOf("a9")));
}

TEST(KobalLawyer, SaysWhyAMoveIsIllegal)
{
    // Red's chariot on e1 shields its king from the one on e9. The king cannot step to d0 either,
    // where it would face the other king on the open file.
    const char* const pinned = "3kr4/9/9/9/9/9/9/9/4R4/4K4 w";
    const char* const checked = "3kr4/9/9/9/9/9/9/9/R8/4K4 w";
    const struct
    {
        const char* position;
        const char* move;
        bool legal;
        const char* reason;
    } cases[] = {
        {pinned, "e1a1", false, "moving into check"},
        {pinned, "e0d0", false, "moving into check"},
        {pinned, "e1e9", true, ""},
        {checked, "a1a2", false, "in check"},
        {checked, "a1b2", false, ""},
        {checked, "e9e8", false, ""},
        {checked, "a1e1", true, ""},
    };
    // One game serves all rows, so an old reason must not linger: a1b2, which no chariot can play,
    // expects an empty reason right after a1a2 was refused with "in check".
    Game game;
    for (const auto& row : cases) {
        game.board.setPosition(row.position);
        EXPECT_EQ(game.lawyer.legalMove(Move(row.move)), row.legal) << row.move;
        EXPECT_EQ(game.lawyer.reason(), row.reason) << row.move;
        // Trying a move out must leave nothing behind in the history.
        EXPECT_TRUE(game.board.history().empty());
    }
}

TEST(KobalLawyer, DrawnWhenNothingCanCrossTheRiver)
{
    Game game("2eak4/9/9/9/9/9/9/9/3p5/3K1AE2 w");
    EXPECT_FALSE(game.lawyer.drawn());
    // The king takes Black's pawn, the last piece able to cross; kings, advisors and elephants
    // remain.
    game.play("d0d1");
    EXPECT_TRUE(game.lawyer.drawn());
    EXPECT_EQ(game.lawyer.reason(), "Insufficient material");
}

TEST(KobalLawyer, JudgesRepetitions)
{
    const char* const bareKing = "3k5/9/R8/9/9/9/9/9/9/4K4 w";
    // The chariot follows the cannon between the files a and b. The position after the first move
    // comes back after the fifth, which completes the cycle.
    const char* const chase = "b0a0 a7b7 a0b0 b7a7 b0a0";
    const struct
    {
        const char* name;
        const char* position;
        const char* moves;
        // Both colours name the winner, so Black wins when Red is the one who keeps checking or
        // chasing.
        color byCheck;
        color byChase;
    } cases[] = {
        {"perpetual check", bareKing, "a7a9 d9d8 a9a8 d8d9 a8a9", color::Black, color::None},
        {"no repetition yet", bareKing, "a7a9 d9d8 a9a8", color::None, color::None},
        {"the checker is to move", bareKing, "a7a9 d9d8 a9a8 d8d9 a8a9 d9d8", color::None,
         color::None},
        {"a quiet move in the cycle", bareKing, "a7a9 d9d8 a9a7 d8d9 a7a9", color::None,
         color::None},
        {"perpetual chase", "3k5/9/c8/9/9/9/9/9/9/1R2K4 w", chase, color::None, color::Black},
        {"the piece is protected", "3k5/9/c7r/9/9/9/9/9/9/1R2K4 w", chase, color::None,
         color::None},
        {"two pieces in turn", "3k5/9/h8/1h7/9/9/9/9/9/1R2K4 w", "b0a0 d9d8 a0b0 d8d9 b0a0",
         color::None, color::None},
    };
    Game game;
    // Game does not connect the two itself. The lawyer has to be listening before the position is
    // set and the moves are played.
    game.board.addObserver(game.lawyer);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        game.board.setPosition(row.position);
        game.play(row.moves);
        // Kept to show that judging a repetition leaves both the position and the history as they
        // were.
        const std::string reached = game.board.getPosition();
        EXPECT_EQ(game.lawyer.gameWonByPCheck(), row.byCheck);
        EXPECT_EQ(game.lawyer.gameWonByChase(), row.byChase);
        EXPECT_EQ(game.board.getPosition(), reached);
        EXPECT_EQ(game.board.history(), movesOf(row.moves));
    }
}

} // namespace
} // namespace kobal::test
