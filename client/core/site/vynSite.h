#pragma once

#include "core/site/vynPlayerMgr.h"
#include "core/site/vynPlayersView.h"
#include "core/site/vynSiteFlags.h"
#include "core/site/vynSiteViews.h"
#include "core/site/vynTableMgr.h"

#include <wx/event.h>

#include <map>

class vynResponse;

/// A remote site tells the application that it has closed and may be deleted. The event object is
/// the site. Being a thread event, it is held back while a progress dialog yields.
wxDECLARE_EVENT(vynEVT_APP_SITE_CLOSE_READY, wxThreadEvent);

/// A place where the user plays: this computer or a game server. A site owns its players and its
/// tables and knows who is online. The site manager owns it. Main thread only.
///
/// A remote site can be deleted while a modal window is open; code that opens one holds a
/// wxWeakRef to the site if it has anything to do afterwards.
class vynSite : public wxObject, public wxTrackable, public vynPlayersView::UIOwner
{
public:
    vynSite(const vynSite&) = delete;
    vynSite& operator=(const vynSite&) = delete;

    /// Every table window of the site has been closed by now.
    ~vynSite() override;

    vynSiteType GetType() const { return m_type; }
    const vynServerAddress& GetAddress() const { return m_address; }
    vynPlayersView* GetPlayersUI() const { return m_playersUI; }

    /// Null once the site has shut down.
    vynLocalPlayer* GetLocalPlayer() const { return m_localPlayer; }

    std::shared_ptr<vynTable> FindTable(const wxString& id) const;
    vynPlayer* FindPlayer(const wxString& id) const;

    /// The player of that id; a new remote player with that score when there is none.
    vynPlayer* GetPlayerById(const wxString& id, int score);

    /// A table together with its window. An empty referee pointer is filled with a new referee.
    std::shared_ptr<vynTable> CreateNewTableWithGUI(const vynNetworkTableInfo& tableInfo,
                                                    std::shared_ptr<vynIReferee>& referee);

    /// Drops a table whose window is closing.
    vynResult CloseTable(std::shared_ptr<vynTable> table);

    void ShowProgressDialog(bool show);

    virtual wxString GetName() const;

    /// Null when the site has a local player already.
    virtual vynLocalPlayer* CreateLocalPlayer(const wxString& userName) = 0;

    /// vynSiteAction bits.
    virtual unsigned int GetCurrentActionFlags() const = 0;
    /// vynBoardFeature bits.
    virtual unsigned int GetBoardFeatureFlags() const { return vynBOARD_FEATURE_ALL; }

    // What the user asks for.

    virtual void Connect() {}
    virtual void Disconnect() {}
    virtual bool IsConnected() const = 0;
    virtual void QueryForTables() {}
    virtual void OnLocalRequest_JOIN(const wxString& tableId) = 0;
    virtual void OnLocalRequest_NEW() = 0;
    /// A new game for an empty path, else the game saved there.
    virtual void OnLocalRequest_PRACTICE(const wxString& /*savedFile*/) {}
    void OnPlayersUIEvent(vynPlayersView::EventType, const wxString& /*playerId*/) override {}

    // What the network players report. The first two may open a modal window.

    virtual void OnResponse_LOGIN(const vynResponse& /*response*/) {}
    virtual void OnListOfTablesReceived(const vynNetworkTableInfoList& /*tables*/) {}

    /// A score of vynSCORE_UNKNOWN is looked up among the online players.
    virtual void OnPlayerJoined(const wxString& /*tableId*/, const wxString& /*playerId*/,
                                int /*score*/, vynColor /*color*/)
    {}
    virtual void JoinLocalPlayerToTable(const vynNetworkTableInfo& /*tableInfo*/) {}

    /// The local player's connection has ended.
    virtual void OnShutdownReadyFromLocalPlayer() {}

    virtual void OnPlayerLoggedIn(const wxString& playerId, int score, vynPlayerStatus status);
    virtual void OnPlayerLoggedOut(const wxString& playerId);
    virtual void UpdateScoreOfOnlinePlayer(const wxString& playerId, int score);
    virtual void UpdateStatusOfOnlinePlayer(const wxString& playerId, vynPlayerStatus status);
    /// vynSCORE_UNKNOWN for a player who is not online.
    virtual int GetScoreOfOnlinePlayer(const wxString& playerId) const;

protected:
    using OnlinePlayers = std::map<wxString, vynPlayerInfo>;
    using PlayerFactory = vynLocalPlayer* (vynPlayerMgr::*)(const wxString&, int);

    vynSite(vynSiteType type, const vynServerAddress& address, const vynSiteContext& context);

    const vynSiteContext& GetContext() const { return m_context; }
    const vynTableMgr::TableList& GetTables() const { return m_tableMgr.GetTables(); }
    const OnlinePlayers& GetOnlinePlayers() const { return m_onlinePlayers; }

    vynLocalPlayer* _CreateLocalPlayerWith(PlayerFactory factory, const wxString& userName);

    /// The site no longer acts through its local player, which it still owns.
    vynLocalPlayer* _DetachLocalPlayer();

private:
    vynSiteType m_type;
    vynServerAddress m_address;
    vynSiteContext m_context;
    vynPlayerMgr m_playerMgr;
    vynTableMgr m_tableMgr;
    vynProgressView* m_progressDialog = nullptr;
    vynLocalPlayer* m_localPlayer = nullptr;
    OnlinePlayers m_onlinePlayers;
    vynPlayersView* m_playersUI;
};
