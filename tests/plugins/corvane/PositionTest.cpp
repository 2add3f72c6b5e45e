#include "Setup.h"
#include "corvane/Score.h"
#include "plugins/MoveCounts.h"

namespace Corvane {
namespace {

class CountingBoard
{
public:
    explicit CountingBoard(const std::string& text) : m_position(PositionFrom(text)) {}

    template <class Visit>
    void ForEachLegalMove(Visit visit)
    {
        MoveList moves;
        m_position.GenerateMoves(moves);
        for (const Move move : moves) {
            if (!m_position.MakeMove(move))
                continue;
            visit({PointOf(Source(move)), PointOf(Destination(move))});
            m_position.UndoMakeMove();
        }
    }

private:
    PositionStruct m_position;
};

TEST(CorvaneMoves, MatchTheReferenceCounts)
{
    movecounts::ExpectReferenceCounts<CountingBoard>();
}

TEST(CorvaneMoves, BothGeneratorsAgreeWithTheLegalityTestOnAny16Bits)
{
    for (const reference::Position& reference : reference::Positions()) {
        SCOPED_TRACE(reference.name);
        PositionStruct position = PositionFrom(reference.text);
        std::vector<Move> accepted;
        std::vector<Move> captures;
        for (int move = 0; move < MOVE_CODES; ++move) {
            if (!position.LegalMove(move))
                continue;
            accepted.push_back(move);
            if (position.At(Destination(move)) != EMPTY)
                captures.push_back(move);
        }

        MoveList moves;
        position.GenerateMoves(moves);
        EXPECT_THAT(std::vector(moves.begin(), moves.end()),
                    testing::UnorderedElementsAreArray(accepted));
        position.GenerateMoves(moves, MoveSet::CapturesOnly);
        EXPECT_THAT(std::vector(moves.begin(), moves.end()),
                    testing::UnorderedElementsAreArray(captures));
        EXPECT_EQ(position.IsMate(), reference.legalMoves.empty());
    }
}

TEST(CorvaneMoves, AnOverfullPositionStaysInsideTheList)
{
    MoveList moves;
    const PositionStruct position = PositionFrom("R8/1R7/2R6/3R5/4R4/5R3/6R2/7R1/8R/9 w");
    EXPECT_EQ(position.GenerateMoves(moves), MoveList::CAPACITY);
}

TEST(CorvaneKeys, AreTheRc4StreamOfAnEmptyKey)
{
    InitZobrist();
    EXPECT_EQ(Zobrist.side, (ZobristStruct{0x418918DE, 0x3A5D37A3, 0x671E068A}));
    EXPECT_EQ(Zobrist.Of(PieceOf(RED, HORSE), 196),
              (ZobristStruct{0x9C67E699, 0x0C47E973, 0x4FBE0A61}));
    EXPECT_EQ(Zobrist.Of(PieceOf(BLACK, PAWN), 99),
              (ZobristStruct{0x0E6583F4, 0xC38E1BBD, 0xF8EBADF1}));

    ZobristStruct expected = Zobrist.side;
    expected ^= Zobrist.Of(PieceOf(RED, HORSE), 196);
    expected ^= Zobrist.Of(PieceOf(BLACK, PAWN), 99);
    EXPECT_EQ(PositionFrom("9/9/9/p8/9/9/9/9/9/1H7 b").Key(), expected);
}

TEST(CorvanePosition, RunningValuesEqualThoseOfAFreshSetUp)
{
    for (const reference::Position& reference : reference::Positions()) {
        SCOPED_TRACE(reference.name);
        PositionStruct played = PositionFrom(START);
        for (const std::string& move : reference.pastMoves) {
            PlayLine(played, move);
            played.BecomeRoot();
        }
        const PositionStruct fresh = PositionFrom(reference.text);
        EXPECT_EQ(played.Key(), fresh.Key());
        EXPECT_EQ(played.Evaluate(), fresh.Evaluate());
        EXPECT_EQ(played.InCheck(), fresh.InCheck());
    }
}

TEST(CorvanePosition, EvaluatesForTheSideToMove)
{
    // Red: king 15, chariot 200. Black: king 11, pawn 44.
    EXPECT_EQ(PositionFrom("3k5/9/9/9/9/9/9/9/R3p4/4K4 w").Evaluate(), 160 + 3);
    EXPECT_EQ(PositionFrom("3k5/9/9/9/9/9/9/9/R3p4/4K4 b").Evaluate(), -160 + 3);
}

constexpr const char* LONE_CHARIOT = "3k5/9/R8/9/9/9/9/9/9/5K3 w";

TEST(CorvaneRepetition, IsADrawUnlessOneSideKeptChecking)
{
    const struct
    {
        const char* line;
        int value;
    } cases[] = {
        {"0203 3031 0302 3130", -DRAW_VALUE},
        {"0203 3031 0302 3130 0203", DRAW_VALUE},
        {"0200 3031 0001 3130 0100", BAN_VALUE - 5},
        {"0200 3031 0001 3130 0100 3031", 6 - BAN_VALUE},
        {"0200 3031 0002 3130 0200", DRAW_VALUE},
    };
    for (const auto& [line, value] : cases) {
        const PositionStruct position = PositionFrom(LONE_CHARIOT, line);
        EXPECT_NE(position.RepStatus(), 0) << line;
        EXPECT_EQ(position.RepStatus(2), 0) << line;
        EXPECT_EQ(position.RepValue(position.RepStatus()), value) << line;
    }
    EXPECT_EQ(PositionFrom(LONE_CHARIOT, "0203 3031 0302").RepStatus(), 0);
}

TEST(CorvaneRepetition, IsSeenThroughoutAGameLongerThanTheMoveList)
{
    PositionStruct position = PositionFrom(LONE_CHARIOT, "0200");
    for (int cycle = 0; cycle < 200; ++cycle) {
        PlayLine(position, "3031 0001 3130 0100");
        position.BecomeRoot();
        ASSERT_EQ(position.RepStatus(), REPEATED | OPPONENTS_PERPETUAL_CHECK) << cycle;
    }
}

} // namespace
} // namespace Corvane
