/*
 * Keeps track of who sits and who watches, and relays in two directions. User actions such as
 * moves, resignations and messages become requests, stamped with the table and the player, that go
 * to the local player; what players report goes to the board view while there is one. The table
 * plays no moves on the referee and only resets it. The player set, the two seats, the local
 * player and the owned AI players describe the same people, so they change together in _AddPlayer
 * and _RemovePlayer.
 */
#include "core/play/vynTable.h"

#include "core/game/vynUtil.h"
#include "core/play/vynLocalPlayer.h"
#include "core/play/vynTableView.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(vynTable, wxObject);

// wxIMPLEMENT_DYNAMIC_CLASS creates objects without arguments and so needs this constructor.
vynTable::vynTable() = default;

vynTable::vynTable(vynSite* site, const wxString& id, std::shared_ptr<vynIReferee> referee,
                   vynTableView* board)
    : m_site(site),
      m_id(id),
      m_referee(std::move(referee)),
      m_board(board),
      m_blackTime(DEFAULT_CLOCK),
      m_redTime(DEFAULT_CLOCK)
{}

vynTable::~vynTable()
{
    _CloseBoard();
}

void vynTable::SetBoard(vynTableView* board)
{
    if (m_board == nullptr)
        m_board = board;
}

// A view that is not the current board is ignored. Once the pointer is cleared, the table neither
// reports to the view nor calls CloseView on it.
void vynTable::OnBoardDestroyed(const vynTableView* board)
{
    if (m_board == board)
        m_board = nullptr;
}

vynColor vynTable::GetPlayerRole(const wxString& playerId) const
{
    const vynPlayer* player = _FindPlayer(playerId);
    if (player == nullptr)
        return vynCOLOR_UNKNOWN;
    if (player == m_redPlayer)
        return vynCOLOR_RED;
    return player == m_blackPlayer ? vynCOLOR_BLACK : vynCOLOR_NONE;
}

bool vynTable::HasPlayer(const wxString& playerId) const
{
    return _FindPlayer(playerId) != nullptr;
}

// A seated player may take the other seat if it is free, and gives up the old one in _AddPlayer.
// Asking for the seat one already holds is refused, because that seat counts as taken.
vynResult vynTable::AssignPlayerAs(vynPlayer* player, vynColor color)
{
    const bool isFree = color == vynCOLOR_NONE || (color == vynCOLOR_RED && !m_redPlayer) ||
                        (color == vynCOLOR_BLACK && !m_blackPlayer);
    if (player == nullptr || !isFree)
        return vynRC_ERR;

    // Seated before the view is told, so that a view that asks the table for roles gets the new
    // ones.
    _AddPlayer(player, color);
    if (m_board != nullptr)
        m_board->OnPlayerJoin(player->GetPlayerInfo(), color);
    return vynRC_OK;
}

// Here the player itself is the caller, so neither it nor the view is notified.
void vynTable::OnLeave_FromPlayer(vynPlayer* player)
{
    _RemovePlayer(player);
}

void vynTable::OnLeave_FromNetwork(vynPlayer* player)
{
    if (player == nullptr)
        return;

    // A copy, because the removal may delete the player.
    const wxString playerId = player->GetPlayerInfo().id;
    // This must come before _RemovePlayer, which destroys the player if it is an AI player that
    // the table owns.
    player->ForgetTable(m_id);
    _RemovePlayer(player);
    if (m_board != nullptr)
        m_board->OnPlayerLeave(playerId);
}

void vynTable::OnClose_FromSystem()
{
    // Each turn takes the first entry afresh, because _RemovePlayer erases it and would invalidate
    // an iterator kept across the call.
    while (!m_players.empty()) {
        vynPlayer* player = *m_players.begin();
        player->OnClose_FromTable(m_id);
        _RemovePlayer(player);
    }
    _CloseBoard();
}

// A move needs both seats filled; otherwise the user just gets a notice on the board. The move is
// sent as text to the local player, together with the status it led to.
void vynTable::OnMove_FromBoard(const vynMove& move, vynGameStatus status,
                                const vynTimeInfo& moverTime)
{
    if (m_redPlayer == nullptr || m_blackPlayer == nullptr)
        PostBoardMessage(_("Not enough players. Ignore Move."));
    else if (m_localPlayer != nullptr)
        PostPlayer_MoveEvent(*m_localPlayer, move.ToString(), status, moverTime);
}

