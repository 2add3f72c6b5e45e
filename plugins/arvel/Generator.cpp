/*
 * Hands out moves by stages, each falling through to the next once it is spent. The stage and the
 * two indices outlast a call, so the next call resumes where the last one stopped. Good captures
 * and the rest come from one list, filled in a single pass at the Generate stage.
 */
#include "Generator.h"

#include "MoveGeneration.h"
#include "Rules.h"

#include <utility>

namespace arvel {

Move Generator::next()
{
    switch (m_stage) {
    case Stage::HashMove:
        m_stage = Stage::Generate;
        if (m_hash_move != NO_MOVE)
            return m_hash_move;
        [[fallthrough]];
    case Stage::Generate:
        generate_moves(m_xq, m_list, m_history);
        m_stage = Stage::GoodCaptures;
        [[fallthrough]];
    case Stage::GoodCaptures:
        if (const Move move = _next_good_capture(); move != NO_MOVE)
            return move;
        m_stage = Stage::Killers;
        [[fallthrough]];
    case Stage::Killers:
        if (const Move move = _next_killer(); move != NO_MOVE)
            return move;
        m_stage = Stage::Rest;
        [[fallthrough]];
    case Stage::Rest:
        break;
    }
    // The good captures, zeroed in the list, sort last and so end it.
    return m_list.take_best();
}

Move Generator::_next_good_capture()
{
    while (m_capture_index < m_list.size()) {
        Move& entry = m_list[m_capture_index++];
        if (is_good_cap(m_xq, entry))
            return without_score(std::exchange(entry, NO_MOVE));
    }
    return NO_MOVE;
}

Move Generator::_next_killer()
{
    while (m_killer_slot < Killer::SLOT_COUNT) {
        const Move move = m_killer[m_killer_slot++];
        // A killer may stem from another position at the same ply, so it is tested against this
        // board first.
        if (move != NO_MOVE && is_playable(m_xq, move))
            return move;
    }
    return NO_MOVE;
}

} // namespace arvel
