/*
 * Checks move generation, the short check tests and the order in which MovePicker hands out moves.
 * The first part plays moves on real positions, counts them against shared reference data and
 * compares two ways of detecting check. The second part feeds the picker made-up moves with fixed
 * keys, so that the expected order follows from the numbers alone.
 */
#include "Setup.h"
#include "penorak/MovePicker.h"
#include "plugins/MoveCounts.h"

namespace penorak {
namespace {

using testing::ElementsAre;

plugin::Point PointOf(Square square)
{
    // Ranks run the other way in the shared points, so rank 0 becomes the last row.
    return {FileOf(square), RANKS - 1 - RankOf(square)};
}

/// On its way it holds the search's short check test against the full one.
class CountingBoard
{
public:
    explicit CountingBoard(const std::string& text) : m_position(PositionFrom(text)) {}

    template <class Visit>
    void ForEachLegalMove(Visit visit)
    {
        const Colour mover = m_position.SideToMove();
        const Square king = m_position.KingSquare(mover);
        const bool wasInCheck = _InCheck(mover);
        // Local to each call, so a nested call from the visitor cannot overwrite the moves still
        // to come.
        std::array<Move, WINDOW_SIZE> window;
        for (const Move move : GenerateMoves(m_position, window)) {
            const Position::Undo undo = m_position.Play(move, wasInCheck);
            const bool illegal = _InCheck(mover);
            // The short test is compared only where it applies: the mover was not in check before
            // and did not move its king.
            if (!wasInCheck && move.From() != king) {
                ASSERT_EQ(m_position.ExposedOwnKing(move), illegal) << FormatMove(move);
            }
            // After an illegal move the short test for giving check may differ from the full one,
            // as the test of the facing kings below shows, so it is compared for legal moves only.
            if (!illegal) {
                ASSERT_EQ(m_position.GaveCheck(move), _InCheck(Opponent(mover)))
                    << FormatMove(move);
                visit({PointOf(move.From()), PointOf(move.To())});
            }
            m_position.TakeBack(move, undo);
        }
    }

private:
    bool _InCheck(Colour colour) const
    {
        return m_position.StupidInCheck(colour, m_position.KingSquare(colour));
    }

    Position m_position;
};

TEST(PenorakMoves, MatchTheReferenceCounts)
{
    movecounts::ExpectReferenceCounts<CountingBoard>();
}

TEST(PenorakMoves, LeavingTheKingsFacingIsIllegalAndEarnsNoCheckExtension)
{
    Position position = PositionFrom("4k4/9/9/9/9/9/9/4H4/9/4K4 w");
    // The horse leaves the file between the kings. Both now stand in check by the full test, but
    // the short one does not credit the mover.
    const Move last = PlayLine(position, "e2c3");
    EXPECT_TRUE(position.ExposedOwnKing(last));
    EXPECT_FALSE(position.GaveCheck(last));
}

TEST(PenorakMoves, CaptureKeysRankVictimsAndWrap)
{
    const Position position = PositionFrom("3k5/9/9/p8/9/9/9/R1c6/9/r3K4 w");
    std::array<Move, WINDOW_SIZE> window;
    // Left empty, so the order comes from the capture keys alone.
    const Killers killers;
    MovePicker picker(GenerateCaptures(position, window), killers);

    std::vector<std::string> order;
    for (Move move = picker.Next(); !move.IsNone(); move = picker.Next())
        order.push_back(FormatMove(move));
    // The pawn is worth less than a sixteenth of the chariot, so its key wraps to the top.
    EXPECT_THAT(order, ElementsAre("a2a6", "a2a0", "a2c2"));
}

/// Moves are told apart by their destination: 1 and 2 are captures, the others quiet.
class PenorakPicker : public testing::Test
{
protected:
    static Move To(int square, int key = 0) { return {0, square, key}; }

    /// Late moves come out negative.
    std::vector<int> Iterate()
    {
        std::vector<int> order;
        m_picker.StartIteration();
        // PickedLateMove() speaks of the move just returned, so it is asked before the next call.
        for (Move move = m_picker.Next(); !move.IsNone(); move = m_picker.Next())
            order.push_back(m_picker.PickedLateMove() ? -move.To() : move.To());
        return order;
    }

    // The picker works on this array through pointers and reorders it in place. The first two
    // moves are the captures, and the second pointer marks where they end.
    std::array<Move, 8> m_moves{To(1, 20),  To(2, 200), To(3, 110), To(4, 130),
                                To(5, 115), To(6, 135), To(7, 120), To(8, 100)};
    // The picker refers to this object, so a test can fill it after the picker is built. It has to
    // be declared first.
    Killers m_killers;
    MovePicker m_picker{{m_moves.data(), m_moves.data() + 2, m_moves.data() + m_moves.size()},
                        m_killers};
};

TEST_F(PenorakPicker, SortsOnlyTheBestQuietMoves)
{
    // Move 9 is not in the list, so nothing is promoted.
    EXPECT_FALSE(m_picker.PromoteHashMove(To(9)));
    // Captures go by key, 200 before 20. The quiet moves 6 and 4 lead with 135 and 130, and the
    // rest stay unsorted: 3 with 110 comes before 7 with 120.
    EXPECT_THAT(Iterate(), ElementsAre(2, 1, 6, -4, -3, -5, -7, -8));
}

TEST_F(PenorakPicker, TriesHashCaptureFirstAndKillersInListOrder)
{
    m_killers = {To(8), To(5)};
    EXPECT_TRUE(m_picker.PromoteHashMove(To(1)));
    // The hash move 1 precedes the better capture 2. The killers follow the captures as 5 and 8,
    // their order among the moves and not among the killers.
    EXPECT_THAT(Iterate(), ElementsAre(1, 2, 5, 8, 6, -4, -3, -7));
}

TEST_F(PenorakPicker, RanksAQuietHashMoveAmongTheCapturesAndTheBestMoveBeforeThem)
{
    EXPECT_TRUE(m_picker.PromoteHashMove(To(7)));
    // The quiet hash move 7 falls between the captures with keys 200 and 20, and is no longer
    // tried among the quiet moves.
    EXPECT_THAT(Iterate(), ElementsAre(2, 7, 1, 6, -4, -5, -3, -8));
    // Goes ahead of the captures too, while the other moves keep their order.
    m_picker.MoveToFront(To(8));
    EXPECT_THAT(Iterate(), ElementsAre(8, 2, 7, 1, 6, -4, -5, -3));
}

} // namespace
} // namespace penorak
