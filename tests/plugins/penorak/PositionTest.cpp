/*
 * Checks the running tally of a position, the hash keys, the static evaluation and the detection
 * of repetitions against known numbers. Positions come from a diagram through PositionFrom or from
 * moves played on a start position, and the running values must agree between the two routes. The
 * key words are global, so the tests that depend on them call DrawKeyWords before they set up a
 * position.
 */
#include "ReferenceData.h"
#include "Setup.h"
#include "penorak/Evaluation.h"

#include <gtest/gtest.h>

#include <set>

namespace penorak {
namespace {

TEST(PenorakPosition, StartsWithFullMaterialAndFixedKeys)
{
    const Position::Tally tally = Position().GetTally();
    EXPECT_EQ(tally.hashKeyL, 89556U);
    EXPECT_EQ(tally.hashKeyH, 729U);
    EXPECT_EQ(tally.materialIndex, 0x05B105B1U);
    EXPECT_EQ(tally.difEval, 0);

    EXPECT_EQ(materialTable.front(), 0);
    EXPECT_EQ(materialTable.back(), 45);
    EXPECT_EQ(std::ranges::min(materialTable), -30);
    EXPECT_EQ(std::ranges::max(materialTable), 92);
}

TEST(PenorakPosition, EveryKindHasItsOwnKeyWordOnEverySquare)
{
    DrawKeyWords();
    std::set<int> words;
    for (Square square = 0; square < SQUARES; ++square) {
        if (!IsOnBoard(square))
            continue;
        EXPECT_EQ(LowKey(EMPTY, square) | HighKey(EMPTY, square), 0U);
        for (Piece piece = RED; piece < PIECE_CODES; ++piece) {
            // Keeps only the codes whose number equals their kind, so that pieces of the same kind
            // are not taken for clashes with one another.
            if (NumberOf(piece) != KindOf(piece) || !IsInZone(piece, square))
                continue;
            // The insertion fails when another kind and square already gave the same sum, which
            // catches two ranges of indices that overlap.
            EXPECT_TRUE(words.insert(Zobrist[piece] + square).second);
            EXPECT_TRUE(LowKey(piece, square) != 0 && HighKey(piece, square) != 0);
        }
    }
}

TEST(PenorakPosition, RunningValuesEqualThoseOfAFreshSetUp)
{
    // Rows in the text run the other way from those of SquareAt: 1747 goes from SquareAt(1, 2) to
    // SquareAt(4, 2).
    const auto square = [](char column, char row) { return SquareAt(column - '0', '9' - row); };
    for (const reference::Position& expected : reference::Positions()) {
        Position played;
        for (const std::string& move : expected.pastMoves)
            played.MakeMove({square(move[0], move[1]), square(move[2], move[3])});
        const Position::Tally fresh = PositionFrom(expected.text).GetTally();
        EXPECT_EQ(played.GetTally().difEval, fresh.difEval) << expected.name;
        EXPECT_EQ(played.GetTally().materialIndex, fresh.materialIndex) << expected.name;
    }
}

TEST(PenorakPosition, AGameMoveIsIrreversibleOnlyWhenItCaptures)
{
    Position position;
    // Neither step captures, so the count reaches 2; a4a5 then takes the pawn that came to a5 and
    // sets it back to 0.
    PlayLine(position, "a3a4 a6a5");
    EXPECT_EQ(position.GetTally().revMovCnt, 2);
    PlayLine(position, "a4a5");
    EXPECT_EQ(position.GetTally().revMovCnt, 0);

    // In the search, a pawn's step forward is irreversible too.
    PlayLine(position, "a9a8");
    const Move step = ParseMove("c3c4").value();
    // The count stands at 1 after a9a8. Play clears it for the pawn's step, and TakeBack, given
    // the Undo, must bring back the 1.
    const Position::Undo undo = position.Play(step, false);
    EXPECT_EQ(position.GetTally().revMovCnt, 0);
    position.TakeBack(step, undo);
    EXPECT_EQ(position.GetTally().revMovCnt, 1);
}

TEST(PenorakEvaluation, JudgesTheKingFiles)
{
    const struct
    {
        const char* name;
        const char* text;
        int forRed;
    } cases[] = {
        {"empty file", "3k5/9/9/9/9/9/9/9/9/4K4 w", 0},
        {"advisor shield", "3k5/9/9/9/9/9/9/9/4A4/4K4 w", 10},
        {"king away from home", "5k3/9/9/9/4c4/9/9/9/9/3K5 w", 0},
        {"cannon faces Red", "3k5/9/9/9/4c4/9/9/9/9/4K4 w", -30},
        {"cannon faces Black", "4k4/9/9/9/4C4/9/4P4/9/9/3K5 w", 30},
        {"horse pinned in the palace", "3k5/9/9/4r4/9/9/9/9/4H4/4K4 w", -30},
        {"pawn pinned further up", "3k5/9/9/4r4/9/9/4P4/9/9/4K4 w", 0},
        {"cannon behind two horses", "3k5/9/4c4/9/4h4/9/9/4H4/9/4K4 w", -40},
        {"cannon behind a pinning chariot", "4k4/4a4/9/9/4R4/9/9/4C4/9/3K5 w", 20},
        {"Red's horse between the kings", "4k4/4H4/9/9/9/9/9/9/9/4K4 w", -20},
        {"Black's horse between the kings", "9/4k4/9/4h4/9/9/9/9/9/4K4 w", 30},
        {"Black's file is not judged twice", "4k4/4a4/9/9/9/9/9/9/9/4K4 w", 0},
    };
    for (const auto& [name, text, forRed] : cases) {
        const Position position = PositionFrom(text);
        const EvaluationTerms terms = EvaluateTerms(position);
        // Each case states only what the king files are worth, so the material difference is added
        // to the expected score. With a cannon facing Red, Red gets -30 plus that difference and
        // Black exactly the opposite.
        const int material = terms.redMaterial - terms.blackMaterial;
        EXPECT_EQ(Evaluate(position, RED), forRed + material) << name;
        EXPECT_EQ(Evaluate(position, BLACK), -forRed - material) << name;
    }
}

// Both kings stand off the middle file, so 10 + 14 = 24 is the whole score.
TEST(PenorakEvaluation, CountsDefendersInTheOpponentsSignature)
{
    // Red: 10 for the chariot, 2 x 7 for facing two advisors. Black: nothing on either count.
    EXPECT_EQ(Evaluate(PositionFrom("3k1a3/4a4/9/9/9/9/9/9/9/R4K3 w"), RED), 24);
}

TEST(PenorakRepetition, TellsWhoKeptChecking)
{
    // The chariot starts on a7 and Black's king on d9, so a7a9 and a9a8 give check while the moves
    // to a6 and a7 do not. The fourth line ends with the king's move, which makes the checking
    // side the opponent. In the last line a9a7 interrupts the checks, so the repetition is only
    // Plain.
    const struct
    {
        const char* line;
        Repetition expected;
    } cases[] = {
        {"a7a6 d9d8 a6a7", Repetition::None},
        {"a7a6 d9d8 a6a7 d8d9", Repetition::Plain},
        {"a7a9 d9d8 a9a8 d8d9 a8a9", Repetition::MoverChecks},
        {"a7a9 d9d8 a9a8 d8d9 a8a9 d9d8", Repetition::OpponentChecks},
        {"a7a9 d9d8 a9a7 d8d9 a7a9", Repetition::Plain},
    };
    DrawKeyWords();
    for (const auto& [line, expected] : cases) {
        Position position = PositionFrom("3k5/9/R8/9/9/9/9/9/9/5K3 w");
        PlayLine(position, line);
        EXPECT_EQ(position.FindRepetition(), expected) << line;
    }
}

TEST(PenorakRepetition, IsSeenThroughoutAGameLongerThanTheStack)
{
    DrawKeyWords();
    Position position = PositionFrom("3k5/9/R8/9/9/9/9/9/9/5K3 w");
    PlayLine(position, "a7a9");
    for (int cycle = 0; cycle < 600; ++cycle) {
        // Each cycle ends on the check at a9 with Red as the mover; 600 cycles of four after the
        // first move make a game of 2,401 moves.
        PlayLine(position, "d9d8 a9a8 d8d9 a8a9");
        ASSERT_EQ(position.FindRepetition(), Repetition::MoverChecks) << cycle;
    }
}

} // namespace
} // namespace penorak
