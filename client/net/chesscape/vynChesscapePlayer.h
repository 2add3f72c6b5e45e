#pragma once

#include "net/common/vynNetworkPlayer.h"

#include <map>

/// The user's player on a Chesscape site. It turns the server's commands into calls on its site,
/// its table and itself, and answers the site's queries from its own copy of the tables. The server
/// has a player at one table at a time, so its table commands name none.
class vynChesscapePlayer : public vynNetworkPlayer
{
public:
    explicit vynChesscapePlayer(const wxString& id = {}, vynPlayerType type = vynPLAYER_TYPE_LOCAL,
                                int score = vynSCORE_DEFAULT);

    void OnRequest_FromTable(std::unique_ptr<vynRequest> request) override;
    void Start() override;

    /// Answers the site at once, which is modal, or when the list has come.
    vynResult QueryForNetworkTables() override;
    vynResult JoinNetworkTable(const wxString& tableId) override;
    vynResult OpenNewNetworkTable() override;

private:
    void OnConnectionResponse_PlayerData(vynResponseEvent& event);
    void OnConnectionResponse(vynResponseEvent& event);

    void _ShutDownAfterFailedLogin() override;

    std::shared_ptr<vynTable> _GetMyTable() const { return GetFrontTable(); }

    // Players and chat.
    void _HandleCmd_Login(const wxString& content);
    void _HandleCmd_Code(const wxString& content);
    void _HandleCmd_Logout(const wxString& content);
    void _HandleCmd_Clients(const wxString& content);
    void _HandleCmd_UpdateRating(const wxString& content);
    void _HandleCmd_UpdateStatus(const wxString& content);
    void _HandleCmd_PlayerInfo(const wxString& content);
    void _HandleCmd_TableMessage(const wxString& content);
    void _HandleCmd_PrivateMessage(const wxString& content);

    // The list of tables, in vynChesscapePlayerTables.cpp.
    void _HandleCmd_Show(const wxString& content);
    void _HandleCmd_Unshow(const wxString& content);
    void _HandleCmd_Update(const wxString& content);
    void _HandleTableCmd_Settings(const wxString& arguments);
    void _AddTableToList(const vynNetworkTableInfo& tableInfo);
    /// Null for a table that is not listed. Of records with one id the first counts.
    vynNetworkTableInfo* _FindTableById(const wxString& tableId);
    /// False for a table that is not listed.
    bool _UpdateTableInList(const vynNetworkTableInfo& tableInfo);
    void _RemoveTableFromList(const wxString& tableId);
    void _AnnounceNewTable(const vynNetworkTableInfo& tableInfo);
    void _OnTableUpdated(const vynNetworkTableInfo& tableInfo);
    void _UpdateSeats(const std::shared_ptr<vynTable>& table, const vynNetworkTableInfo& tableInfo);

    // The user's table.
    void _HandleCmd_TableCommand(const wxString& content);
    void _HandleTableCmd_Invite(const wxString& arguments);
    void _HandleGameCommand(vynTable& table, const wxString& word, const wxString& arguments);
    void _HandleTableCmd_OfferDraw(vynTable& table);
    void _HandleTableCmd_Clients(const vynTable& table, const wxString& arguments);

    vynNetworkTableInfoList m_list; ///< The server's tables, in its order.
    std::multimap<wxString, vynNetworkTableInfoList::iterator> m_listIndex; ///< By id.
    bool m_listReceived = false;
    bool m_listWanted = false;
    wxString m_pendingJoinId; ///< The table whose settings are awaited.
    bool m_newTablePending = false;
    vynPlayerStatus m_status = vynPLAYER_STATUS_UNKNOWN; ///< As the server last reported it.

    wxDECLARE_DYNAMIC_CLASS(vynChesscapePlayer);
    wxDECLARE_EVENT_TABLE();
};
