#pragma once

#include "core/game/vynTypes.h"

#include <vector>

/// The moves of a game and how many of them are on screen. The game is live while all are; during
/// a review new moves are recorded behind the ones that the user has stepped back over.
class vynGameReview
{
public:
    bool IsLive() const { return m_shownCount == m_history.size(); }

    void Record(const vynMove& move)
    {
        if (IsLive())
            ++m_shownCount;
        m_history.push_back(move);
    }

    /// The move that a step back would take back; null before the first move.
    const vynMove* GetLastShown() const
    {
        return m_shownCount > 0 ? &m_history[m_shownCount - 1] : nullptr;
    }

    /// The move that a step forward would play; null while live.
    const vynMove* GetFirstHidden() const { return IsLive() ? nullptr : &m_history[m_shownCount]; }

    void StepBack()
    {
        if (m_shownCount > 0)
            --m_shownCount;
    }

    void StepForward()
    {
        if (!IsLive())
            ++m_shownCount;
    }

private:
    std::vector<vynMove> m_history;
    std::size_t m_shownCount = 0;
};
