// The engine as its adapter drives it: plain functions over one process-wide game, to be called
// from one thread at a time. Moves are in the text of Notation.h.
#pragma once

#include "penorak/Searcher.h"

#include <string>

namespace penorak {

struct EngineState
{
    Position position;
    Move gameMove = NULL_MOVE; ///< The last move of the game.
    int GamePtr = 0;           ///< Plies played in the game.
    GameClock clock;
    SearchSettings settings;
    SearchTables tables;
    std::unique_ptr<HashTable> hashTable;

    bool initDone() const { return hashTable != nullptr; }
};

/// The process-wide state.
EngineState& State();

/// Allocates the hash table and draws the key words.
void InitEngine();

/// Frees the hash table.
void DeInitEngine();

/// A new game from the start position. False when there is no memory for the hash table.
bool InitGame();

void SetMaxDepth(int depth);

/// False, and nothing is played, when the text is malformed or the move is not legal.
bool OnOpponentMove(const std::string& text);

/// Searches, plays the chosen move and returns it. Empty when the engine resigns.
std::string GenerateNextMove();

} // namespace penorak
