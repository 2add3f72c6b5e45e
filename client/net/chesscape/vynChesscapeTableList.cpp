/*
 * Keeps one ordered list of table records and looks them up by a linear search from the front,
 * which is why the first of several records with one id is the one found, replaced or removed.
 */
#include "net/chesscape/vynChesscapeTableList.h"

#include <algorithm>

vynNetworkTableInfo* vynChesscapeTableList::Find(const wxString& id)
{
    const auto found = _Position(id);
    return found == m_tables.end() ? nullptr : &*found;
}

void vynChesscapeTableList::ReplaceAll(vynNetworkTableInfoList tables)
{
    m_tables = std::move(tables);
    // Set even for an empty list: having no tables is an answer too.
    m_received = true;
}

bool vynChesscapeTableList::Update(const vynNetworkTableInfo& table)
{
    if (vynNetworkTableInfo* listed = Find(table.id)) {
        *listed = table;
        return false;
    }
    m_tables.push_back(table);
    return true;
}

void vynChesscapeTableList::Remove(const wxString& id)
{
    if (const auto found = _Position(id); found != m_tables.end())
        m_tables.erase(found);
}

vynNetworkTableInfoList::iterator vynChesscapeTableList::_Position(const wxString& id)
{
    return std::find_if(m_tables.begin(), m_tables.end(),
                        [&id](const vynNetworkTableInfo& table) { return table.id == id; });
}
