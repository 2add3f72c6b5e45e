/*
 * Holds what local and remote sites share: the players, the tables with their windows, the online
 * users and the progress dialog. Each change to the online users goes to both the map and the
 * visible list, so the two stay in step. The site registers as owner of its players list on
 * construction and withdraws before handing the list back. Opening and closing a table is also
 * reported to the site manager.
 */
#include "core/site/vynSite.h"

#include "core/site/vynOptions.h"
#include "core/site/vynSiteManager.h"

#include <wx/translation.h>

#include <utility>

wxDEFINE_EVENT(vynEVT_APP_SITE_CLOSE_READY, wxThreadEvent);

namespace {

constexpr int PROGRESS_SECONDS = 30;

} // namespace

vynSite::vynSite(vynSiteType type, const vynServerAddress& address, const vynSiteContext& context)
    : m_type(type),
      m_address(address),
      m_context(context),
      m_playersUI(context.playersLists.CreateNewSitePlayersUI())
{
    m_playersUI->SetOwner(this);
}

// The list must forget its owner before it is handed back, or it could call a site that is half
// destroyed. The members go afterwards in reverse order of declaration, so the table manager is
// destroyed before the player manager.
vynSite::~vynSite()
{
    if (m_progressDialog != nullptr)
        m_progressDialog->DestroyView();
    m_playersUI->SetOwner(nullptr);
    m_context.playersLists.DeleteSitePlayersUI(m_playersUI);
}

std::shared_ptr<vynTable> vynSite::FindTable(const wxString& id) const
{
    return m_tableMgr.FindTable(id);
}

vynPlayer* vynSite::FindPlayer(const wxString& id) const
{
    return m_playerMgr.FindPlayer(id);
}

vynPlayer* vynSite::GetPlayerById(const wxString& id, int score)
{
    vynPlayer* player = FindPlayer(id);
    // The score is used only for a new player; an existing one is returned unchanged.
    return player != nullptr ? player : m_playerMgr.CreateDummyPlayer(id, score);
}

std::shared_ptr<vynTable> vynSite::CreateNewTableWithGUI(const vynNetworkTableInfo& tableInfo,
                                                         std::shared_ptr<vynIReferee>& referee)
{
    // Without a local player the caller gets a null table, and no window has been created yet.
    wxCHECK_MSG(m_localPlayer, nullptr, "A table's board needs the local player.");

    vynTableWindow* window = m_context.tableWindows.CreateFrameForTable(tableInfo.id);

    auto table = m_tableMgr.CreateTable(tableInfo.id, this, tableInfo.gameType, referee);
    // The times are set before the board is created, because the board receives the table.
    table->SetInitialTime(tableInfo.initialTime);
    table->SetBlackTime(tableInfo.blackTime);
    table->SetRedTime(tableInfo.redTime);

    table->SetBoard(window->CreateBoard(table, m_localPlayer->GetId(),
                                        m_context.options.GetBoardOptions(),
                                        GetBoardFeatureFlags()));
    window->SetTable(table);
    window->ShowWindow();

    // Reported last, when the table has its board and its window is visible.
    vynSiteManager::GetInstance()->OnTableUICreated(this, table);
    return table;
}

// The table is passed by value, so it survives its removal from the manager until this call ends.
// The site manager is told while the table is still registered.
vynResult vynSite::CloseTable(std::shared_ptr<vynTable> table)
{
    vynSiteManager::GetInstance()->OnTableUIRemoved(this, table);
    m_tableMgr.RemoveTable(table);
    return vynRC_OK;
}

void vynSite::ShowProgressDialog(bool show)
{
    if (!show) {
        // Stopping keeps the pointer; the dialog itself is destroyed when the next one is shown or
        // the site is deleted.
        if (m_progressDialog != nullptr)
            m_progressDialog->StopProgress();
        return;
    }

    // Cleared before the earlier dialog is destroyed, so the member never points to a destroyed
    // view.
    if (vynProgressView* earlier = std::exchange(m_progressDialog, nullptr))
        earlier->DestroyView();
    m_progressDialog = m_context.dialogs.CreateProgressDialog(
        _("Progress dialog"), _("Wait until connection is established or press [Cancel]"),
        PROGRESS_SECONDS);
}

wxString vynSite::GetName() const
{
    return m_address.ToString();
}

void vynSite::OnPlayerLoggedIn(const wxString& playerId, int score, vynPlayerStatus status)
{
    // A repeated login replaces the earlier entry, just as AddPlayer replaces the row.
    m_onlinePlayers.insert_or_assign(playerId,
                                     vynPlayerInfo(playerId, vynPLAYER_TYPE_REMOTE, score, status));
    m_playersUI->AddPlayer(playerId, score, status);
}

void vynSite::OnPlayerLoggedOut(const wxString& playerId)
{
    m_onlinePlayers.erase(playerId);
    m_playersUI->RemovePlayer(playerId);
}

void vynSite::UpdateScoreOfOnlinePlayer(const wxString& playerId, int score)
{
    // An update for someone not online is dropped, so it cannot add an entry without a login.
    if (const auto found = m_onlinePlayers.find(playerId); found != m_onlinePlayers.end()) {
        found->second.score = score;
        m_playersUI->UpdateScore(playerId, score);
    }
}

void vynSite::UpdateStatusOfOnlinePlayer(const wxString& playerId, vynPlayerStatus status)
{
    if (const auto found = m_onlinePlayers.find(playerId); found != m_onlinePlayers.end()) {
        found->second.status = status;
        m_playersUI->UpdateStatus(playerId, status);
    }
}

int vynSite::GetScoreOfOnlinePlayer(const wxString& playerId) const
{
    const auto found = m_onlinePlayers.find(playerId);
    return found == m_onlinePlayers.end() ? vynSCORE_UNKNOWN : found->second.score;
}

// The factory is a member function of the player manager, by which each kind of site picks its
// type of player. A second call leaves the existing player in place.
vynLocalPlayer* vynSite::_CreateLocalPlayerWith(PlayerFactory factory, const wxString& userName)
{
    if (m_localPlayer != nullptr)
        return nullptr;
    m_localPlayer = (m_playerMgr.*factory)(userName, vynSCORE_DEFAULT);
    m_localPlayer->SetPrompts(&m_context.prompts);
    return m_localPlayer;
}

vynLocalPlayer* vynSite::_DetachLocalPlayer()
{
    // Returns the old pointer and clears the member in one step, so GetLocalPlayer gives null from
    // here on.
    return std::exchange(m_localPlayer, nullptr);
}
