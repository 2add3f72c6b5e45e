// The entry of the plug-in AI_Penorak.

#include "common/NamedEngine.h"
#include "penorak/Engine.h"
#include "penorak/Notation.h"

#include <algorithm>

namespace {

constexpr int DEFAULT_LEVEL = 5;

// Adapts penorak's free functions to the plug-in interface. They share one state for the whole
// program, so two objects of this class would play in the same game, and destroying either drops
// the hash table of both.
class AIEngineImpl final : public plugin::NamedEngine
{
public:
    using NamedEngine::NamedEngine;

    ~AIEngineImpl() override { penorak::DeInitEngine(); }

    void initEngine(int level) override
    {
        // The level can be set before InitEngine, which replaces the hash table but leaves the
        // settings as they are.
        setDifficultyLevel(level == 0 ? DEFAULT_LEVEL : level);
        penorak::InitEngine();
    }

    int initGame(const std::string& /*fen*/, const std::list<std::string>& pastMoves) override
    {
        if (!penorak::InitGame())
            return AI_RESULT_ERROR;
        // Moves of both sides go in this way, in the order played, since OnOpponentMove just
        // checks a move and plays it for the position.
        for (const std::string& move : pastMoves)
            onHumanMove(move);
        return AI_RESULT_OK;
    }

    // When the engine resigns, the text is empty and the conversion hands it on unchanged.
    std::string generateMove() override { return _moveToVyn(penorak::GenerateNextMove()); }

    int onHumanMove(const std::string& move) override
    {
        return penorak::OnOpponentMove(_vynToMove(move)) ? 1 : 0;
    }

    int setDifficultyLevel(int level) override
    {
        penorak::SetMaxDepth(std::clamp(level, AI_LEVEL_MIN, AI_LEVEL_MAX));
        return AI_RESULT_OK;
    }

private:
    static std::string _vynToMove(const std::string& text) { return _Convert(text, '0', 'a'); }
    static std::string _moveToVyn(const std::string& text) { return _Convert(text, 'a', '0'); }

    /// Rows and ranks run in opposite directions. A malformed text stays malformed.
    static std::string _Convert(std::string text, char firstFileIn, char firstFileOut)
    {
        if (text.size() != penorak::MOVE_TEXT_LENGTH)
            return text;
        // Each pair of characters is a file and a rank. From "7242", '7' becomes 'h' and '2'
        // becomes '7', giving "h7e7". The rank step is its own inverse, so one formula serves both
        // directions.
        for (std::size_t at = 0; at < text.size(); at += 2) {
            text[at] = static_cast<char>(firstFileOut + (text[at] - firstFileIn));
            text[at + 1] = static_cast<char>('9' - (text[at + 1] - '0'));
        }
        return text;
    }
};

} // namespace

AIEngineLib* CreateAIEngineLib()
{
    return new AIEngineImpl("Penorak Engine Lib");
}
