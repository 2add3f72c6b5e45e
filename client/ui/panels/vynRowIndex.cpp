/*
 * Turns an id into its row by a binary search for its ticket, without counting through the rows.
 */
#include "ui/panels/vynRowIndex.h"

#include <algorithm>

std::optional<long> vynRowIndex::Find(const wxString& id) const
{
    const auto found = m_ticketOfId.find(id.ToStdWstring());
    if (found == m_ticketOfId.end())
        return std::nullopt;
    // With tickets 0, 2 and 5, the id holding 2 finds 5 as the next one up, one step from the end:
    // row 1.
    return m_ticketsBottomUp.end() - std::ranges::upper_bound(m_ticketsBottomUp, found->second);
}

void vynRowIndex::AddAtTop(const wxString& id)
{
    m_ticketOfId.emplace(id.ToStdWstring(), m_nextTicket);
    m_ticketsBottomUp.push_back(m_nextTicket++);
}

std::optional<long> vynRowIndex::Remove(const wxString& id)
{
    const std::optional<long> row = Find(id);
    if (row) {
        m_ticketOfId.erase(id.ToStdWstring());
        m_ticketsBottomUp.erase(m_ticketsBottomUp.end() - *row - 1);
    }
    return row;
}
