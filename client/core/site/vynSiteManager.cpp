/*
 * Owns the program's sites in one manager, made on first use, and mirrors each addition and
 * removal in the sites tree. CreateSite picks the class by type, gives the site a started local
 * player, stores it and hands out a raw pointer, which stays valid until DeleteSite or
 * DeleteInstance destroys the site. SetContext has to come before the first CreateSite. The tree
 * is optional, and sites made while it is null are not added to it later.
 */
#include "core/site/vynSiteManager.h"

#include "core/site/vynChesscapeSite.h"
#include "core/site/vynLocalSite.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <utility>

namespace {

std::unique_ptr<vynSite> MakeSite(vynSiteType type, const vynServerAddress& address,
                                  const vynSiteContext& context)
{
    switch (type) {
    case vynSITE_TYPE_LOCAL:
        return std::make_unique<vynLocalSite>(address, context);
    case vynSITE_TYPE_REMOTE:
        return std::make_unique<vynRemoteSite>(address, context);
    case vynSITE_TYPE_CHESSCAPE:
        return std::make_unique<vynChesscapeSite>(address, context);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<vynSiteManager> vynSiteManager::m_instance;

vynSiteManager* vynSiteManager::GetInstance()
{
    if (!m_instance)
        m_instance.reset(new vynSiteManager);
    return m_instance.get();
}

// Destroys the sites along with the manager. A later GetInstance starts afresh, with neither
// context nor tree.
void vynSiteManager::DeleteInstance()
{
    m_instance.reset();
}

void vynSiteManager::CreateLocalSite()
{
    if (m_localSite == nullptr)
        m_localSite = CreateSite(vynSITE_TYPE_LOCAL, {"127.0.0.1", 0}, _("LOCAL_USER"), {});
}

void vynSiteManager::DeleteLocalSite()
{
    DeleteSite(m_localSite);
}

vynSite* vynSiteManager::CreateSite(vynSiteType type, const vynServerAddress& address,
                                    const wxString& userName, const wxString& password)
{
    wxCHECK_MSG(m_context, nullptr, "SetContext comes before the first site.");

    std::unique_ptr<vynSite> newSite = MakeSite(type, address, *m_context);
    if (!newSite) {
        wxLogError("%s: Unsupported Site-Type [%d].", __func__, static_cast<int>(type));
        return nullptr;
    }

    // Start comes last, since it may already use the site: vynChesscapePlayer::Start reads the
    // address through GetSite().
    vynLocalPlayer* player = newSite->CreateLocalPlayer(userName);
    player->SetPassword(password);
    player->SetSite(newSite.get());
    player->Start();

    vynSite* site = m_sites.emplace_back(std::move(newSite)).get();
    if (m_sitesUI != nullptr)
        m_sitesUI->AddSite(site);
    return site;
}

// With two sites at one address, the one created first is found.
vynSite* vynSiteManager::FindSite(const vynServerAddress& address) const
{
    for (const auto& site : m_sites) {
        if (site->GetAddress() == address)
            return site.get();
    }
    return nullptr;
}

void vynSiteManager::DeleteSite(vynSite* site)
{
    if (site == nullptr)
        return;
    // Cleared before the site dies, so that GetLocalSite does not return a dangling pointer.
    if (site == m_localSite)
        m_localSite = nullptr;
    // The tree is told while the site still exists; the remove_if below destroys it.
    if (m_sitesUI != nullptr)
        m_sitesUI->RemoveSite(site);
    m_sites.remove_if([site](const auto& owned) { return owned.get() == site; });
}

void vynSiteManager::Close()
{
    for (const auto& site : m_sites)
        site->Disconnect();
}

void vynSiteManager::OnTableUICreated(vynSite* site, const std::shared_ptr<vynTable>& table)
{
    if (m_sitesUI != nullptr)
        m_sitesUI->AddTableToSite(site, table);
}

void vynSiteManager::OnTableUIRemoved(vynSite* site, const std::shared_ptr<vynTable>& table)
{
    if (m_sitesUI != nullptr)
        m_sitesUI->RemoveTableFromSite(site, table);
}
