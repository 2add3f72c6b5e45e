#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// Finds the row of an id in a list that grows at the top, without reading the list's rows.
///
/// Each id draws a rising ticket when it is added, so that the tickets stay sorted from the bottom
/// row up and no insertion or removal renumbers the others.
class vynRowIndex
{
public:
    /// Row 0 is the top one.
    std::optional<long> Find(const wxString& id) const;

    /// The id must have no row yet.
    void AddAtTop(const wxString& id);

    /// The row that the id had.
    std::optional<long> Remove(const wxString& id);

private:
    using Ticket = std::uint64_t;

    std::unordered_map<std::wstring, Ticket> m_ticketOfId;
    std::vector<Ticket> m_ticketsBottomUp;
    Ticket m_nextTicket = 0;
};
