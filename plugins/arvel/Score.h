// The scale of search values, which are always seen from the side to move.
#pragma once

namespace arvel {

/// A side without a legal move, p plies from the root, scores p - MATE_VALUE.
inline constexpr int MATE_VALUE = 1000;

/// Values beyond this size are forced wins and losses.
inline constexpr int WIN_VALUE = 900;

/// A side that checks perpetually, p plies from the root, scores p - PERPETUAL_CHECK_VALUE.
/// At ply 1 its opponent's score reads as NO_VALUE; that loop is then scored one ply deeper.
inline constexpr int PERPETUAL_CHECK_VALUE = 2001;

/// The answer of the hash table and of the repetition test when they do not settle a node.
inline constexpr int NO_VALUE = 2000;

/// No line is followed further from the root.
inline constexpr int MAX_SEARCH_PLY = 64;

} // namespace arvel
