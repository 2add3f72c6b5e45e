/*
 * Puts a node's moves in order only as far as the search asks for them. Next takes the best of the
 * ordered part by selection, then calls _OrderQuietMove, which brings up killers, sorts the best
 * quiet moves once, and leaves the rest as generated.
 */
#include "penorak/MovePicker.h"

namespace penorak {
namespace {

/// Quiet moves further than this below the best word are not worth sorting.
constexpr std::uint32_t SORTED_RANGE = 0x8000000;

} // namespace

bool MovePicker::PromoteHashMove(Move hashMove)
{
    Move* const found = hashMove.IsNone() ? m_last : std::find(m_first, m_last, hashMove);
    if (found == m_last)
        return false;
    // A capture gets the top key so that selection finds it first; a quiet move joins the ordered
    // part with its own key.
    if (found < m_orderedEnd)
        *found = Move(hashMove.From(), hashMove.To(), Move::TOP_KEY);
    else
        std::iter_swap(found, m_orderedEnd++);
    return true;
}

void MovePicker::MoveToFront(Move move)
{
    Move* const found = std::find(m_first, m_last, move);
    if (found == m_last)
        return;
    // This shifts the border that PickedQuietMove compares with: with the border at 5 and m_next
    // at 6, its answer turns from true to false.
    if (found >= m_orderedEnd)
        ++m_orderedEnd;
    std::rotate(m_first, found, found + 1);
    m_frontIsFixed = true;
}

void MovePicker::_OrderQuietMove()
{
    if (m_stage >= Stage::Sorted) {
        m_stage = Stage::Late;
    } else if (m_stage != Stage::Sort && _BringKillerForward()) {
        m_stage = m_stage == Stage::FirstKiller ? Stage::SecondKiller : Stage::Sort;
    } else {
        _SortBestQuietMoves();
        m_stage = Stage::Sorted;
    }
}

bool MovePicker::_BringKillerForward()
{
    // Picked moves lie before m_next, so the second search can find only the other killer.
    Move* const killer = std::find_first_of(m_next, m_last, m_killers.begin(), m_killers.end());
    if (killer == m_last)
        return false;
    std::iter_swap(m_next, killer);
    return true;
}

/// Gathers the best of the remaining moves in front, sorted; the others keep their order.
void MovePicker::_SortBestQuietMoves()
{
    const std::uint32_t largest = std::min_element(m_next, m_last, comp)->Word();
    Move* sortedEnd = m_next;
    for (Move* candidate = m_next; candidate != m_last; ++candidate) {
        const Move move = *candidate;
        if (largest - move.Word() > SORTED_RANGE)
            continue;
        Move* const place = std::upper_bound(m_next, sortedEnd, move, comp);
        // Skipped moves shift along with the sorted ones, which keeps their order.
        std::move_backward(place, candidate, candidate + 1);
        *place = move;
        ++sortedEnd;
    }
}

} // namespace penorak
