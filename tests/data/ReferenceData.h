// Positions and a game worked out with an independent rules engine, for tests and benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

/// One row of positions.txt.
struct Position
{
    std::string name;                    ///< The kind and the line number, such as "check_19".
    std::string kind;                    ///< start, open, check, checkmate or stalemate.
    std::vector<std::string> pastMoves;  ///< From the start position.
    std::string text;                    ///< The position text.
    std::vector<std::string> legalMoves; ///< Sorted.
    std::uint64_t sequencesOfTwo = 0;
    std::uint64_t sequencesOfThree = 0;
};

/// The number of legal sequences of four moves from the start position.
inline constexpr std::uint64_t START_SEQUENCES_OF_FOUR = 3'290'240;

/// The start position comes first.
const std::vector<Position>& Positions();

/// A legal game of 1,201 plies without a capture; Black is to move after it.
const std::vector<std::string>& LongGame();

} // namespace reference
