#pragma once

#include <ctime>

namespace kobal {

/// One side's chess clock, in whole seconds: so many moves in a period, and an increment for each
/// move. It sets no limit until it is set up. The engine has one for each side.
class Timer
{
public:
    using Clock = std::time_t (*)();

    explicit Timer(Clock now = [] { return std::time(nullptr); }) : m_now(now) {}

    void setupTimer(int moves, int seconds, int increment);
    /// Begins a new period.
    void resetTimer();

    void startTimer() { m_startTime = m_now(); }
    void stopTimer() { m_endTime = m_now(); }

    /// Whether the move is still within its share of the time. With no moves left to share it
    /// with, it may have all.
    bool haveTimeLeftForMove() const { return isUnlimited() || elapsed() < secondsForMove(); }

    /// Charges the time between start and stop.
    void moveMade();

    bool surpasedTime() const { return m_secondsLeft < 0; }

    /// A whole period less the time since the start.
    std::time_t timeLeft() const { return m_secondsPerPeriod - elapsed(); }

private:
    bool isUnlimited() const { return m_secondsPerPeriod == 0 && m_increment == 0; }
    std::time_t elapsed() const { return m_now() - m_startTime; }
    std::time_t secondsForMove() const;

    int m_movesPerPeriod = 0;
    int m_movesLeft = 0;
    int m_secondsPerPeriod = 0;
    std::time_t m_secondsLeft = 0;
    int m_increment = 0;
    std::time_t m_startTime = 0;
    std::time_t m_endTime = 0;
    Clock m_now;
};

} // namespace kobal
