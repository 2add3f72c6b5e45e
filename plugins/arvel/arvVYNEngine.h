#pragma once

#include "Engine.h"

#include <memory>
#include <string>

/// Plays Arvel in the program's terms: it owns the engine of the current game, converts move
/// texts and sets the limits of each search. The plug-in's AIEngineImpl owns it.
class arvVYNEngine
{
public:
    explicit arvVYNEngine(int searchDepth) : m_searchDepth(searchDepth) {}

    int SetSearchDepth(int searchDepth) { return m_searchDepth = searchDepth; }

    /// Starts a game with a new engine; from the start position when the text is empty or
    /// unreadable. It must precede the move operations.
    void InitGame(const std::string& fen);

    /// 1 when the move was played; 0, with nothing changed, when it is malformed or illegal.
    int OnHumanMove(const std::string& move);

    /// Searches, plays the best move and returns it; empty when there is no legal move.
    std::string GenerateMove();

private:
    /// NO_MOVE for a malformed text.
    static arvel::Move _vyn2arvel(const std::string& text);
    static std::string _arvel2vyn(arvel::Move move);

    std::unique_ptr<arvel::Engine> m_engine;
    int m_searchDepth;
};
