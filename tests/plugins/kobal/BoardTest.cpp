#include "Game.h"
#include "ReferenceData.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kobal::test {
namespace {

using testing::ElementsAre;

TEST(KobalMove, ReadsAndWritesText)
{
    EXPECT_EQ(Move("a9I0"), Move(0, 89));
    EXPECT_EQ(Move(70, 67).getText(), "h2e2");
    EXPECT_EQ(Move(70, 67).pack(), 70 * 256 + 67);
    for (const char* text : {"", "j0a0", "a0J0", "a0a:", "`0a0", "a0a1 ", "7747"})
        EXPECT_EQ(Move(text), Move::nullMove()) << text;
}

TEST(KobalBoard, WritesThePositionsThatItReads)
{
    Board board;
    EXPECT_EQ(board.getPosition(), Board::defaultPosition);
    for (const reference::Position& position : reference::Positions()) {
        std::string written = position.text;
        std::ranges::replace(written, 'w', 'r');
        ASSERT_TRUE(board.setPosition(position.text + " - - 0 1"));
        EXPECT_EQ(board.getPosition(), written);
    }
}

TEST(KobalBoard, RejectedTextChangesNothing)
{
    Game game;
    game.play("h2e2");
    const std::string position = game.board.getPosition();
    const PositionKeys keys = game.board.keys();

    for (const char* text :
         {"", "3k5/9/9/9/9/9/9/9/9/4K4", "3k5/9/9/9/9/9/9/9/9/4K4 x", "3k4/9/9/9/9/9/9/9/9/4K4 w",
          "3k5/55/9/9/9/9/9/9/9/4K4 w", "3k5p/9/9/9/9/9/9/9/9/4K4 w", "3k5/9/9/9/9/9/9/9/4K4 w",
          "3k5/9/9/9/9/9/9/9/9/4K4R w", "3k5/9/9/9/9/9/9/9/9/4K3+ w",
          "3k5/9/9/9/9/9/9/9/9/4K5 w"}) {
        EXPECT_FALSE(game.board.setPosition(text)) << text;
        EXPECT_EQ(game.board.getPosition(), position);
        EXPECT_EQ(game.board.keys(), keys);
        EXPECT_EQ(game.board.history().size(), 1U);
    }
}

TEST(KobalBoard, KeysAndKingsFollowEveryMoveAndItsTakingBack)
{
    for (const reference::Position& position : reference::Positions()) {
        Game game(position.text);
        const Board before = game.board;
        MoveList moves = game.moves(false);
        moves.push_back(Move::nullMove());
        for (Move move : moves) {
            SCOPED_TRACE(position.name + ' ' + move.getText());
            game.board.makeMove(move);
            const Game fresh(game.board.getPosition());
            EXPECT_EQ(game.board.keys(), fresh.board.keys());
            EXPECT_NE(game.board.primaryHash(), before.primaryHash());
            EXPECT_EQ(game.board.secondaryHash() >> 31, game.board.sideToMove() == color::Red);
            EXPECT_EQ(game.board.king(before.sideToMove()), fresh.board.king(before.sideToMove()));

            game.board.unmakeMove();
            EXPECT_EQ(game.board.getPosition(), before.getPosition());
            EXPECT_EQ(game.board.keys(), before.keys());
        }
    }
}

TEST(KobalBoard, MovedPieceKeepsItsPlaceInItsListAndRestoredOneGoesLast)
{
    Board board;
    Move capture("b2b9");
    board.makeMove(capture);
    EXPECT_EQ(capture.capturedPiece(), codeOf(color::Black, piece::Horse));
    EXPECT_THAT(board.pieces(color::Red, piece::Cannon), ElementsAre(1, 70));
    EXPECT_THAT(board.pieces(color::Black, piece::Horse), ElementsAre(7));

    board.unmakeMove();
    EXPECT_THAT(board.pieces(color::Red, piece::Cannon), ElementsAre(64, 70));
    EXPECT_THAT(board.pieces(color::Black, piece::Horse), ElementsAre(7, 1));
}

TEST(KobalBoard, DrawsADiagram)
{
    std::ostringstream diagram;
    diagram << Board();
    EXPECT_THAT(diagram.str(), testing::StartsWith("9 r h e a k a e h r\n8 + + + + + + + + +\n"));
    EXPECT_THAT(diagram.str(), testing::EndsWith("0 R H E A K A E H R\n  a b c d e f g h i\n"));
}

} // namespace
} // namespace kobal::test
