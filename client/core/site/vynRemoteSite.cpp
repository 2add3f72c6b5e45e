/*
 * Drives a session with a game server, from connecting through login and play to shutdown.
 * Requests from the user go out through the local player, and the server's answers come back as
 * calls that update the players list, seat players at tables or show the list of tables. Shutdown
 * has two stages: Disconnect asks the local player to end the connection, and
 * OnShutdownReadyFromLocalPlayer later closes the windows, detaches the player and reports to the
 * application. Many methods test for a local player because it is null after that.
 */
#include "core/site/vynRemoteSite.h"

#include "core/game/vynUtil.h"
#include "core/play/vynPrompts.h"
#include "core/play/vynResponse.h"
#include "core/site/vynOptions.h"

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/weakref.h>

#include <set>

namespace {

// Red is compared first, and an id in neither seat gives vynCOLOR_NONE. With "ann" as Red and
// "bob" as Black, "bob" gives Black and "cid" gives none.
vynColor RoleIn(const vynNetworkTableInfo& tableInfo, const wxString& playerId)
{
    if (tableInfo.redId == playerId)
        return vynCOLOR_RED;
    return tableInfo.blackId == playerId ? vynCOLOR_BLACK : vynCOLOR_NONE;
}

} // namespace

vynRemoteSite::vynRemoteSite(const vynServerAddress& address, const vynSiteContext& context,
                             vynSiteType type)
    : vynSite(type, address, context)
{}

// The list of tables may still be in its modal loop inside DisplayListOfTables. Telling it ends
// that wait with COMMAND_ID_SITE_DELETED, on which the method returns without touching the site.
vynRemoteSite::~vynRemoteSite()
{
    if (m_tablesDialog != nullptr)
        m_tablesDialog->OnSiteDeleted();
}

vynLocalPlayer* vynRemoteSite::CreateLocalPlayer(const wxString& userName)
{
    return _CreateLocalPlayerWith(&vynPlayerMgr::CreateMyPlayer, userName);
}

unsigned int vynRemoteSite::GetCurrentActionFlags() const
{
    if (!IsConnected())
        return vynSITE_ACTION_CONNECT;
    return vynSITE_ACTION_DISCONNECT | vynSITE_ACTION_LIST | vynSITE_ACTION_NEW |
           vynSITE_ACTION_JOIN;
}

void vynRemoteSite::Connect()
{
    if (IsConnected() || GetLocalPlayer() == nullptr)
        return;
    // Shown before the attempt starts; OnResponse_LOGIN stops it, whether the login succeeded or
    // not.
    ShowProgressDialog(true);
    GetLocalPlayer()->ConnectToServer();
}

void vynRemoteSite::Disconnect()
{
    // The flag is never cleared, so a second request does nothing and no new list of tables opens
    // during the shutdown.
    if (m_shutdownRequested)
        return;
    m_shutdownRequested = true;
    if (GetLocalPlayer() != nullptr)
        GetLocalPlayer()->DisconnectFromServer();
}

bool vynRemoteSite::IsConnected() const
{
    // A site without a local player counts as disconnected, so callers that have seen true here
    // may use the player without a null check.
    const vynConnection* connection =
        GetLocalPlayer() ? GetLocalPlayer()->GetConnection() : nullptr;
    return connection != nullptr && connection->IsConnected();
}

void vynRemoteSite::QueryForTables()
{
    if (IsConnected())
        GetLocalPlayer()->QueryForNetworkTables();
}

void vynRemoteSite::OnLocalRequest_JOIN(const wxString& tableId)
{
    if (GetLocalPlayer() != nullptr && GetLocalPlayer()->JoinNetworkTable(tableId) != vynRC_OK)
        wxLogError("%s: Failed to JOIN a network table [%s].", __func__, tableId);
}

void vynRemoteSite::OnLocalRequest_NEW()
{
    if (GetLocalPlayer() != nullptr && GetLocalPlayer()->OpenNewNetworkTable() != vynRC_OK)
        wxLogError("%s: Failed to open a NEW network table.", __func__);
}

void vynRemoteSite::OnPlayersUIEvent(vynPlayersView::EventType type, const wxString& playerId)
{
    vynLocalPlayer* player = GetLocalPlayer();
    if (player == nullptr)
        return;

    switch (type) {
    case vynPlayersView::EVENT_TYPE_INFO:
        player->QueryPlayerInfo(playerId);
        break;
    case vynPlayersView::EVENT_TYPE_INVITE:
        player->InvitePlayer(playerId);
        break;
    case vynPlayersView::EVENT_TYPE_MSG:
        player->CreatePrivateChatWith(playerId);
        break;
    }
}

void vynRemoteSite::OnResponse_LOGIN(const vynResponse& response)
{
    // Stopped first, so the progress dialog is not still running behind the failure message.
    ShowProgressDialog(false);

    if (response.code != vynRC_OK) {
        const wxString text =
            wxString::Format("The response's code for [%s] is ERROR [%s: %s].",
                             vynUtil::RequestTypeToString(response.type),
                             vynUtil::ResultToStr(response.code), response.GetText());
        // The message may be modal and the site may be deleted meanwhile, so nothing after it may
        // use the site.
        GetContext().prompts.ShowMessage(text, _("Login failure"), vynPrompts::Icon::Warning);
    } else if (GetLocalPlayer() && GetContext().options.IsOptionOn(vynOPTION_SHOW_TABLES)) {
        GetLocalPlayer()->QueryForNetworkTables();
    }
}

