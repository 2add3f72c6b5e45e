// The pseudo-legal moves of the side to move: they may leave its king in check. Pieces are taken
// in the order king, pawns, advisors, elephants, chariots, horses, cannons.
#pragma once

#include "History.h"
#include "MoveList.h"
#include "XQ.h"

#include <set>
#include <vector>

namespace arvel {

/// Fills the list with all moves, scored by their history counters.
void generate_moves(const XQ& xq, MoveList& list, const History& history);

/// Fills the list with the captures, scored by victim and attacker; the history plays no part.
void generate_capture_moves(const XQ& xq, MoveList& list, const History& history);

/// All moves without scores; each chariot's and cannon's captures precede its other moves.
std::vector<Move> generate_moves(const XQ& xq);

/// The fully legal moves that are not banned; or, where a king can be taken, that move alone.
std::vector<Move> generate_root_move(XQ xq, const std::set<Move>& banned);

} // namespace arvel
