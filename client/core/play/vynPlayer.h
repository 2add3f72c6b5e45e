#pragma once

#include "core/play/vynConnection.h"
#include "core/play/vynRecords.h"

#include <wx/event.h>

#include <memory>
#include <set>

class vynSite;
class vynTable;

/// Anybody who can be at a table; used as it is for the other users of a server. A site's player
/// manager owns it (a table owns an AI player). It owns its connection and shares its tables. It is
/// an event handler so that its connection's threads can post to it; all else is main thread only.
class vynPlayer : public wxEvtHandler
{
public:
    explicit vynPlayer(const wxString& id = {}, vynPlayerType type = vynPLAYER_TYPE_REMOTE,
                       int score = vynSCORE_DEFAULT);

    const wxString& GetId() const { return m_info.id; }
    vynPlayerType GetType() const { return m_info.type; }
    int GetScore() const { return m_info.score; }
    void SetScore(int score) { m_info.score = score; }
    vynPlayerInfo GetPlayerInfo() const { return m_info; }

    /// Set for a site's local player only.
    vynSite* GetSite() const { return m_site; }
    void SetSite(vynSite* site) { m_site = site; }

    const wxString& GetPassword() const { return m_password; }
    void SetPassword(const wxString& password) { m_password = password; }

    vynConnection* GetConnection() const { return m_connection.get(); }
    /// Refuses a second connection.
    bool SetConnection(std::unique_ptr<vynConnection> connection);
    /// Stops the connection's worker thread, waits for it and deletes the connection.
    void ResetConnection();

    /// The first of the player's tables, in a fixed but arbitrary order.
    std::shared_ptr<vynTable> GetFrontTable() const;
    std::shared_ptr<vynTable> FindTable(const wxString& tableId) const;

    /// Where answers about players go: the table from which the user last asked, else the front
    /// one.
    std::shared_ptr<vynTable> GetActiveTable() const;
    void SetActiveTableId(const wxString& tableId) { m_activeTableId = tableId; }

    /// The player's role at its front table, whose id goes to tableId; vynCOLOR_UNKNOWN without
    /// one.
    vynColor GetFrontRole(wxString& tableId) const;

    /// The table has let the player go.
    void ForgetTable(const wxString& tableId);

    virtual void OnRequest_FromTable(std::unique_ptr<vynRequest> request);
    virtual void OnClose_FromTable(const wxString& tableId);

    /// The table decides whether the seat can be taken.
    virtual vynResult JoinTableAs(std::shared_ptr<vynTable> table, vynColor color);
    /// An AI player is deleted by the table that it leaves.
    virtual vynResult LeaveTable(std::shared_ptr<vynTable> table);
    virtual vynResult LeaveAllTables();

    /// Where a subclass installs its connection.
    virtual void Start() {}
    virtual void StartConnection();

    /// Drops the request without a connection. A shut-down request returns once the worker has
    /// ended.
    virtual void AddRequestToConnection(std::unique_ptr<vynRequest> request);

private:
    vynSite* m_site = nullptr;
    vynPlayerInfo m_info;
    std::unique_ptr<vynConnection> m_connection;
    std::set<std::shared_ptr<vynTable>> m_tables;
    wxString m_activeTableId;
    wxString m_password;

    wxDECLARE_DYNAMIC_CLASS(vynPlayer);
};
