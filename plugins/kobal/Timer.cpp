/*
 * Keeps one side's clock: setupTimer fixes the terms, and moveMade charges what lies between
 * startTimer and stopTimer, so both must come before it.
 */
#include "Timer.h"

#include <algorithm>

namespace kobal {

void Timer::setupTimer(int moves, int seconds, int increment)
{
    m_movesPerPeriod = moves;
    m_secondsPerPeriod = seconds;
    m_increment = increment;
    resetTimer();
}

void Timer::resetTimer()
{
    m_secondsLeft = m_secondsPerPeriod;
    m_movesLeft = m_movesPerPeriod;
}

void Timer::moveMade()
{
    m_secondsLeft += m_increment - (m_endTime - m_startTime);
    if (m_movesLeft == 1 && !surpasedTime())
        resetTimer();
    else
        --m_movesLeft;
}

std::time_t Timer::secondsForMove() const
{
    // With 300 seconds, 40 moves and an increment of 5, the share is 299 / 40 + 5 = 12. The
    // maximum avoids dividing by zero.
    return (m_secondsLeft - 1) / std::max(m_movesLeft, 1) + m_increment;
}

} // namespace kobal
