// Questions about a position, each answered by a few table look-ups.
#pragma once

#include "Move.h"
#include "XQ.h"

namespace arvel {

/// Kings that face each other are both in check. The king must be on the board.
bool player_in_check(const XQ& xq, Color player);

/// 1 when the side to move is in check, else 0.
inline int status(const XQ& xq)
{
    return player_in_check(xq, xq.player()) ? 1 : 0;
}

/// Whether the piece on the source can go to the destination, whoever's turn it is and whatever
/// becomes of its king.
bool is_legal_move(const XQ& xq, Square source, Square destination);

/// is_legal_move for a piece of the side to move.
inline bool is_playable(const XQ& xq, Move move)
{
    return is_legal_move(xq, move_source(move), move_destination(move)) &&
           xq.coordinate_color(move_source(move)) == xq.player();
}

/// Whether a move of the side to move takes a piece that is worth more or is undefended.
bool is_good_cap(const XQ& xq, Move move);

} // namespace arvel
