#pragma once

#include "Board.h"
#include "Move.h"

#include <map>
#include <string>
#include <vector>

namespace kobal {

/// Ready moves for known positions. An engine that is made to use a book owns it.
///
/// Each line of the file holds a position as Board::getPosition writes it, a colon, and moves as
/// Move::getText writes them, separated by blanks. The first line for a position counts.
class OpeningBook
{
public:
    /// Reports trouble with the file on the error stream.
    explicit OpeningBook(const std::string& fileName);

    /// One of the position's moves, picked at random; 0 when it has none.
    Move::Packed getMove(const Board& board) const;

    /// Whether the file could be read.
    bool valid() const { return m_valid; }

private:
    void _read(const std::string& fileName);

    std::map<std::string, std::vector<Move::Packed>> m_moves;
    bool m_valid = false;
};

} // namespace kobal