void vynTable::OnResignCommand_FromBoard()
{
    _PostSeatedRequest(vynREQUEST_RESIGN);
}

void vynTable::OnDrawCommand_FromBoard()
{
    // An empty "draw_response" makes this an offer; "1" and "0" accept or decline one.
    _PostSeatedRequest(vynREQUEST_DRAW, {{"draw_response", ""}});
}

void vynTable::OnDrawResponse_FromBoard(bool accept)
{
    _PostSeatedRequest(vynREQUEST_DRAW, {{"draw_response", accept ? "1" : "0"}});
}

void vynTable::OnResetCommand_FromBoard()
{
    _PostSeatedRequest(vynREQUEST_RESET);
}

// No seat is needed here, so a watcher can ask for one. The request changes nothing at the table
// itself: the seat is filled when AssignPlayerAs is called.
void vynTable::OnJoinCommand_FromBoard(vynColor color)
{
    if (m_localPlayer != nullptr) {
        _PostRequest(*m_localPlayer, vynREQUEST_JOIN,
                     {{"color", vynUtil::ColorToString(color)}, {"joined", "1"}});
    }
}

void vynTable::OnOptionsCommand_FromBoard(bool rated, const vynTimeInfo& times)
{
    if (m_localPlayer == nullptr)
        return;

    // The host is the red player, or the black one while red's seat is free. With both seats free
    // the host is null, so a watching user is refused as well.
    const vynPlayer* host = m_redPlayer != nullptr ? m_redPlayer : m_blackPlayer;
    if (m_localPlayer != host) {
        wxLogWarning("Player [%s] is not allowed to change Options.", m_localPlayer->GetId());
        return;
    }
    _PostRequest(*m_localPlayer, vynREQUEST_UPDATE,
                 {{"rated", rated ? "1" : "0"}, {"itimes", vynUtil::TimeInfoToString(times)}});
}

void vynTable::OnMessage_FromBoard(const wxString& message)
{
    // Escaped because vynRequest::ToString escapes nothing: a "&" typed by the user would
    // otherwise start a new parameter.
    if (m_localPlayer != nullptr)
        _PostRequest(*m_localPlayer, vynREQUEST_MSG, {{"msg", vynUtil::EscapeURL(message)}});
}

void vynTable::OnPlayerInfoRequest_FromBoard(const wxString& playerId)
{
    if (m_localPlayer == nullptr)
        return;
    m_localPlayer->SetActiveTableId(m_id);
    m_localPlayer->QueryPlayerInfo(playerId);
}

void vynTable::OnPlayerInviteRequest_FromBoard(const wxString& playerId)
{
    if (m_localPlayer != nullptr)
        m_localPlayer->InvitePlayer(playerId);
}

void vynTable::OnPrivateMessageRequest_FromBoard(const wxString& playerId)
{
    if (m_localPlayer != nullptr)
        m_localPlayer->CreatePrivateChatWith(playerId);
}

void vynTable::OnNewMove(const wxString& moveText)
{
    if (m_board != nullptr)
        m_board->OnNewMove(moveText);
}

void vynTable::OnPastMoves(const std::list<wxString>& moveTexts)
{
    if (m_board != nullptr)
        m_board->OnPastMoves(moveTexts);
}

void vynTable::OnGameOver_FromNetwork(vynGameStatus status, const wxString& reason)
{
    if (m_board != nullptr)
        m_board->OnGameOver(status, reason);
}

void vynTable::OnGameReset_FromNetwork()
{
    // The referee and the times are reset first, so the view finds the new state when it is told.
    _ResetGame();
    if (m_board != nullptr)
        m_board->OnGameReset();
}

void vynTable::OnUpdate_FromPlayer(vynPlayer* /*player*/, vynGameType type,
                                   const vynTimeInfo& times)
{
    m_gameType = type;
    // Both sides' remaining times are overwritten along with the initial time; the referee is left
    // as it is.
    m_initialTime = m_blackTime = m_redTime = times;
    if (m_board != nullptr)
        m_board->OnTableUpdate();
}

void vynTable::OnScore_FromNetwork(const wxString& playerId, int score)
{
    if (m_board != nullptr)
        m_board->OnPlayerScore(playerId, score);
}

