/*
 * Counts a board view's two clocks down by the second and, at each move, refills the opponent's
 * move and free time from the initial settings.
 */
#include "ui/board/vynClocks.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

void CountDown(int& seconds)
{
    if (seconds > 0)
        --seconds;
}

/// The times come from a server, which may send any number.
int SaturatingSum(int first, int second)
{
    // The sum of two ints always fits 64 bits, so the clamp sees the true value: INT_MAX plus 5
    // gives INT_MAX.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{first} + second, INT_MIN, INT_MAX));
}

} // namespace

void vynClocks::Tick(vynColor sideToMove)
{
    vynTimeInfo& time = _Time(sideToMove);
    CountDown(time.nGame);
    CountDown(time.nMove);
    if (time.nGame == 0)
        CountDown(time.nFree);
}

void vynClocks::OnMove(vynColor mover)
{
    vynTimeInfo& opponent = _Time(mover == vynCOLOR_BLACK ? vynCOLOR_RED : vynCOLOR_BLACK);
    opponent.nMove = m_initial.nMove;
    opponent.nFree = m_initial.nFree;

    if (m_initial.nMove == 0)
        _Time(mover).nGame = SaturatingSum(_Time(mover).nGame, m_initial.nFree);
}
