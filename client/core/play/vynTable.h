#pragma once

#include "core/game/vynIReferee.h"
#include "core/play/vynRequest.h"

#include <wx/object.h>

#include <list>
#include <memory>
#include <set>

class vynLocalPlayer;
class vynPlayer;
class vynSite;
class vynTableView;

/// One game table. It keeps the seats and the time settings, turns what the user does on its board
/// view into requests for the local player, and passes what players report on to the view.
///
/// Its site, its window and its players share it. It owns the AI players that join it, and no
/// other. Main thread only.
class vynTable : public wxObject
{
public:
    vynTable();
    vynTable(vynSite* site, const wxString& id, std::shared_ptr<vynIReferee> referee,
             vynTableView* board = nullptr);
    ~vynTable() override;

    const wxString& GetId() const { return m_id; }
    vynSite* GetSite() const { return m_site; }
    const std::shared_ptr<vynIReferee>& GetReferee() const { return m_referee; }

    /// Null once the table has closed.
    vynTableView* GetBoard() const { return m_board; }
    /// Has no effect when a board is set already.
    void SetBoard(vynTableView* board);
    /// For a view that goes before the table has closed it.
    void OnBoardDestroyed(const vynTableView* board);

    vynGameType GetGameType() const { return m_gameType; }
    void SetGameType(vynGameType type) { m_gameType = type; }

    // The table runs no clock; the board view counts down copies of these.
    const vynTimeInfo& GetInitialTime() const { return m_initialTime; }
    void SetInitialTime(const vynTimeInfo& time) { m_initialTime = time; }
    const vynTimeInfo& GetBlackTime() const { return m_blackTime; }
    void SetBlackTime(const vynTimeInfo& time) { m_blackTime = time; }
    const vynTimeInfo& GetRedTime() const { return m_redTime; }
    void SetRedTime(const vynTimeInfo& time) { m_redTime = time; }

    // Seats and players.

    vynPlayer* GetRedPlayer() const { return m_redPlayer; }
    vynPlayer* GetBlackPlayer() const { return m_blackPlayer; }
    vynLocalPlayer* GetLocalPlayer() const { return m_localPlayer; }

    /// vynCOLOR_NONE for a watcher, vynCOLOR_UNKNOWN for somebody who is not at the table.
    vynColor GetPlayerRole(const wxString& playerId) const;
    bool HasPlayer(const wxString& playerId) const;

    /// Refuses a seat that is taken; watching is always granted. Called by vynPlayer::JoinTableAs.
    vynResult AssignPlayerAs(vynPlayer* player, vynColor color);
    void OnLeave_FromPlayer(vynPlayer* player);
    void OnLeave_FromNetwork(vynPlayer* player);

    /// The table's window is closing: every player leaves and the board is closed.
    void OnClose_FromSystem();

    // What the user does. Nothing happens while the table has no local player.

    virtual void OnMove_FromBoard(const vynMove& move, vynGameStatus status,
                                  const vynTimeInfo& moverTime);
    virtual void OnResignCommand_FromBoard();
    virtual void OnDrawCommand_FromBoard();
    void OnDrawResponse_FromBoard(bool accept);
    void OnResetCommand_FromBoard();
    void OnJoinCommand_FromBoard(vynColor color);
    void OnOptionsCommand_FromBoard(bool rated, const vynTimeInfo& times);
    void OnMessage_FromBoard(const wxString& message);
    void OnPlayerInfoRequest_FromBoard(const wxString& playerId);
    void OnPlayerInviteRequest_FromBoard(const wxString& playerId);
    void OnPrivateMessageRequest_FromBoard(const wxString& playerId);

    // What players report. It reaches the board view while there is one.

    virtual void OnNewMove(const wxString& moveText);
    void OnPastMoves(const std::list<wxString>& moveTexts);
    void OnGameOver_FromNetwork(vynGameStatus status, const wxString& reason);
    void OnGameReset_FromNetwork();
    void OnUpdate_FromPlayer(vynPlayer* player, vynGameType type, const vynTimeInfo& times);
    void OnScore_FromNetwork(const wxString& playerId, int score);
    /// May ask the user; see vynTableView::OnDrawRequest.
    void OnDrawRequest_FromNetwork(vynPlayer* offerer);
    void OnMessage_FromNetwork(const wxString& senderId, const wxString& message, bool isPublic);
    void OnSystemMsg_FromNetwork(const wxString& message);
    void PostBoardMessage(const wxString& message);

protected:
    void PostPlayer_MoveEvent(vynPlayer& player, const wxString& moveText, vynGameStatus status,
                              const vynTimeInfo& moverTime) const;

private:
    static constexpr vynTimeInfo DEFAULT_CLOCK{.nGame = 1200};

    void _AddPlayer(vynPlayer* player, vynColor color);
    void _RemovePlayer(vynPlayer* player);
    void _FreeSeatOf(const vynPlayer* player);
    vynPlayer* _FindPlayer(const wxString& playerId) const;
    void _CloseBoard();
    void _ResetGame();

    /// Adds "tid" and "pid".
    void _PostRequest(vynPlayer& player, vynRequestType type,
                      vynRequest::Parameters parameters) const;
    /// For what only a seated user may ask.
    void _PostSeatedRequest(vynRequestType type, vynRequest::Parameters parameters = {}) const;

    vynSite* m_site = nullptr;
    wxString m_id;
    std::shared_ptr<vynIReferee> m_referee;
    vynTableView* m_board = nullptr;

    std::set<vynPlayer*> m_players; ///< Seated or watching.
    std::list<std::unique_ptr<vynPlayer>> m_aiPlayers;
    vynPlayer* m_redPlayer = nullptr;
    vynPlayer* m_blackPlayer = nullptr;
    vynLocalPlayer* m_localPlayer = nullptr;

    vynGameType m_gameType = vynGAME_TYPE_RATED;
    vynTimeInfo m_initialTime;
    vynTimeInfo m_blackTime;
    vynTimeInfo m_redTime;

    wxDECLARE_DYNAMIC_CLASS(vynTable);
};
