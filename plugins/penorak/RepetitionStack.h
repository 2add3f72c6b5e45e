#pragma once

#include "penorak/Types.h"

#include <algorithm>
#include <array>

namespace penorak {

/// What the last move did, seen from the side that made it.
enum class Repetition
{
    None,
    Plain, ///< Both sides or neither checked throughout the cycle.
    MoverChecks,
    OpponentChecks
};

/// The low key after each ply of the game and of the line being searched, filled downward, with
/// whether that ply answered a check. Part of a Position.
class RepetitionStack
{
public:
    /// How many plies back the game can always be looked at.
    static constexpr int PLIES_KEPT = 400;

    explicit RepetitionStack(std::uint32_t startKey) { m_repStack[m_repSP] = startKey; }

    void Push(std::uint32_t key, bool answeredCheck)
    {
        --m_repSP;
        m_repStack[m_repSP] = key;
        m_repCheck[m_repSP] = answeredCheck;
    }

    void Pop() { ++m_repSP; }

    /// Forgets the oldest plies of a game that has left too little room for a search.
    void MakeRoom()
    {
        if (m_repSP > MAX_LEVEL)
            return;
        const int newest = CAPACITY - PLIES_KEPT;
        std::copy_backward(&m_repStack[m_repSP], &m_repStack[m_repSP + PLIES_KEPT + 1],
                           m_repStack.end());
        std::copy_backward(&m_repCheck[m_repSP], &m_repCheck[m_repSP + PLIES_KEPT + 1],
                           m_repCheck.end());
        m_repSP = newest;
    }

    /// Looks for the newest position among those of the last reversible plies.
    Repetition Find(int reversiblePlies) const
    {
        const int plies = std::min(reversiblePlies, CAPACITY - m_repSP);
        for (int cycle = SHORTEST_CYCLE; cycle <= plies; cycle += 2) {
            if (m_repStack[m_repSP + cycle] == m_repStack[m_repSP])
                return _Classify(cycle);
        }
        return Repetition::None;
    }

private:
    static constexpr int CAPACITY = 1000;
    static constexpr int SHORTEST_CYCLE = 4;

    /// A side checked throughout when every move of the other side answered a check.
    Repetition _Classify(int cycle) const
    {
        bool opponentChecks = true;
        bool moverChecks = true;
        for (int back = 0; back < cycle; back += 2) {
            opponentChecks = opponentChecks && m_repCheck[m_repSP + back];
            moverChecks = moverChecks && m_repCheck[m_repSP + back + 1];
        }
        if (moverChecks == opponentChecks)
            return Repetition::Plain;
        return moverChecks ? Repetition::MoverChecks : Repetition::OpponentChecks;
    }

    // The extra entry is the position before the oldest ply.
    std::array<std::uint32_t, CAPACITY + 1> m_repStack{};
    std::array<bool, CAPACITY + 1> m_repCheck{};
    int m_repSP = CAPACITY;
};

} // namespace penorak
