/*
 * Speaks for the local user at a Chesscape server. Requests from a table pass through
 * OnRequest_FromTable, which completes some of them before the base class takes over. Messages
 * from the server arrive as response events, are parsed and go by command word to a handler that
 * updates the site or the user's table or shows something to the user; "tCmd" is dispatched a
 * second time by its sub-command. m_status links both directions: the server's updates set it, and
 * a move consults it. The site has to be set before Start.
 */
#include "net/chesscape/vynChesscapePlayer.h"

#include "core/game/vynUtil.h"
#include "core/play/vynTable.h"
#include "core/site/vynSite.h"
#include "net/chesscape/vynChesscapeConnection.h"
#include "net/chesscape/vynChesscapeMessages.h"

#include <wx/log.h>

#include <map>
#include <utility>

using chesscape::DLE;
using chesscape::Fields;

namespace {

/// All between the first and the last DLE.
wxString ValueAfterId(const wxString& content)
{
    // For "ann", DLE, "1500", DLE this is "1500". Without the closing DLE, BeforeLast finds
    // nothing and the result is empty.
    return content.AfterFirst(DLE).BeforeLast(DLE);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynChesscapePlayer, vynLocalPlayer);

// The entries are tried in order, so the one for player data must stand before the catch-all.
wxBEGIN_EVENT_TABLE(vynChesscapePlayer, vynLocalPlayer)
    EVT_CONNECTION_RESPONSE(vynREQUEST_PLAYER_DATA,
                            vynChesscapePlayer::OnConnectionResponse_PlayerData)
    EVT_CONNECTION_RESPONSE(wxID_ANY, vynChesscapePlayer::OnConnectionResponse)
wxEND_EVENT_TABLE()

vynChesscapePlayer::vynChesscapePlayer(const wxString& id, vynPlayerType type, int score)
    : vynNetworkPlayer(id, type, score)
{}

void vynChesscapePlayer::OnRequest_FromTable(std::unique_ptr<vynRequest> request)
{
    // Both requests need the table: an update lacks the user's colour, and a resignation ends the
    // game here at once, without waiting for the server. If the table is gone, the request is
    // dropped unsent.
    if (request->type == vynREQUEST_UPDATE || request->type == vynREQUEST_RESIGN) {
        const auto table = GetSite()->FindTable(request->GetParameter("tid"));
        if (!table)
            return;

        const vynColor role = table->GetPlayerRole(GetId());
        if (request->type == vynREQUEST_UPDATE) {
            request->parameters["color"] = vynUtil::ColorToString(role);
        } else {
            table->OnGameOver_FromNetwork(
                role == vynCOLOR_RED ? vynGAME_STATUS_BLACK_WIN : vynGAME_STATUS_RED_WIN, {});
        }
    } else if (request->type == vynREQUEST_MOVE && m_status != vynPLAYER_STATUS_PLAYING) {
        // Added before the move, so that the server first hears that the user is playing. m_status
        // is not changed here; it follows from the server's updateStatus.
        AddRequestToConnection(std::make_unique<vynRequest>(
            vynREQUEST_PLAYER_STATUS, vynRequest::Parameters{{"status", "P"}}, this));
    }
    // The move empties request, so all reading and changing of it is done above.
    vynNetworkPlayer::OnRequest_FromTable(std::move(request));
}

void vynChesscapePlayer::Start()
{
    SetConnection(std::make_unique<vynChesscapeConnection>(GetSite()->GetAddress(), this));
}

void vynChesscapePlayer::OnConnectionResponse_PlayerData(vynResponseEvent& event)
{
    using Handler = void (vynChesscapePlayer::*)(const wxString& content);
    // Built once and shared by all players of this class, which works because the handlers are
    // member pointers applied to this.
    static const std::map<wxString, Handler> s_handlers{
        {"login", &vynChesscapePlayer::_HandleCmd_Login},
        {"code", &vynChesscapePlayer::_HandleCmd_Code},
        {"logout", &vynChesscapePlayer::_HandleCmd_Logout},
        {"clients", &vynChesscapePlayer::_HandleCmd_Clients},
        {"updateRating", &vynChesscapePlayer::_HandleCmd_UpdateRating},
        {"updateStatus", &vynChesscapePlayer::_HandleCmd_UpdateStatus},
        {"playerInfo", &vynChesscapePlayer::_HandleCmd_PlayerInfo},
        {"tMsg", &vynChesscapePlayer::_HandleCmd_TableMessage},
        {"iMsg", &vynChesscapePlayer::_HandleCmd_PrivateMessage},
        {"show", &vynChesscapePlayer::_HandleCmd_Show},
        {"unshow", &vynChesscapePlayer::_HandleCmd_Unshow},
        {"update", &vynChesscapePlayer::_HandleCmd_Update},
        {"tCmd", &vynChesscapePlayer::_HandleCmd_TableCommand}};

    const vynResponse& response = event.GetResponse();
    if (!_AcceptServerData(response))
        return;

    const auto command = chesscape::ParseIncomingCommand(
        {static_cast<const char*>(response.data.GetData()), response.data.GetDataLen()});
    // Unreadable messages are logged, whereas readable ones with a word not in the map are passed
    // over silently.
    if (!command)
        wxLogWarning("%s: Failed to parse incoming command.", __func__);
    else if (const auto found = s_handlers.find(command->word); found != s_handlers.end())
        (this->*found->second)(command->content);
}

void vynChesscapePlayer::OnConnectionResponse(vynResponseEvent& event)
{
    _HandleFailedRequest(event.GetResponse());
}

void vynChesscapePlayer::_ShutDownAfterFailedLogin()
{
    DisconnectFromServer();
}

void vynChesscapePlayer::_HandleCmd_Login(const wxString& content)
{
    Fields fields(content);
    const wxString playerId = fields.GetNext();
    const int score = fields.GetNextInt();
    const wxString statusCode = fields.GetNext();
    const vynPlayerStatus status = chesscape::StringToPlayerStatus(statusCode);

    // The same command reports the user's own login and that of others. Only a matching id while
    // the login is pending completes it; anything else goes to the site.
    if (_IsLoginPending() && playerId == GetId()) {
        _OnLoginSuccess(score, status,
                        wxString::Format("LOGIN is OK. id=[%s], score=[%d], status=[%s]", playerId,
                                         score, statusCode));
    } else {
        GetSite()->OnPlayerLoggedIn(playerId, score, status);
    }
}

void vynChesscapePlayer::_HandleCmd_Code(const wxString& content)
{
    if (!_IsLoginPending())
        return;

    // A message box would draw each DLE as a stray glyph.
    wxString code = content;
    // The closing DLE becomes a trailing space, which Trim then removes.
    code.Replace(DLE, ' ');
    _OnLoginRefused(code.Trim());
}

void vynChesscapePlayer::_HandleCmd_Logout(const wxString& content)
{
    GetSite()->OnPlayerLoggedOut(content.BeforeFirst(DLE));
}

void vynChesscapePlayer::_HandleCmd_Clients(const wxString& content)
{
    Fields fields(content);
    while (true) {
        const wxString playerId = fields.GetNext();
        const int score = fields.GetNextInt();
        // Records are id, score and status. The test stands between score and status, so the end
        // of the list and a record cut short both stop the loop: with DLE written as a space, "ann
        // 1500 P bob 1480" adds ann alone.
        if (!fields.HasMore())
            return;
        GetSite()->OnPlayerLoggedIn(playerId, score,
                                    chesscape::StringToPlayerStatus(fields.GetNext()));
    }
}

void vynChesscapePlayer::_HandleCmd_UpdateRating(const wxString& content)
{
    const wxString playerId = content.BeforeFirst(DLE);
    const int rating = vynUtil::StringToInt(ValueAfterId(content));

    // The site keeps everybody it has met, and a seat shows the score that it has kept.
    if (vynPlayer* player = GetSite()->FindPlayer(playerId))
        player->SetScore(rating);
    GetSite()->UpdateScoreOfOnlinePlayer(playerId, rating);
    if (const auto table = _GetMyTable(); table && table->HasPlayer(playerId))
        table->OnScore_FromNetwork(playerId, rating);
}

void vynChesscapePlayer::_HandleCmd_UpdateStatus(const wxString& content)
{
    const wxString playerId = content.BeforeFirst(DLE);
    const vynPlayerStatus status = chesscape::StringToPlayerStatus(ValueAfterId(content));

    // OnRequest_FromTable reads this to decide whether a move must first announce that the user is
    // playing.
    if (playerId == GetId())
        m_status = status;
    GetSite()->UpdateStatusOfOnlinePlayer(playerId, status);
}

void vynChesscapePlayer::_HandleCmd_PlayerInfo(const wxString& content)
{
    // The table may be null. The temporary shared pointer lives until the call returns, so the raw
    // pointer stays valid for it.
    _ShowPlayerStats(_GetMyTable().get(), chesscape::ParsePlayerStats(content),
                     _("Player Information"));
}

void vynChesscapePlayer::_HandleCmd_TableMessage(const wxString& content)
{
    const chesscape::ChatLine line = chesscape::ParseChatLine(content);
    _ShowChatLine(_GetMyTable().get(), line.senderId, line.text);
}

void vynChesscapePlayer::_HandleCmd_PrivateMessage(const wxString& content)
{
    const chesscape::ChatLine line = chesscape::ParseChatLine(content);
    OnPrivateMessageReceived(line.senderId, line.text);
}

void vynChesscapePlayer::_HandleCmd_TableCommand(const wxString& content)
{
    const chesscape::Command command = chesscape::ParseTableCommand(content);
    // These two go to their handlers even when the user has no table; the other sub-commands are
    // dropped without one.
    if (command.word == "Settings")
        _HandleTableCmd_Settings(command.content);
    else if (command.word == "Invite")
        _HandleTableCmd_Invite(command.content);
    else if (const auto table = _GetMyTable())
        _HandleGameCommand(*table, command.word, command.content);
}

void vynChesscapePlayer::_HandleTableCmd_Invite(const wxString& arguments)
{
    wxString tableId;
    // The closing DLE is already cut, so "ann", DLE, "12" gives inviter "ann" and table "12".
    const wxString inviterId = arguments.BeforeFirst(DLE, &tableId);
    // The invitation carries no score, so the online list supplies it; an unknown one is shown as
    // 0.
    const int score = GetSite()->GetScoreOfOnlinePlayer(inviterId);
    _ShowInvitation(_GetMyTable().get(),
                    wxString::Format(INVITATION_FORMAT, inviterId,
                                     score == vynSCORE_UNKNOWN ? 0 : score, tableId));
}

void vynChesscapePlayer::_HandleGameCommand(vynTable& table, const wxString& word,
                                            const wxString& arguments)
{
    if (word == "Move") {
        table.OnNewMove(Fields(arguments).GetNext());
    } else if (word == "MvPts") {
        table.OnPastMoves(Fields(arguments).GetRest());
    } else if (word == "GameOver") {
        const vynGameStatus result = chesscape::StringToGameResult(arguments.BeforeFirst(DLE));
        if (vynIsGameOver(result))
            table.OnGameOver_FromNetwork(result, {});
    } else if (word == "OfferDraw") {
        _HandleTableCmd_OfferDraw(table);
    } else if (word == "Clients") {
        _HandleTableCmd_Clients(table, arguments);
    } else if (word == "Unjoin") {
        table.OnLeave_FromNetwork(GetSite()->GetPlayerById(arguments, vynSCORE_DEFAULT));
    }
}

void vynChesscapePlayer::_HandleTableCmd_OfferDraw(vynTable& table)
{
    // The offer names nobody, so it is taken to come from the other seat. A user without a seat is
    // not asked, and nothing is shown when the other seat is empty.
    const vynColor role = table.GetPlayerRole(GetId());
    if (role != vynCOLOR_RED && role != vynCOLOR_BLACK)
        return;
    if (vynPlayer* opponent = role == vynCOLOR_RED ? table.GetBlackPlayer() : table.GetRedPlayer())
        _ShowDrawOffer(table, *opponent);
}

void vynChesscapePlayer::_HandleTableCmd_Clients(const vynTable& table, const wxString& arguments)
{
    for (const wxString& playerId : Fields(arguments).GetRest()) {
        // Those already at the table are skipped, so a seated player is not joined again without a
        // colour. The list gives names only, hence the unknown score.
        if (!table.HasPlayer(playerId))
            GetSite()->OnPlayerJoined(table.GetId(), playerId, vynSCORE_UNKNOWN, vynCOLOR_NONE);
    }
}
