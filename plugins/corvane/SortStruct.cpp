/*
 * Yields a node's moves one per call: the hash move, the killers, then the generated rest by
 * history. Next advances the phase before it returns, so the following call resumes there, and the
 * caller must have restored the position by then.
 */
#include "corvane/SortStruct.h"

namespace Corvane {

void SortStruct::Init(Move hashMove, const Killers& killers)
{
    m_hashMove = hashMove;
    m_killers = killers;
    m_phase = Phase::HashMove;
    m_index = 0;
}

Move SortStruct::Next()
{
    switch (m_phase) {
    case Phase::HashMove:
        m_phase = Phase::FirstKiller;
        if (m_hashMove != NO_MOVE)
            return m_hashMove;
        [[fallthrough]];
    case Phase::FirstKiller:
        m_phase = Phase::SecondKiller;
        if (_IsPlayableKiller(m_killers[0]))
            return m_killers[0];
        [[fallthrough]];
    case Phase::SecondKiller:
        m_phase = Phase::Generate;
        if (_IsPlayableKiller(m_killers[1]))
            return m_killers[1];
        [[fallthrough]];
    case Phase::Generate:
        m_phase = Phase::Rest;
        m_position.GenerateMoves(m_moves);
        m_moves.Sort(CompareHistory{m_history});
        [[fallthrough]];
    case Phase::Rest:
        while (m_index < m_moves.Size()) {
            const Move move = m_moves[m_index++];
            // A killer refused earlier is not in the list either, so these tests drop only moves
            // already handed out.
            if (move != m_hashMove && move != m_killers[0] && move != m_killers[1])
                return move;
        }
    }
    return NO_MOVE;
}

bool SortStruct::_IsPlayableKiller(Move killer) const
{
    // Killers come from other nodes at this distance, so the move may not fit this board.
    return killer != NO_MOVE && killer != m_hashMove && m_position.LegalMove(killer);
}

} // namespace Corvane
