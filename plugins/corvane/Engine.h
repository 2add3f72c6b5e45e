// The engine as its adapter drives it: plain functions over one process-wide game, to be called
// from one thread at a time. Moves are in the program's move text.
#pragma once

#include "corvane/Piece.h"

#include <string>

namespace Corvane {

/// Sets the depth limit, unless it is more than a search can reach.
void init_engine(int depth);

/// No iteration starts once a search has used more whole seconds of processor time than this.
void set_search_time(int seconds);

/// Also reads the book anew. No array means the start position; Black is to move for the side 'b'.
void init_game(const StartingArray* pieces, char side);

/// False, and nothing is played, when the text is malformed or the move is not legal.
bool on_human_move(const std::string& text);

/// Searches, plays the chosen move and returns it. Empty when there is no legal move.
std::string generate_move();

/// NO_MOVE for a malformed text.
Move _vyn2corvane(const std::string& text);
std::string _corvane2vyn(Move move);

} // namespace Corvane