void vynRemoteSite::OnListOfTablesReceived(const vynNetworkTableInfoList& tables)
{
    // Collects the ids from both seats of each table. A vacant seat adds an empty id, which the
    // test below keeps from matching a player.
    std::set<wxString> playing;
    for (const vynNetworkTableInfo& table : tables)
        playing.insert({table.redId, table.blackId});

    // Walks everyone online rather than just the seated players, so that those who have left their
    // table go back to open.
    for (const auto& [playerId, info] : GetOnlinePlayers()) {
        const bool isPlaying = !playerId.empty() && playing.contains(playerId);
        GetPlayersUI()->UpdateStatus(playerId,
                                     isPlaying ? vynPLAYER_STATUS_PLAYING : vynPLAYER_STATUS_OPEN);
    }
    DisplayListOfTables(tables);
}

void vynRemoteSite::OnPlayerJoined(const wxString& tableId, const wxString& playerId, int score,
                                   vynColor color)
{
    const auto table = FindTable(tableId);
    if (!table)
        return;

    // A score the server left out comes from the online list, or is 0 if the player is not there
    // either. It matters only when GetPlayerById has to create the player; one already known keeps
    // the score it has.
    if (score == vynSCORE_UNKNOWN)
        score = GetScoreOfOnlinePlayer(playerId);
    GetPlayerById(playerId, score == vynSCORE_UNKNOWN ? 0 : score)->JoinTableAs(table, color);
}

void vynRemoteSite::JoinLocalPlayerToTable(const vynNetworkTableInfo& tableInfo)
{
    vynLocalPlayer* player = GetLocalPlayer();
    if (player == nullptr)
        return;

    auto table = FindTable(tableInfo.id);
    if (!table) {
        // Left empty so that CreateNewTableWithGUI fills it with a new referee.
        std::shared_ptr<vynIReferee> newReferee;
        table = CreateNewTableWithGUI(tableInfo, newReferee);
    }
    if (player->JoinTableAs(table, RoleIn(tableInfo, player->GetId())) != vynRC_OK)
        return;

    // The user has joined by now, so a seat the user took is no longer empty and only the
    // remaining ones are filled from the table's data.
    if (table->GetRedPlayer() == nullptr)
        _SeatPlayer(table, tableInfo.redId, tableInfo.redScore, vynCOLOR_RED);
    if (table->GetBlackPlayer() == nullptr)
        _SeatPlayer(table, tableInfo.blackId, tableInfo.blackScore, vynCOLOR_BLACK);
}

void vynRemoteSite::OnShutdownReadyFromLocalPlayer()
{
    if (GetLocalPlayer() == nullptr)
        return;

    // A copy, because each window that closes hands its table back.
    const vynTableMgr::TableList tables = GetTables();
    for (const auto& table : tables)
        GetContext().tableWindows.DeleteFrameOfTable(this, table->GetId());

    // Detaching first makes the site disconnected and turns a repeated call into a no-op. The
    // player object remains valid, since the player manager still owns it.
    _DetachLocalPlayer()->ResetConnection();

    wxThreadEvent closeReady(vynEVT_APP_SITE_CLOSE_READY, 0);
    closeReady.SetEventObject(this);
    // Queued rather than handled at once, so the application cannot delete the site while this
    // method is still running.
    GetContext().application.AddPendingEvent(closeReady);
}

void vynRemoteSite::DisplayListOfTables(const vynNetworkTableInfoList& tables)
{
    if (m_tablesDialog != nullptr || m_shutdownRequested || GetLocalPlayer() == nullptr)
        return;

    vynTablesView* dialog = GetContext().dialogs.CreateTablesDialog(_("List of Tables"), tables,
                                                                    GetCurrentActionFlags());
    // Must be set before the modal loop starts: it stops a second list from opening on top and
    // lets the destructor reach the dialog.
    m_tablesDialog = dialog;
    const wxWeakRef<vynSite> self(this);
    const int command = dialog->ShowModalView();
    // After the loop the site may no longer exist, so members may be used only past this check.
    if (command == vynTablesView::COMMAND_ID_SITE_DELETED || !self)
        return;

    m_tablesDialog = nullptr;
    // Read before the view is destroyed, as it belongs to the dialog.
    const wxString selectedId = dialog->GetSelectedId();
    dialog->DestroyView();

    if (command == vynTablesView::COMMAND_ID_JOIN)
        OnLocalRequest_JOIN(selectedId);
    else if (command == vynTablesView::COMMAND_ID_NEW)
        OnLocalRequest_NEW();
    else if (command == vynTablesView::COMMAND_ID_REFRESH)
        QueryForTables();
}

void vynRemoteSite::_SeatPlayer(const std::shared_ptr<vynTable>& table, const wxString& playerId,
                                const wxString& score, vynColor color)
{
    // An empty id marks a vacant seat, for which no player may be created.
    if (!playerId.empty())
        GetPlayerById(playerId, vynUtil::StringToInt(score))->JoinTableAs(table, color);
}
