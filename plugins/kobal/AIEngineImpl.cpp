// KOBAL behind the plug-in interface.
#include "Board.h"
#include "Lawyer.h"
#include "Options.h"
#include "common/MoveText.h"
#include "common/NamedEngine.h"
#include "kobEngine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kobal {

namespace {

constexpr int MOVE_REFUSED = 0;
constexpr int MOVE_PLAYED = 1;

constexpr int LEVELS_PER_PLY = 3;
constexpr int MAX_PLIES = 4;

constexpr int pliesForLevel(int level)
{
    return std::clamp(level / LEVELS_PER_PLY + 1, 1, MAX_PLIES);
}

/// Plays both sides' moves on its board, which is its only record of the game. The program owns it
/// and calls it from one thread at a time. Until a game is set up it neither takes nor makes moves.
class AIEngineImpl : public plugin::NamedEngine
{
public:
    using NamedEngine::NamedEngine;

    void initEngine(int /*param*/) override {}

    /// A position text that cannot be read leaves the previous game in place.
    int initGame(const std::string& fen, const std::list<std::string>& /*pastMoves*/) override
    {
        auto board = fen.empty() ? std::make_unique<Board>() : std::make_unique<Board>(fen);
        if (!board->hasPosition())
            return AI_RESULT_ERROR;

        // The old engine goes first, so that there are never two tables in memory.
        m_engine.reset();
        m_board = std::move(board);
        m_lawyer = std::make_unique<Lawyer>(*m_board);
        m_engine = std::make_unique<kobEngine>(*m_board, *m_lawyer);
        return AI_RESULT_OK;
    }

    std::string generateMove() override
    {
        if (!m_engine)
            return {};
        m_engine->think();
        Move move = m_engine->doneThinking() ? m_engine->getMove() : Move::nullMove();
        if (move.isNull())
            return {};
        m_board->makeMove(move);
        return _translateMoveToString(move);
    }

    int onHumanMove(const std::string& text) override
    {
        auto move = _translateStringToMove(text);
        if (!m_engine || !move || !m_lawyer->legalMove(*move))
            return MOVE_REFUSED;
        m_board->makeMove(*move);
        return MOVE_PLAYED;
    }

    int setDifficultyLevel(int level) override
    {
        Options::defaultOptions().setValue(option::SEARCH_PLY,
                                           std::to_string(pliesForLevel(level)));
        if (m_engine)
            m_engine->optionChanged(option::SEARCH_PLY);
        return AI_RESULT_OK;
    }

private:
    static std::optional<Move> _translateStringToMove(const std::string& text)
    {
        const auto points = plugin::parseMoveText(text);
        if (!points)
            return std::nullopt;
        return Move(squareAt(points->from.column, points->from.row),
                    squareAt(points->to.column, points->to.row));
    }

    static std::string _translateMoveToString(const Move& move)
    {
        return plugin::formatMoveText({{columnOf(move.origin()), rowOf(move.origin())},
                                       {columnOf(move.destination()), rowOf(move.destination())}});
    }

    std::unique_ptr<Board> m_board;
    std::unique_ptr<Lawyer> m_lawyer;
    std::unique_ptr<kobEngine> m_engine;
};

} // namespace

} // namespace kobal

AIEngineLib* CreateAIEngineLib()
{
    return new kobal::AIEngineImpl("KOBAL Engine Lib");
}
