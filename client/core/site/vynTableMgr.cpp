/*
 * Makes a site's tables, keeps them in a list and finds them by id. Ids are not checked for
 * duplicates: FindTable returns the oldest match, or null.
 */
#include "core/site/vynTableMgr.h"

#include "core/game/vynReferee.h"
#include "core/play/vynPracticeTable.h"

std::shared_ptr<vynTable> vynTableMgr::CreateTable(const wxString& id, vynSite* site,
                                                   vynGameType type,
                                                   std::shared_ptr<vynIReferee>& referee)
{
    // The pointer is the caller's own, so afterwards caller and table share one referee.
    if (!referee)
        referee = std::make_shared<vynReferee>();

    const std::shared_ptr<vynTable> table =
        type == vynGAME_TYPE_PRACTICE ? std::make_shared<vynPracticeTable>(site, id, referee)
                                      : std::make_shared<vynTable>(site, id, referee);
    table->SetGameType(type);
    return m_tables.emplace_back(table);
}

std::shared_ptr<vynTable> vynTableMgr::FindTable(const wxString& id) const
{
    for (const auto& table : m_tables) {
        if (table->GetId() == id)
            return table;
    }
    return nullptr;
}
