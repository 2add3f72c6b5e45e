/*
 * Makes positions for the tests from a diagram in the style of FEN or from a line of moves.
 */
#pragma once

#include "penorak/Notation.h"
#include "penorak/Position.h"

#include <sstream>

namespace penorak {

inline Position PositionFrom(std::string_view text)
{
    std::string diagram;
    // A digit stands for that many empty squares, so 3k5 becomes "...k....."; the slashes are
    // dropped.
    for (const char symbol : text.substr(0, text.find(' '))) {
        if (symbol >= '1' && symbol <= '9')
            diagram.append(symbol - '0', '.');
        else if (symbol != '/')
            diagram += symbol;
    }
    return Position(diagram, text.ends_with(" b") ? BLACK : RED);
}

/// Plays moves separated by blanks and returns the last.
inline Move PlayLine(Position& position, const std::string& line)
{
    Move last = NULL_MOVE;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        last = ParseMove(word).value();
        position.MakeMove(last);
    }
    return last;
}

} // namespace penorak
