#pragma once

#include "Move.h"

#include <iterator>

namespace kobal {

/// Two moves for each ply that have refuted other moves there, and so are worth trying early.
/// A part of the engine.
///
/// The lists grow by one entry at a time, so until they have reached a ply its killers serve a
/// shallower one.
class Killers
{
public:
    void clear()
    {
        m_first.clear();
        m_second.clear();
    }

    void newKiller(const Move& move, int ply)
    {
        if (!reaches(m_first, ply)) {
            m_first.push_back(move);
            return;
        }
        if (reaches(m_second, ply))
            m_second[ply] = m_first[ply];
        else
            m_second.push_back(move);
        m_first[ply] = move;
    }

    /// Appends the ply's killers, the newer one first.
    void setUpKillers(MoveList& moveOrdering, int ply) const
    {
        if (reaches(m_first, ply))
            moveOrdering.push_back(m_first[ply]);
        if (reaches(m_second, ply))
            moveOrdering.push_back(m_second[ply]);
    }

private:
    static bool reaches(const MoveList& killers, int ply) { return ply < std::ssize(killers); }

    MoveList m_first;
    MoveList m_second;
};

} // namespace kobal
