#pragma once

#include "e2e/Geometry.h"

#include <string>
#include <vector>

namespace e2e {

inline constexpr int COLUMNS = 9;
inline constexpr int ROWS = 10;

/// A board, top row first: K, A, E, R, H, C and P for Red's pieces, lower case for Black's, and "."
/// for an empty point.
using Diagram = std::vector<std::string>;

/// Move texts from the start position on, such as "7747".
using Moves = std::vector<std::string>;

Point FromPoint(const std::string& move);
Point ToPoint(const std::string& move);

/// With Red at the bottom.
Diagram DiagramAfter(const Moves& moves);

Moves LegalMovesAfter(const Moves& moves);

// What a diagram or a move becomes with Red at the top.
Diagram Reversed(Diagram diagram);
std::string Reversed(const std::string& move);

} // namespace e2e
