#pragma once

#include "common/NamedEngine.h"
#include "corvane/Piece.h"

namespace Corvane {

/// The engine object of the plug-in AI_Corvane. The game itself is process-wide (Engine.h).
class AIEngineImpl final : public plugin::NamedEngine
{
public:
    using NamedEngine::NamedEngine;

    void initEngine(int level) override;
    int initGame(const std::string& fen, const std::list<std::string>& pastMoves) override;
    std::string generateMove() override;
    int onHumanMove(const std::string& move) override;
    int setDifficultyLevel(int level) override;

    /// False for an unknown character and for a row or a piece beyond the board.
    static bool _convertFENtoBoard(std::string_view text, StartingArray& pieces, char& side);
};

} // namespace Corvane
