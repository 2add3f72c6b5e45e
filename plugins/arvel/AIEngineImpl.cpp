// The entry of the plug-in AI_Arvel.

#include "arvVYNEngine.h"
#include "common/NamedEngine.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int DEFAULT_DEPTH = 3;
// Indexed by the distance from AI_LEVEL_MIN: the lowest level searches to depth 1, and the level
// six above it to depth 4.
constexpr std::array<int, AI_LEVEL_MAX> DEPTH_BY_LEVEL{1, 1, 2, 2, 3, 3, 4, 5, 5, 6};

// Passes the plug-in calls on to an arvVYNEngine. initEngine must come first, as it creates the
// engine that the other calls use; initGame reports an error without it.
class AIEngineImpl final : public plugin::NamedEngine
{
public:
    using NamedEngine::NamedEngine;

    void initEngine(int depth) override
    {
        // A depth of 0 or less means 3. A repeated call replaces the engine and whatever it held.
        m_adapter = std::make_unique<arvVYNEngine>(depth > 0 ? depth : DEFAULT_DEPTH);
    }

    /// Replays the moves instead of reading the position, so that repetitions are remembered.
    int initGame(const std::string& /*fen*/, const std::list<std::string>& pastMoves) override
    {
        if (!m_adapter)
            return AI_RESULT_ERROR;
        m_adapter->InitGame("");
        for (const std::string& move : pastMoves)
            m_adapter->OnHumanMove(move);
        return AI_RESULT_OK;
    }

    std::string generateMove() override { return m_adapter->GenerateMove(); }

    int onHumanMove(const std::string& move) override { return m_adapter->OnHumanMove(move); }

    int setDifficultyLevel(int level) override
    {
        // A level outside the range counts as the nearest end, which keeps the table index valid.
        const int known = std::clamp(level, AI_LEVEL_MIN, AI_LEVEL_MAX);
        m_adapter->SetSearchDepth(DEPTH_BY_LEVEL[known - AI_LEVEL_MIN]);
        return AI_RESULT_OK;
    }

private:
    std::unique_ptr<arvVYNEngine> m_adapter;
};

} // namespace

AIEngineLib* CreateAIEngineLib()
{
    return new AIEngineImpl("Arvel Engine Lib");
}
