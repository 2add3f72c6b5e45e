#pragma once

#include "core/game/vynTypes.h"

/// The two players' clocks, as a board view counts them down. They only inform: a counter stops at
/// 0, and whether that ends the game is for the table or the server to say.
class vynClocks
{
public:
    vynClocks() = default;
    vynClocks(const vynTimeInfo& initial, const vynTimeInfo& red, const vynTimeInfo& black)
        : m_initial(initial),
          m_red(red),
          m_black(black)
    {}

    const vynTimeInfo& GetInitialTime() const { return m_initial; }

    /// Every colour but Black gives Red's.
    const vynTimeInfo& GetTime(vynColor color) const
    {
        return color == vynCOLOR_BLACK ? m_black : m_red;
    }

    /// One second of this side's turn has passed.
    void Tick(vynColor sideToMove);

    /// The opponent's turn begins. In a game without a move time, the free time is an increment
    /// that the mover gains.
    void OnMove(vynColor mover);

private:
    vynTimeInfo& _Time(vynColor color) { return color == vynCOLOR_BLACK ? m_black : m_red; }

    vynTimeInfo m_initial;
    vynTimeInfo m_red;
    vynTimeInfo m_black;
};
