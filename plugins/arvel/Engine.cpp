#include "Engine.h"

#include "Rules.h"

#include <algorithm>
#include <chrono>

namespace arvel {

namespace {

constexpr std::string_view START_FEN =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR r";

constexpr int SIDE_TO_MOVE_BONUS = 4;

/// The only repetition looked for: both sides move there and back.
constexpr int LOOP_PLIES = 4;

/// A repetition costs the side that is ahead a little, so that it looks for something better.
constexpr float LOOP_FACTOR = 0.9F;

} // namespace

double now_time()
{
    using namespace std::chrono;
    return duration<double>(floor<microseconds>(system_clock::now().time_since_epoch())).count();
}

Engine::Engine()
{
    load(START_FEN);
}

bool Engine::load(std::string_view fen)
{
    XQ xq;
    if (!xq.set_fen(fen) || xq.king(Red) == NO_SQUARE || xq.king(Black) == NO_SQUARE)
        return false;
    setxq(xq);
    return true;
}

void Engine::setxq(const XQ& xq)
{
    m_xq = xq;
    m_ply = 0;
    m_root_ply = -1;

    PositionSum sum;
    for (PieceIndex piece = 0; piece < PIECE_COUNT; ++piece)
        if (xq.piece(piece) != NO_SQUARE)
            sum.add(piece_sum(piece, xq.piece(piece)));
    m_stack[m_ply] = {sum, Trace(status(xq), EMPTY_INDEX, NO_MOVE)};
}

void Engine::set_deadlines(double soft, double hard)
{
    m_soft_deadline = soft;
    m_hard_deadline = hard;
}

bool Engine::make_move(Move move)
{
    if (!is_playable(m_xq, move))
        return false;
    const Square source = move_source(move);
    const Square destination = move_destination(move);
    const PieceIndex mover = m_xq.coordinate(source);
    const PieceIndex captured = m_xq.coordinate(destination);
    if (is_king(captured) || !m_xq.do_move(source, destination))
        return false;

    PositionSum sum = _frame().sum;
    sum.remove(piece_sum(mover, source));
    sum.add(piece_sum(mover, destination));
    if (captured != EMPTY_INDEX)
        sum.remove(piece_sum(captured, destination));

    _make_room(1);
    m_stack[++m_ply] = {sum, Trace(status(m_xq), captured, move)};
    return true;
}

void Engine::unmake_move()
{
    const Trace trace = _frame().trace;
    assert(m_ply > 0 && trace.is_real_move());
    m_xq.undo_move(move_source(trace.move()), move_destination(trace.move()), trace.captured());
    --m_ply;
}

int Engine::value() const
{
    const int for_red = _frame().sum.value;
    const int total = (m_xq.player() == Red ? for_red : -for_red) + SIDE_TO_MOVE_BONUS;
    // A whole army ahead would otherwise pass for a mate, and the real one would never be played.
    return std::clamp(total, -WIN_VALUE, WIN_VALUE);
}

int Engine::loop_value(int ply) const
{
    if (m_ply - m_repetition_floor < LOOP_PLIES || _frame().sum.key != _frame(LOOP_PLIES).sum.key)
        return NO_VALUE;

    const bool opponent_checked = _frame(0).trace.gave_check() && _frame(2).trace.gave_check();
    const bool player_checked = _frame(1).trace.gave_check() && _frame(3).trace.gave_check();
    if (opponent_checked && !player_checked)
        return PERPETUAL_CHECK_VALUE - ply;
    if (player_checked && !opponent_checked)
        return ply - PERPETUAL_CHECK_VALUE;
    return static_cast<int>(static_cast<float>(value()) * LOOP_FACTOR);
}

// A very long game forgets all but the plies that a repetition can reach, which changes nothing
// for the search. A search reserves its room before it starts, so this never happens within one.
void Engine::_make_room(int plies)
{
    if (m_ply + plies < STACK_SIZE)
        return;
    std::copy_n(&_frame(LOOP_PLIES), LOOP_PLIES + 1, m_stack.begin());
    m_ply = LOOP_PLIES;
}

void Engine::_make_null()
{
    assert(status(m_xq) == 0);
    m_stack[m_ply + 1] = {_frame().sum, Trace(m_repetition_floor, EMPTY_INDEX, NO_MOVE)};
    m_repetition_floor = ++m_ply;
    m_xq.do_null();
}

void Engine::_unmake_null()
{
    m_repetition_floor = _frame().trace.flag();
    --m_ply;
    m_xq.undo_null();
}

} // namespace arvel
