#pragma once

#include "core/site/vynSiteViews.h"

#include <wx/treectrl.h>

#include <functional>

/// The tree of the sites and their open tables, a child of the main frame's sites panel. Its
/// selection decides what the frame's commands act on. It changes no site and no table.
class vynSitesUI : public wxTreeCtrl, public vynSitesView
{
public:
    using SelectionHandler = std::function<void(vynSite*)>;

    vynSitesUI() = default;

    /// The handler hears of each selection that belongs to a site.
    vynSitesUI(wxWindow* parent, SelectionHandler onSiteSelected);

    /// Selects the new node. False for a null site, and when an old node of the site was replaced.
    bool AddSite(vynSite* site) override;
    bool RemoveSite(vynSite* site) override;

    /// Selects the new node. False when the site has no node or the table has one.
    bool AddTableToSite(vynSite* site, const std::shared_ptr<vynTable>& table) override;
    bool RemoveTableFromSite(vynSite* site, const std::shared_ptr<vynTable>& table) override;

    /// The selected site or that of the selected table; null when nothing is selected.
    vynSite* GetSelectedSite(std::shared_ptr<vynTable>& selectedTable) const;
    vynSite* GetSelectedSite() const;

private:
    enum TreeItemType : int
    {
        TREE_ITEM_TYPE_SITE,
        TREE_ITEM_TYPE_TABLE
    };

    struct ItemData;
    struct ItemData_SITE;
    struct ItemData_TABLE;

    wxTreeItemId _FindChild(const wxTreeItemId& parent,
                            const std::function<bool(const wxTreeItemData&)>& isWanted) const;
    wxTreeItemId _FindSite(const vynSite* site) const;
    wxTreeItemId _FindTable(const vynSite* site, const std::shared_ptr<vynTable>& table) const;

    void OnTreeSelChanged(wxTreeEvent& event);

    SelectionHandler m_onSiteSelected;

    wxDECLARE_DYNAMIC_CLASS(vynSitesUI);
    wxDECLARE_EVENT_TABLE();
};
