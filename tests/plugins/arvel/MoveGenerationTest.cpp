/*
 * Checks Arvel's move generators against the reference positions, against the engine's own
 * legality test, and for the exact order in which moves come out. CountingBoard fits the engine's
 * board to the shared counting templates, and drain empties a source that hands out single moves.
 * Order matters as much as content here, so a change in how moves are ranked shows up in the
 * expected texts.
 */
#include "arvel/MoveGeneration.h"

#include "Notation.h"
#include "ReferenceData.h"
#include "arvel/Generator.h"
#include "arvel/Rules.h"
#include "plugins/MoveCounts.h"

#include <gmock/gmock.h>

namespace arvel::test {
namespace {

// No counter has been raised in it, so it favours no move.
const History NO_HISTORY;

class CountingBoard
{
public:
    explicit CountingBoard(const std::string& fen) : m_xq(board(fen)) {}

    template <class Visit>
    void ForEachLegalMove(Visit visit)
    {
        MoveList moves;
        generate_moves(m_xq, moves, NO_HISTORY);
        for (const Move move : moves) {
            const Square source = move_source(move);
            const Square destination = move_destination(move);
            // Read before the move, because afterwards the square holds the moved piece and
            // undo_move needs the captured one.
            const PieceIndex captured = m_xq.coordinate(destination);
            // The generator also lists moves that do_move refuses. A refused move is not undone
            // here, so do_move has to leave the board as it was.
            if (m_xq.do_move(source, destination)) {
                visit({point(source), point(destination)});
                m_xq.undo_move(source, destination, captured);
            }
        }
    }

private:
    // The engine counts rows from Red's side and the plug-in from the other, so the row is turned
    // round: "h2" is column 7, row 9 - 2 = 7.
    static plugin::Point point(Square at) { return {g_xs[at], ROW_COUNT - 1 - g_ys[at]}; }

    XQ m_xq;
};

// The source has to end with NO_MOVE, or the loop never stops.
template <class Source>
std::vector<Move> drain(Source next)
{
    std::vector<Move> moves;
    for (Move move = next(); move != NO_MOVE; move = next())
        moves.push_back(move);
    return moves;
}

TEST(ArvelMoves, CountsTheReferenceSequences)
{
    movecounts::ExpectReferenceCounts<CountingBoard>();
}

TEST(ArvelMoves, TheGeneratorsAgreeWithTheLegalityTest)
{
    for (const reference::Position& position : reference::Positions()) {
        SCOPED_TRACE(position.name);
        const XQ xq = board(position.text);
        std::vector<Move> playable;
        std::vector<Move> captures;
        // Runs through every bit pattern of a move, including those that name no point of the
        // board, so is_playable has to cope with them all.
        for (Move move = 0; move <= MOVE_MASK; ++move) {
            if (!is_playable(xq, move))
                continue;
            playable.push_back(move);
            if (!xq.coordinate_is_empty(move_destination(move)))
                captures.push_back(move);
        }

        MoveList list;
        generate_capture_moves(xq, list, NO_HISTORY);
        EXPECT_THAT(drain([&] { return list.take_best(); }),
                    testing::UnorderedElementsAreArray(captures));
        EXPECT_THAT(generate_moves(xq), testing::UnorderedElementsAreArray(playable));
        // The root list is compared with the legal moves, not the playable ones, which may leave
        // the king in check.
        EXPECT_EQ(generate_root_move(xq, {}).size(), position.legalMoves.size());
    }
}

TEST(ArvelMoves, OnlyTheRootTakesASlidersCapturesFirst)
{
    const XQ xq = board("3k5/9/9/9/9/9/9/1p7/1R1p5/5K3 w");
    MoveList list;
    generate_moves(xq, list, NO_HISTORY);
    // The chariot's captures are b1d1 and b1b2. The first list leaves them among its quiet moves,
    // the root list puts them before those.
    EXPECT_EQ(format_all(list), "f0f1 f0e0 b1a1 b1d1 b1c1 b1b0 b1b2");
    EXPECT_EQ(format_all(generate_moves(xq)), "f0f1 f0e0 b1d1 b1b2 b1a1 b1c1 b1b0");
}

TEST(ArvelMoves, CapturesRankByVictimAndAttacker)
{
    MoveList list;
    generate_capture_moves(board("3k5/9/9/9/9/9/9/9/RpN6/1r3K3 b"), list, NO_HISTORY);
    // An entry carries its score in the bits above the move. Taking the king ranks highest, then a
    // pawn taking a chariot, then a pawn taking a horse; the list itself is unsorted until
    // take_best picks.
    EXPECT_THAT(std::vector(list.begin(), list.end()),
                testing::UnorderedElementsAre(parse("b1a1") | score_bits(15848),
                                              parse("b1c1") | score_bits(8552),
                                              parse("b0f0") | score_bits(78408)));
    EXPECT_EQ(format_all(drain([&] { return list.take_best(); })), "b0f0 b1a1 b1c1");
}

TEST(ArvelMoves, ThePickerGoesFromHashMoveToGoodCapturesToKillersToHistory)
{
    // The chariot can take the pawn on d1 freely, but a horse guards the one on b2.
    const XQ xq = board("3k5/9/9/9/9/n8/9/1p7/1R1p5/5K3 w");
    History history;
    history.update_history(parse("b1a1"), 3);
    history.update_history(parse("f0e0"), 2);
    Killer killer;
    killer.push(parse("b1b0"));
    killer.push(parse("a4c5")); // The opponent's move.

    // Order of the result: the hash move b1c1, the free capture b1d1, the killer b1b0, then b1a1
    // and f0e0 by their history of 3 and 2, and the rest with the guarded b1b2. The hash move and
    // the killer come again at the end, so a caller meets them twice. The opponent's killer never
    // appears.
    Generator generator(xq, parse("b1c1"), killer, history);
    EXPECT_EQ(format_all(drain([&] { return generator.next(); })),
              "b1c1 b1d1 b1b0 b1a1 f0e0 b1b2 f0f1 b1c1 b1b0");
}

TEST(ArvelMoves, AFullHistoryCounterHalvesThemAll)
{
    History history;
    history.update_history(parse("a0a1"), 10);
    // This leaves the other counter at 100. The second such update reaches the limit and halves
    // both, so 100 becomes 50.
    history.update_history(parse("a0a2"), 256);
    EXPECT_EQ(history.counter(parse("a0a1")), 100U);
    history.update_history(parse("a0a2"), 256);
    EXPECT_EQ(history.counter(parse("a0a1")), 50U);
    EXPECT_EQ(history.counter(parse("a0a2")), History::LIMIT / 2);
}

TEST(ArvelMoves, ARepeatedKillerKeepsTheOlderOne)
{
    Killer killer;
    // The newest killer stands first. Pushing a0a2 again must not fill both places with it and
    // drive out a0a1.
    for (const char* move : {"a0a1", "a0a2", "a0a2"})
        killer.push(parse(move));
    EXPECT_EQ(format_all(std::array{killer[0], killer[1]}), "a0a2 a0a1");
}

} // namespace
} // namespace arvel::test
