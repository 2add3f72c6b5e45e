// The ranges of a search value, which is always from the view of the side to move.
#pragma once

namespace Corvane {

/// Less the distance from the root: a mate.
inline constexpr int MATE_VALUE = 10000;

/// Less the distance from the root: the opponent loses for checking perpetually.
inline constexpr int BAN_VALUE = 9900;

/// Beyond this the game is decided, one way or the other.
inline constexpr int WIN_VALUE = 9800;

inline constexpr int DRAW_VALUE = 20;

/// The greatest distance from the root, in plies.
inline constexpr int LIMIT_DEPTH = 64;

} // namespace Corvane