// The view is told to ask the user only when the opponent is a local player. An offer between two
// other players is passed on without a question.
void vynTable::OnDrawRequest_FromNetwork(vynPlayer* offerer)
{
    const vynPlayer* opponent = offerer == m_redPlayer ? m_blackPlayer : m_redPlayer;
    if (offerer == nullptr || opponent == nullptr || m_board == nullptr)
        return;

    // The id is a copy, because the offerer may be deleted while the user thinks it over.
    m_board->OnDrawRequest(offerer->GetPlayerInfo().id,
                           opponent->GetType() == vynPLAYER_TYPE_LOCAL);
}

void vynTable::OnMessage_FromNetwork(const wxString& senderId, const wxString& message,
                                     bool isPublic)
{
    if (m_board != nullptr)
        m_board->OnWallOutput(message, senderId, isPublic);
}

void vynTable::OnSystemMsg_FromNetwork(const wxString& message)
{
    if (m_board != nullptr)
        m_board->OnSystemOutput(message);
}

// Shown as a public message with an empty sender id.
void vynTable::PostBoardMessage(const wxString& message)
{
    OnMessage_FromNetwork({}, message, true);
}

// Of the mover's times only nGame is sent.
void vynTable::PostPlayer_MoveEvent(vynPlayer& player, const wxString& moveText,
                                    vynGameStatus status, const vynTimeInfo& moverTime) const
{
    _PostRequest(player, vynREQUEST_MOVE,
                 {{"move", moveText},
                  {"status", vynUtil::GameStatusToString(status)},
                  {"game_time", vynUtil::IntToString(moverTime.nGame)}});
}

void vynTable::_AddPlayer(vynPlayer* player, vynColor color)
{
    // Only a player new to the set is put under the table's ownership. An AI player that changes
    // seats comes through here again, and a second unique_ptr to it would delete it twice.
    const bool isNew = m_players.insert(player).second;
    if (isNew && player->GetType() == vynPLAYER_TYPE_AI)
        m_aiPlayers.emplace_back(player);
    if (player->GetType() == vynPLAYER_TYPE_LOCAL)
        m_localPlayer = dynamic_cast<vynLocalPlayer*>(player);

    // Leaving the old seat first keeps a player from holding both. With vynCOLOR_NONE no seat
    // follows, so a seated player becomes a watcher.
    _FreeSeatOf(player);
    if (color == vynCOLOR_RED)
        m_redPlayer = player;
    else if (color == vynCOLOR_BLACK)
        m_blackPlayer = player;
}

void vynTable::_RemovePlayer(vynPlayer* player)
{
    m_players.erase(player);
    _FreeSeatOf(player);
    if (m_localPlayer == player)
        m_localPlayer = nullptr;
    // This comes last because it deletes an AI player; the pointer must not be used after it.
    // Other players are merely forgotten, since their owners are elsewhere.
    m_aiPlayers.remove_if([player](const auto& owned) { return owned.get() == player; });
}

void vynTable::_FreeSeatOf(const vynPlayer* player)
{
    if (m_redPlayer == player)
        m_redPlayer = nullptr;
    if (m_blackPlayer == player)
        m_blackPlayer = nullptr;
}

vynPlayer* vynTable::_FindPlayer(const wxString& playerId) const
{
    for (vynPlayer* player : m_players) {
        if (player->GetId() == playerId)
            return player;
    }
    return nullptr;
}

void vynTable::_CloseBoard()
{
    // The pointer is cleared before the call, so the view is closed once only, even if it calls
    // OnBoardDestroyed meanwhile or the destructor runs after OnClose_FromSystem.
    if (vynTableView* board = std::exchange(m_board, nullptr))
        board->CloseView();
}

void vynTable::_ResetGame()
{
    m_referee->ResetGame();
    m_redTime = m_blackTime = m_initialTime;
}

void vynTable::_PostRequest(vynPlayer& player, vynRequestType type,
                            vynRequest::Parameters parameters) const
{
    // These two replace any values the caller has put under the same keys. The player then becomes
    // the owner of the request.
    parameters["tid"] = m_id;
    parameters["pid"] = player.GetId();
    player.OnRequest_FromTable(std::make_unique<vynRequest>(type, std::move(parameters)));
}

// Without a local player this silently does nothing; a local player who only watches gets a
// warning in the log.
void vynTable::_PostSeatedRequest(vynRequestType type, vynRequest::Parameters parameters) const
{
    if (m_localPlayer == nullptr)
        return;

    if (m_localPlayer != m_redPlayer && m_localPlayer != m_blackPlayer) {
        wxLogWarning("The Player [%s] is not playing.", m_localPlayer->GetId());
        return;
    }
    _PostRequest(*m_localPlayer, type, std::move(parameters));
}
