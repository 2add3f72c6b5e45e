#pragma once

#include <chrono>
#include <cstdint>

namespace penorak {

using Milliseconds = std::int64_t;

inline Milliseconds GetTickCount()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

/// The time that one move may take.
struct TimeBudget
{
    Milliseconds Ticks = 0; ///< When thinking began.
    Milliseconds tlim = 0;  ///< After this no further iteration starts.
    Milliseconds tlim2 = 0; ///< After this no further move of the root is tried.

    Milliseconds Elapsed() const { return GetTickCount() - Ticks; }
};

/// The engine's own clock, which has nothing to do with those of the table: MaxTime for every
/// MaxMoves moves, and TimeInc more with each move.
struct GameClock
{
    static constexpr int DEFAULT_MOVES = 40;

    int MaxMoves = DEFAULT_MOVES;
    Milliseconds MaxTime = 1'200'000;
    Milliseconds TimeInc = 0;
    int MovesLeft = MaxMoves;
    Milliseconds TimeLeft = MaxTime;

    void StartGame()
    {
        MovesLeft = MaxMoves;
        TimeLeft = MaxTime;
    }

    TimeBudget BudgetFrom(Milliseconds now) const
    {
        constexpr int RESERVE_MOVES = 7;
        constexpr int LARGEST_SHARE = 10;
        const int moves = MovesLeft > 0 ? MovesLeft : DEFAULT_MOVES;
        Milliseconds limit = ((moves - 1) * TimeInc + TimeLeft) / (2 * (moves + RESERVE_MOVES));
        if (TimeLeft < LARGEST_SHARE * limit)
            limit = TimeLeft / LARGEST_SHARE;
        return {now, limit, 2 * limit};
    }

    void ChargeMove(Milliseconds spent)
    {
        TimeLeft += TimeInc - spent;
        if (--MovesLeft != 0)
            return;
        MovesLeft = MaxMoves;
        TimeLeft = MaxMoves == 1 ? MaxTime : TimeLeft + TimeInc + MaxTime;
    }
};

} // namespace penorak
