/*
 * Decodes the bytes of a server's response, sorts the command by type and passes its fields on as
 * calls on the site, its tables and its players. A response of type vynREQUEST_PLAYER_DATA goes
 * through _ParseCommand() and _Dispatch() to the _HandleEvent_ method for its command; responses
 * of other types go to _HandleFailedRequest(). The handlers read a payload from left to right, so
 * the order of their GetNext() calls has to match the order of the fields in the message.
 */
#include "net/kestrion/vynMyPlayer.h"

#include "core/game/vynUtil.h"
#include "core/play/vynTable.h"
#include "core/site/vynSite.h"
#include "net/kestrion/vynKestrionProtocol.h"
#include "net/socket/vynSocketConnection.h"

#include <wx/log.h>

using kestrion::_ContentTokenizer;

namespace {

constexpr char SUCCESS_CODE = '0';

/// The subject of a payload that begins with a table's id and a player's.
struct PlayerAtTable
{
    PlayerAtTable(const vynSite& site, _ContentTokenizer& fields)
        : table(site.FindTable(fields.GetNext())),
          player(site.FindPlayer(fields.GetNext()))
    {}

    bool IsKnown() const { return table && player != nullptr; }

    // The fields are read in the order of these declarations, not of the initialiser list. For
    // "7;p1" the table is looked up by "7" and the player by "p1"; swapping the two members would
    // swap the ids.
    std::shared_ptr<vynTable> table;
    vynPlayer* player;
};

/// The site keeps everybody it has met, but is not told of the games that they play elsewhere.
void RefreshScore(const vynSite& site, const wxString& playerId, int score)
{
    if (vynPlayer* player = site.FindPlayer(playerId); player && score != vynSCORE_UNKNOWN)
        player->SetScore(score);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynMyPlayer, vynLocalPlayer);

// The table is searched from the top, so the entry for vynREQUEST_PLAYER_DATA has to stand before
// the one for wxID_ANY, which would otherwise take its responses as well.
wxBEGIN_EVENT_TABLE(vynMyPlayer, vynLocalPlayer)
    EVT_CONNECTION_RESPONSE(vynREQUEST_PLAYER_DATA, vynMyPlayer::OnConnectionResponse_PlayerData)
    EVT_CONNECTION_RESPONSE(wxID_ANY, vynMyPlayer::OnConnectionResponse)
wxEND_EVENT_TABLE()

vynMyPlayer::vynMyPlayer(const wxString& id, vynPlayerType type, int score)
    : vynNetworkPlayer(id, type, score)
{}

void vynMyPlayer::Start()
{
    SetConnection(std::make_unique<vynSocketConnection>(GetSite()->GetAddress(), this));
}

void vynMyPlayer::OnConnectionResponse_PlayerData(vynResponseEvent& event)
{
    const vynResponse& response = event.GetResponse();
    vynCommand command;
    if (!_AcceptServerData(response) || _ParseCommand(response.data, command) != vynRC_OK)
        return;

    // An absent code reads as empty and so counts as a failure too. After the message to the table
    // the command is dispatched all the same, because _HandleEvent_LOGIN() needs the code to
    // recognise a refusal.
    if (const wxString code = command.GetParameter("code"); code != SUCCESS_CODE) {
        if (const auto table = GetSite()->FindTable(command.GetParameter("tid"))) {
            table->PostBoardMessage("Request " + vynUtil::RequestTypeToString(command.type) +
                                    " failed with code = " + code);
        }
    }
    _Dispatch(command);
}

void vynMyPlayer::OnConnectionResponse(vynResponseEvent& event)
{
    const vynResponse& response = event.GetResponse();
    if (!_HandleFailedRequest(response)) {
        wxLogWarning("%s: Unsupported Request [%s].", __func__,
                     vynUtil::RequestTypeToString(response.type));
    }
}

void vynMyPlayer::_ShutDownAfterFailedLogin()
{
    GetSite()->OnShutdownReadyFromLocalPlayer();
}

vynResult vynMyPlayer::_ParseCommand(const wxMemoryBuffer& bytes, vynCommand& command)
{
    const wxString text =
        wxString::FromUTF8(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
    // FromUTF8() returns an empty text for bytes that are not valid UTF-8. A buffer that was empty
    // to begin with is no conversion error; ParseCommand() then returns vynRC_ERR because it finds
    // no "op=".
    if (text.empty() && !bytes.IsEmpty()) {
        wxLogWarning("%s: Fail to convert [%d] bytes of data to string.", __func__,
                     static_cast<int>(bytes.GetDataLen()));
        return vynRC_ERR;
    }
    return kestrion::ParseCommand(text, command);
}

void vynMyPlayer::_Dispatch(const vynCommand& command)
{
    const wxString tableId = command.GetParameter("tid");
    const wxString content = command.GetParameter("content");

    switch (command.type) {
    case vynREQUEST_LOGIN:
        return _HandleEvent_LOGIN(command.GetParameter("code"), content);
    case vynREQUEST_LOGOUT:
        return _HandleEvent_LOGOUT(content);
    case vynREQUEST_I_PLAYERS:
        return _HandleEvent_I_PLAYERS(content);
    case vynREQUEST_LIST:
        return _HandleEvent_LIST(content);
    case vynREQUEST_I_TABLE:
        return _HandleEvent_I_TABLE(content);
    case vynREQUEST_I_MOVES:
        return _HandleEvent_I_MOVES(content);
    case vynREQUEST_E_JOIN:
        return _HandleEvent_E_JOIN(content);
    case vynREQUEST_LEAVE:
        return _HandleEvent_LEAVE(content);
    case vynREQUEST_UPDATE:
        return _HandleEvent_UPDATE(content);
    case vynREQUEST_MOVE:
        return _HandleEvent_MOVE(content);
    case vynREQUEST_DRAW:
        return _HandleEvent_DRAW(content);
    case vynREQUEST_E_END:
        return _HandleEvent_E_END(content);
    case vynREQUEST_E_SCORE:
        return _HandleEvent_E_SCORE(content);
    case vynREQUEST_RESET:
        return _HandleEvent_RESET(content);
    case vynREQUEST_INVITE:
        return _HandleEvent_INVITE(tableId, content);
    case vynREQUEST_PLAYER_INFO:
        return _HandleEvent_PLAYER_INFO(content);
    case vynREQUEST_MSG:
        return _HandleEvent_MSG(tableId, content);
    // ParseCommand() has already turned down unknown types, so this drops known ones that have no
    // handler here.
    default:
        return;
    }
}

// The same type announces the user's own login and the arrival of others, and the id tells them
// apart: "p1;1500" completes the login if GetId() is "p1", and otherwise reports p1 to the site. A
// code other than "0" is taken as a refusal of the user's own login, whatever the payload says.
void vynMyPlayer::_HandleEvent_LOGIN(const wxString& code, const wxString& content)
{
    if (code != SUCCESS_CODE) {
        _OnLoginRefused(code, content);
        return;
    }

    _ContentTokenizer fields(content);
    const wxString playerId = fields.GetNext();
    const int score = fields.GetNextInt();
    if (playerId == GetId())
        _OnLoginSuccess(score, vynPLAYER_STATUS_UNKNOWN);
    else
        GetSite()->OnPlayerLoggedIn(playerId, score, vynPLAYER_STATUS_UNKNOWN);
}

void vynMyPlayer::_HandleEvent_LOGOUT(const wxString& content)
{
    GetSite()->OnPlayerLoggedOut(_ContentTokenizer(content).GetNext());
}

void vynMyPlayer::_HandleEvent_I_PLAYERS(const wxString& content)
{
    for (const wxString& line : kestrion::ParseLines(content)) {
        _ContentTokenizer fields(line);
        // Read ahead of the call below, since C++ leaves open the order in which arguments are
        // evaluated, and two reads there could swap id and score.
        const wxString playerId = fields.GetNext();
        GetSite()->OnPlayerLoggedIn(playerId, fields.GetNextInt(), vynPLAYER_STATUS_UNKNOWN);
    }
}

void vynMyPlayer::_HandleEvent_LIST(const wxString& content)
{
    vynNetworkTableInfoList tables;
    for (const wxString& line : kestrion::ParseLines(content))
        tables.push_back(kestrion::ParseNetworkTable(line));
    GetSite()->OnListOfTablesReceived(tables);
}

void vynMyPlayer::_HandleEvent_I_TABLE(const wxString& content)
{
    std::list<wxString> observerIds;
    const vynNetworkTableInfo table = kestrion::ParseNetworkTable(content, &observerIds);
    if (table.id.empty())
        return;

    // The scores are set before the join, so that the join meets players who are up to date.
    RefreshScore(*GetSite(), table.redId, vynUtil::StringToInt(table.redScore));
    RefreshScore(*GetSite(), table.blackId, vynUtil::StringToInt(table.blackScore));
    GetSite()->JoinLocalPlayerToTable(table);
    // The observers come after the join, as they are added to the table by its id. The record
    // holds no scores for them, hence vynSCORE_UNKNOWN.
    for (const wxString& observerId : observerIds)
        GetSite()->OnPlayerJoined(table.id, observerId, vynSCORE_UNKNOWN, vynCOLOR_NONE);
}

void vynMyPlayer::_HandleEvent_I_MOVES(const wxString& content)
{
    _ContentTokenizer fields(content);
    // A payload such as "7;m1/m2" has two levels: the semicolon ends the table's id, and
    // ParseMovesString() splits the next field into "m1" and "m2".
    if (const auto table = GetSite()->FindTable(fields.GetNext()))
        table->OnPastMoves(kestrion::ParseMovesString(fields.GetNext()));
}

void vynMyPlayer::_HandleEvent_E_JOIN(const wxString& content)
{
    _ContentTokenizer fields(content);
    const wxString tableId = fields.GetNext();
    const wxString playerId = fields.GetNext();
    const int score = fields.GetNextInt();
    RefreshScore(*GetSite(), playerId, score);
    GetSite()->OnPlayerJoined(tableId, playerId, score, vynUtil::StringToColor(fields.GetNext()));
}

void vynMyPlayer::_HandleEvent_LEAVE(const wxString& content)
{
    _ContentTokenizer fields(content);
    if (const PlayerAtTable subject(*GetSite(), fields); subject.IsKnown())
        subject.table->OnLeave_FromNetwork(subject.player);
}

void vynMyPlayer::_HandleEvent_UPDATE(const wxString& content)
{
    _ContentTokenizer fields(content);
    const PlayerAtTable subject(*GetSite(), fields);
    if (!subject.IsKnown())
        return;

    // Here "1" means rated, unlike in a table record.
    const vynGameType type = fields.GetNext() == '1' ? vynGAME_TYPE_RATED : vynGAME_TYPE_NONRATED;
    subject.table->OnUpdate_FromPlayer(subject.player, type,
                                       vynUtil::StringToTimeInfo(fields.GetNext()));
}

void vynMyPlayer::_HandleEvent_MOVE(const wxString& content)
{
    _ContentTokenizer fields(content);
    // The table is enough here. The player's id is read to get past it to the move, and a move by
    // a player whom the site does not know is still passed on.
    if (const PlayerAtTable subject(*GetSite(), fields); subject.table)
        subject.table->OnNewMove(fields.GetNext());
}

void vynMyPlayer::_HandleEvent_DRAW(const wxString& content)
{
    _ContentTokenizer fields(content);
    if (const PlayerAtTable subject(*GetSite(), fields); subject.IsKnown())
        _ShowDrawOffer(*subject.table, *subject.player);
}

void vynMyPlayer::_HandleEvent_E_END(const wxString& content)
{
    _ContentTokenizer fields(content);
    const auto table = GetSite()->FindTable(fields.GetNext());
    const vynGameStatus status = vynUtil::StringToGameStatus(fields.GetNext());
    if (table)
        table->OnGameOver_FromNetwork(status, fields.GetNext());
}

void vynMyPlayer::_HandleEvent_E_SCORE(const wxString& content)
{
    _ContentTokenizer fields(content);
    const PlayerAtTable subject(*GetSite(), fields);
    // With an unknown table not even the player's own score changes. Otherwise the player, the
    // site and the table are told one after the other, so that they agree on the score.
    if (!subject.IsKnown())
        return;

    const int score = fields.GetNextInt();
    subject.player->SetScore(score);
    GetSite()->UpdateScoreOfOnlinePlayer(subject.player->GetId(), score);
    subject.table->OnScore_FromNetwork(subject.player->GetId(), score);
}

void vynMyPlayer::_HandleEvent_RESET(const wxString& content)
{
    if (const auto table = GetSite()->FindTable(_ContentTokenizer(content).GetNext()))
        table->OnGameReset_FromNetwork();
}

void vynMyPlayer::_HandleEvent_INVITE(const wxString& tableId, const wxString& content)
{
    _ContentTokenizer fields(content);
    const wxString inviterId = fields.GetNext();
    const int score = fields.GetNextInt();
    // The table's id is a parameter of the message, not a field of the payload. A question mark
    // takes its place when it is missing.
    _ShowInvitation(GetActiveTable().get(),
                    wxString::Format(wxGetTranslation(INVITATION_FORMAT), inviterId, score,
                                     tableId.empty() ? wxString('?') : tableId));
}

void vynMyPlayer::_HandleEvent_PLAYER_INFO(const wxString& content)
{
    _ContentTokenizer fields(content);
    vynPlayerStats stats;
    stats.id = fields.GetNext();
    // The order of the pointers is the order of the fields: "p1;1500;10;3;5" gives a score of
    // 1500, 10 wins, 3 draws and 5 losses.
    for (int* number : {&stats.score, &stats.wins, &stats.draws, &stats.losses})
        *number = fields.GetNextInt();
    _ShowPlayerStats(GetActiveTable().get(), stats, _("Information of Player"));
}

void vynMyPlayer::_HandleEvent_MSG(const wxString& tableId, const wxString& content)
{
    _ContentTokenizer fields(content);
    const wxString senderId = fields.GetNext();
    // Unescaping comes after the split, so that a semicolon sent as "%3B" stays part of the text
    // instead of ending it.
    const wxString text = vynUtil::UnescapeURL(fields.GetNext());
    if (tableId.empty()) {
        OnPrivateMessageReceived(senderId, text);
        return;
    }

    const auto table = GetSite()->FindTable(tableId);
    // A table that the site does not have does not silence the message: the line goes to the
    // active table instead.
    _ShowChatLine(table ? table.get() : GetActiveTable().get(), senderId, text);
}
