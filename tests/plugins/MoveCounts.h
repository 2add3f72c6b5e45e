// Proves an engine's move generator against the reference positions.
//
// A Board is made from a position text. Its ForEachLegalMove(visit) plays each legal move, calls
// visit with it as a plugin::PointMove, and takes it back.
#pragma once

#include "ReferenceData.h"
#include "common/MoveText.h"

#include <gmock/gmock.h>

namespace movecounts {

template <class Board>
std::uint64_t CountSequences(Board& board, int length)
{
    std::uint64_t count = 0;
    board.ForEachLegalMove([&](const plugin::PointMove&) {
        count += length == 1 ? 1 : CountSequences(board, length - 1);
    });
    return count;
}

template <class Board>
void ExpectReferenceCounts()
{
    for (const reference::Position& position : reference::Positions()) {
        SCOPED_TRACE(position.name);
        Board board(position.text);
        std::vector<std::string> moves;
        board.ForEachLegalMove(
            [&](const plugin::PointMove& move) { moves.push_back(plugin::formatMoveText(move)); });
        EXPECT_THAT(moves, testing::UnorderedElementsAreArray(position.legalMoves));
        EXPECT_EQ(CountSequences(board, 2), position.sequencesOfTwo);
        EXPECT_EQ(CountSequences(board, 3), position.sequencesOfThree);
    }
    Board start(reference::Positions().front().text);
    EXPECT_EQ(CountSequences(start, 4), reference::START_SEQUENCES_OF_FOUR);
}

} // namespace movecounts
