#pragma once

#include "core/site/vynSite.h"

/// A game server, of the Kestrion kind unless a subclass says otherwise. It lives from the login to
/// the end of its connection, which it reports with vynEVT_APP_SITE_CLOSE_READY, and is not reused.
class vynRemoteSite : public vynSite
{
public:
    vynRemoteSite(const vynServerAddress& address, const vynSiteContext& context,
                  vynSiteType type = vynSITE_TYPE_REMOTE);
    ~vynRemoteSite() override;

    vynLocalPlayer* CreateLocalPlayer(const wxString& userName) override;
    unsigned int GetCurrentActionFlags() const override;

    void Connect() override;
    void Disconnect() override;
    bool IsConnected() const override;
    void QueryForTables() override;
    void OnLocalRequest_JOIN(const wxString& tableId) override;
    void OnLocalRequest_NEW() override;
    void OnPlayersUIEvent(vynPlayersView::EventType type, const wxString& playerId) override;

    void OnResponse_LOGIN(const vynResponse& response) override;
    void OnListOfTablesReceived(const vynNetworkTableInfoList& tables) override;
    void OnPlayerJoined(const wxString& tableId, const wxString& playerId, int score,
                        vynColor color) override;
    void JoinLocalPlayerToTable(const vynNetworkTableInfo& tableInfo) override;
    void OnShutdownReadyFromLocalPlayer() override;

    /// Lets the user choose from the tables, unless a list is being shown already.
    virtual void DisplayListOfTables(const vynNetworkTableInfoList& tables);

private:
    void _SeatPlayer(const std::shared_ptr<vynTable>& table, const wxString& playerId,
                     const wxString& score, vynColor color);

    bool m_shutdownRequested = false;
    vynTablesView* m_tablesDialog = nullptr; ///< Set while it is open.
};
