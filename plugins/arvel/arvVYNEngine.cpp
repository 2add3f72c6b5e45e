#include "arvVYNEngine.h"

#include "common/MoveText.h"

#include <algorithm>

namespace {

constexpr char START_POSITION[] = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr char MOVE_COUNTERS[] = " - - 0 1";

/// Smaller search depths all search alike: iterations 1 to 4.
constexpr int MIN_DEPTH_LIMIT = 5;

// Far enough away that depth alone ends a search.
constexpr double SOFT_DEADLINE_SECONDS = 1000;
constexpr double HARD_DEADLINE_SECONDS = 3000;

// The program counts from the opposite corner. That also mirrors the files, which does no harm:
// the start position and the rules are symmetric.
arvel::Square toSquare(const plugin::Point& point)
{
    return arvel::half_turn(arvel::square_at(point.column, point.row));
}

plugin::Point toPoint(arvel::Square square)
{
    const arvel::Square turned = arvel::half_turn(square);
    return {arvel::g_xs[turned], arvel::g_ys[turned]};
}

} // namespace

void arvVYNEngine::InitGame(const std::string& fen)
{
    // Releasing first keeps a second hash table from existing beside the old one.
    m_engine.reset();
    m_engine = std::make_unique<arvel::Engine>();
    m_engine->load((fen.empty() ? START_POSITION : fen) + MOVE_COUNTERS);
}

int arvVYNEngine::OnHumanMove(const std::string& move)
{
    return m_engine->make_move(_vyn2arvel(move)) ? 1 : 0;
}

std::string arvVYNEngine::GenerateMove()
{
    m_engine->set_stop(false);
    m_engine->set_depth_limit(std::max(m_searchDepth, MIN_DEPTH_LIMIT));
    const double now = arvel::now_time();
    m_engine->set_deadlines(now + SOFT_DEADLINE_SECONDS, now + HARD_DEADLINE_SECONDS);

    const arvel::Move move = m_engine->search(/*banned=*/{});
    if (move == arvel::NO_MOVE)
        return {};
    m_engine->make_move(move);
    return _arvel2vyn(move);
}

arvel::Move arvVYNEngine::_vyn2arvel(const std::string& text)
{
    const auto move = plugin::parseMoveText(text);
    return move ? arvel::create_move(toSquare(move->from), toSquare(move->to)) : arvel::NO_MOVE;
}

std::string arvVYNEngine::_arvel2vyn(arvel::Move move)
{
    return plugin::formatMoveText(
        {toPoint(arvel::move_source(move)), toPoint(arvel::move_destination(move))});
}
