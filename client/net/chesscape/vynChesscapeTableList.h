#pragma once

#include "core/play/vynRecords.h"

/// The client's copy of a Chesscape server's tables. The server answers no query for them: it
/// pushes the whole list once, and then each change. Of records with one id the first counts.
class vynChesscapeTableList
{
public:
    /// False until the whole list has come.
    bool IsReceived() const { return m_received; }

    /// In the server's order.
    const vynNetworkTableInfoList& GetTables() const { return m_tables; }

    /// Null for a table that is not listed.
    vynNetworkTableInfo* Find(const wxString& id);

    void ReplaceAll(vynNetworkTableInfoList tables);

    /// Replaces the table's record, or appends it; true when the table is new.
    bool Update(const vynNetworkTableInfo& table);

    void Remove(const wxString& id);

private:
    vynNetworkTableInfoList::iterator _Position(const wxString& id);

    vynNetworkTableInfoList m_tables;
    bool m_received = false;
};
