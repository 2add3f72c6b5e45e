/*
 * Checks Arvel's reading and writing of position texts, the king's moves, and the judgement of
 * captures. The cases give each position as text, whose first row is row 9 and whose last is row
 * 0, and the moves in the letter and digit form of the test helpers.
 */
#include "arvel/Rules.h"

#include "Notation.h"

namespace arvel::test {
namespace {

TEST(ArvelBoard, ReadsBothSpellingsAndWritesItsOwn)
{
    // The letters h, e and g are read as n, b and a, and "w" as "r". What follows the side is
    // dropped, so the text written back equals START.
    EXPECT_EQ(
        board("rhegkgehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEGKGEHR w - - 0 1").get_fen(),
        START);
    const std::string black_to_move = "3k5/4P4/9/9/9/9/9/9/9/2B1K3p b";
    EXPECT_EQ(board(black_to_move).get_fen(), black_to_move);
}

TEST(ArvelBoard, IsClearedByATextThatItCannotRead)
{
    const struct
    {
        const char* fault;
        const char* fen;
    } cases[] = {
        {"third chariot", "3k5/9/9/9/9/9/9/9/RRR6/4K4 w"},
        {"pawn behind its start", "3k5/9/9/9/9/9/9/P8/9/4K4 w"},
        {"pawn between the pawn files", "3k5/9/9/9/9/1P7/9/9/9/4K4 w"},
        {"advisor off its points", "3k5/9/9/9/9/9/9/9/3A5/4K4 w"},
        {"elephant off its points", "3k5/9/9/9/9/9/9/2B6/9/4K4 w"},
        {"king in the other palace", "3k1K3/9/9/9/9/9/9/9/9/9 w"},
        {"short row", "3k4/9/9/9/9/9/9/9/9/4K4 w"},
        {"long row", "3k6/9/9/9/9/9/9/9/9/4K4 w"},
        {"piece beyond the row", "3k5r/9/9/9/9/9/9/9/9/4K4 w"},
        {"nine rows", "3k5/9/9/9/9/9/9/9/4K4 w"},
        {"eleven rows", "3k5/9/9/9/9/9/9/9/9/4K4/9 w"},
        {"unknown letter", "3k5/9/9/9/9/9/9/9/9/4K3Q w"},
        {"no blank", "3k5/9/9/9/9/9/9/9/9/4K4"},
        {"no side", "3k5/9/9/9/9/9/9/9/9/4K4 "},
    };
    for (const auto& [fault, fen] : cases) {
        // Filled beforehand, so that the comparison with an empty board shows that a failed read
        // clears the old position instead of keeping it.
        XQ xq = board(START);
        EXPECT_FALSE(xq.set_fen(fen)) << fault;
        EXPECT_TRUE(xq == XQ()) << fault;
        EXPECT_EQ(xq.get_fen(), "") << fault;
    }
}

TEST(ArvelRules, AKingLeavesItsPalaceOnlyToTakeTheKingThatFacesIt)
{
    // No piece stands between the kings on the e file, so each gives check to the other. Moving to
    // e8 is refused since it takes nothing, and a pawn on e5 closes the file for the capture as
    // well.
    const XQ facing = board("4k4/9/9/9/9/9/9/9/9/4K4 w");
    EXPECT_TRUE(player_in_check(facing, Red));
    EXPECT_TRUE(player_in_check(facing, Black));
    EXPECT_TRUE(is_playable(facing, parse("e0e9")));
    EXPECT_FALSE(is_playable(facing, parse("e0e8")));
    EXPECT_FALSE(is_playable(board("4k4/9/9/9/4p4/9/9/9/9/4K4 w"), parse("e0e9")));
}

TEST(ArvelRules, ACaptureIsGoodWhenItGainsOrCannotBeAnswered)
{
    // The defenders count as they stand after the capture. With the chariot going from a4 to a6, a
    // chariot on a2 gains an open file and can retake. A cannon on a2 loses its only screen and
    // cannot, unless a pawn on a3 remains as one. A guarded victim is still worth taking when it
    // is larger, as a horse is for a pawn.
    const struct
    {
        const char* name;
        const char* fen;
        const char* move;
        bool good;
    } cases[] = {
        {"no capture", "3k5/9/9/9/9/9/9/9/9/R3K4 w", "a0a5", false},
        {"undefended", "3k5/9/9/p8/9/9/9/9/9/R3K4 w", "a0a6", true},
        {"smaller takes larger", "r2k5/9/9/9/n8/P8/9/9/9/4K4 w", "a4a5", true},
        {"equal, defended", "r2k5/9/9/9/p8/P8/9/9/9/4K4 w", "a4a5", false},
        {"king", "3k5/R2n5/9/9/9/9/9/9/9/4K4 w", "a8d8", false},
        {"king two points away", "3k5/9/R2n5/9/9/9/9/9/9/4K4 w", "a7d7", true},
        {"advisor", "3k1a3/R3n4/9/9/9/9/9/9/9/4K4 w", "a8e8", false},
        {"elephant", "2bk5/9/R3n4/9/9/9/9/9/9/4K4 w", "a7e7", false},
        {"elephant, eye blocked", "2bk5/3c5/R3n4/9/9/9/9/9/9/4K4 w", "a7e7", true},
        {"chariot behind the capturer", "3k5/9/9/p8/9/R8/9/r8/9/4K4 w", "a4a6", false},
        {"chariot behind another piece", "r2k5/c8/9/p8/9/9/9/9/9/R3K4 w", "a0a6", true},
        {"horse", "3k5/1n7/9/p8/9/9/9/9/9/R3K4 w", "a0a6", false},
        {"horse, leg blocked", "3k5/1n7/1c7/p8/9/9/9/9/9/R3K4 w", "a0a6", true},
        {"cannon with a screen", "c2k5/n8/9/p8/9/9/9/9/9/R3K4 w", "a0a6", false},
        {"capturer was the only screen", "3k5/9/9/p8/9/R8/9/c8/9/4K4 w", "a4a6", true},
        {"capturer was one of two screens", "3k5/9/9/p8/9/R8/P8/c8/9/4K4 w", "a4a6", false},
        {"pawn, Black capturing", "r2k5/9/9/9/9/N8/P8/9/9/4K4 b", "a9a4", false},
    };
    // The capturing side is the one to move in the text, so the last case judges a capture by
    // Black: a chariot taking a horse that a pawn guards.
    for (const auto& [name, fen, move, good] : cases)
        EXPECT_EQ(is_good_cap(board(fen), parse(move)), good) << name;
}

} // namespace
} // namespace arvel::test
