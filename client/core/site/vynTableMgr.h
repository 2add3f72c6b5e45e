#pragma once

#include "core/play/vynTable.h"

#include <list>
#include <memory>

/// A site's open tables, in the order of their creation.
class vynTableMgr
{
public:
    using TableList = std::list<std::shared_ptr<vynTable>>;

    /// A practice table or a plain one, by the game type. An empty referee pointer is filled with
    /// a new referee.
    std::shared_ptr<vynTable> CreateTable(const wxString& id, vynSite* site, vynGameType type,
                                          std::shared_ptr<vynIReferee>& referee);

    std::shared_ptr<vynTable> FindTable(const wxString& id) const;
    void RemoveTable(std::shared_ptr<vynTable> table) { m_tables.remove(table); }
    const TableList& GetTables() const { return m_tables; }

private:
    TableList m_tables;
};
