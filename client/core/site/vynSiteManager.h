#pragma once

#include "core/site/vynSite.h"

#include <list>
#include <memory>
#include <optional>

/// The single owner of all sites. It keeps the sites tree in step with them and their tables. Main
/// thread only.
class vynSiteManager
{
public:
    static vynSiteManager* GetInstance();
    static void DeleteInstance();

    /// The surroundings of the sites created from now on; needed before the first.
    void SetContext(const vynSiteContext& context) { m_context.emplace(context); }

    /// May be null.
    void SetSitesUI(vynSitesView* sitesUI) { m_sitesUI = sitesUI; }

    void CreateLocalSite();
    void DeleteLocalSite();
    vynSite* GetLocalSite() const { return m_localSite; }

    /// A site with its local player, ready to connect; null for an unknown type.
    vynSite* CreateSite(vynSiteType type, const vynServerAddress& address, const wxString& userName,
                        const wxString& password);
    vynSite* FindSite(const vynServerAddress& address) const;
    void DeleteSite(vynSite* site);
    int GetNumberOfSites() const { return static_cast<int>(m_sites.size()); }

    /// Asks every site to disconnect.
    void Close();

    void OnTableUICreated(vynSite* site, const std::shared_ptr<vynTable>& table);
    void OnTableUIRemoved(vynSite* site, const std::shared_ptr<vynTable>& table);

private:
    vynSiteManager() = default;

    static std::unique_ptr<vynSiteManager> m_instance;

    std::optional<vynSiteContext> m_context;
    std::list<std::unique_ptr<vynSite>> m_sites;
    vynSite* m_localSite = nullptr;
    vynSitesView* m_sitesUI = nullptr;
};
