/*
 * Shows the sites and their tables as a tree with a hidden root: sites on the first level, the
 * tables of each below it. Every item but the root carries data that says which kind it is and
 * leads back to the site or table. Adding an item selects it, and each change of selection reports
 * the site concerned to the handler given at construction. The find functions rely on this fixed
 * layout, so nothing else may be put on either level.
 */
#include "ui/app/vynSitesUI.h"

#include "core/site/vynSite.h"

#include <utility>

// The tree owns the data of its items and deletes it with them. The type tells GetSelectedSite
// which derived struct it may cast to.
struct vynSitesUI::ItemData : wxTreeItemData
{
    explicit ItemData(TreeItemType itemType) : type(itemType) {}

    TreeItemType type;
};

struct vynSitesUI::ItemData_SITE : ItemData
{
    explicit ItemData_SITE(vynSite* itemSite) : ItemData(TREE_ITEM_TYPE_SITE), site(itemSite) {}

    // Not owned: a site has to be removed from the tree before it is destroyed.
    vynSite* site;
};

struct vynSitesUI::ItemData_TABLE : ItemData
{
    explicit ItemData_TABLE(std::shared_ptr<vynTable> itemTable)
        : ItemData(TREE_ITEM_TYPE_TABLE),
          table(std::move(itemTable))
    {}

    // Shares the ownership, so the table lives at least as long as its item.
    std::shared_ptr<vynTable> table;
};

wxIMPLEMENT_DYNAMIC_CLASS(vynSitesUI, wxTreeCtrl);

wxBEGIN_EVENT_TABLE(vynSitesUI, wxTreeCtrl)
    EVT_TREE_SEL_CHANGED(wxID_ANY, vynSitesUI::OnTreeSelChanged)
wxEND_EVENT_TABLE()

vynSitesUI::vynSitesUI(wxWindow* parent, SelectionHandler onSiteSelected)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                     wxBORDER_NONE),
      m_onSiteSelected(std::move(onSiteSelected))
{
    // The root gets no item data, which is how GetSelectedSite recognises that no site is meant.
    wxTreeCtrl::AddRoot("Sites");
}

bool vynSitesUI::AddSite(vynSite* site)
{
    if (site == nullptr)
        return false;

    // A site that is already listed is taken out and appended again at the end under its current
    // name. The items of its tables go with the old one and are not restored.
    const bool isNew = !RemoveSite(site);
    SelectItem(
        AppendItem(GetRootItem(), site->GetName(), NO_IMAGE, NO_IMAGE, new ItemData_SITE(site)));
    return isNew;
}

bool vynSitesUI::RemoveSite(vynSite* site)
{
    const wxTreeItemId node = _FindSite(site);
    if (!node)
        return false;

    // Has to be asked before the item is gone. It also holds when one of the site's tables is
    // selected, since those items are deleted too.
    const bool wasSelected = GetSelectedSite() == site;
    Delete(node);

    // The selection would go to the hidden root, for which every site's command is disabled.
    if (const wxTreeItemId other = GetLastChild(GetRootItem()); wasSelected && other)
        SelectItem(other);
    return true;
}

bool vynSitesUI::AddTableToSite(vynSite* site, const std::shared_ptr<vynTable>& table)
{
    const wxTreeItemId siteNode = _FindSite(site);
    // Refuses an unknown site and a table that is already listed, so a table has at most one item
    // under its site.
    if (!siteNode || _FindTable(site, table))
        return false;

    SelectItem(AppendItem(siteNode, wxString::Format(_("Table #%s"), table->GetId()), NO_IMAGE,
                          NO_IMAGE, new ItemData_TABLE(table)));
    return true;
}

bool vynSitesUI::RemoveTableFromSite(vynSite* site, const std::shared_ptr<vynTable>& table)
{
    const wxTreeItemId node = _FindTable(site, table);
    if (!node)
        return false;

    // Moving to the site first keeps the tree from choosing a neighbour by itself when the
    // selected item is deleted.
    if (IsSelected(node))
        SelectItem(GetItemParent(node));
    Delete(node);
    return true;
}

vynSite* vynSitesUI::GetSelectedSite(std::shared_ptr<vynTable>& selectedTable) const
{
    // Cleared first, so that the caller finds a table here only when one is selected, whatever was
    // passed in.
    selectedTable.reset();
    const wxTreeItemId node = GetSelection();
    const auto* data = node ? static_cast<const ItemData*>(GetItemData(node)) : nullptr;
    if (data == nullptr)
        return nullptr;
    if (data->type == TREE_ITEM_TYPE_SITE)
        return static_cast<const ItemData_SITE*>(data)->site;

    // There are only two kinds of item data, so what is not a site is a table.
    selectedTable = static_cast<const ItemData_TABLE*>(data)->table;
    return selectedTable->GetSite();
}

vynSite* vynSitesUI::GetSelectedSite() const
{
    std::shared_ptr<vynTable> unusedTable;
    return GetSelectedSite(unusedTable);
}

// Searches the direct children only and gives an invalid id when none matches. An invalid parent
// gives the same, which lets _FindTable pass on the result of _FindSite unchecked. Each child must
// have item data, as it is dereferenced.
wxTreeItemId
vynSitesUI::_FindChild(const wxTreeItemId& parent,
                       const std::function<bool(const wxTreeItemData&)>& isWanted) const
{
    if (!parent)
        return {};

    wxTreeItemIdValue cursor = nullptr;
    wxTreeItemId node = GetFirstChild(parent, cursor);
    while (node && !isWanted(*GetItemData(node)))
        node = GetNextChild(parent, cursor);
    return node;
}

wxTreeItemId vynSitesUI::_FindSite(const vynSite* site) const
{
    return _FindChild(GetRootItem(), [site](const wxTreeItemData& data) {
        // The cast holds because the root's children are sites only.
        return static_cast<const ItemData_SITE&>(data).site == site;
    });
}

wxTreeItemId vynSitesUI::_FindTable(const vynSite* site,
                                    const std::shared_ptr<vynTable>& table) const
{
    return _FindChild(_FindSite(site), [&table](const wxTreeItemData& data) {
        // Compares the identity of the tables, not their ids.
        return static_cast<const ItemData_TABLE&>(data).table == table;
    });
}

void vynSitesUI::OnTreeSelChanged(wxTreeEvent& /*event*/)
{
    // Selecting a table reports its site as well, so moving between tables of one site calls the
    // handler again with the same site. A selection without a site is not reported.
    if (vynSite* site = GetSelectedSite(); site != nullptr && m_onSiteSelected)
        m_onSiteSelected(site);
}
