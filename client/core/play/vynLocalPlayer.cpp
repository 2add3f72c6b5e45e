/*
 * Turns the user's actions into requests with named text parameters and passes them to the
 * player's connection. Every request goes through _SendRequest, which adds the player's id. The
 * private chat has one window, opened by the user or by the first message that arrives, and its
 * pointer is null while none is open.
 */
#include "core/play/vynLocalPlayer.h"

#include "core/game/vynUtil.h"
#include "core/play/vynPrompts.h"
#include "core/play/vynTable.h"
#include "vynProduct.h"

#include <wx/translation.h>

namespace {

// Sent by OpenNewNetworkTable as "1200/240/20".
constexpr vynTimeInfo NEW_TABLE_TIME{.nGame = 1200, .nMove = 240, .nFree = 20};

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynLocalPlayer, vynPlayer);

vynLocalPlayer::vynLocalPlayer(const wxString& id, vynPlayerType type, int score)
    : vynPlayer(id, type, score)
{}

vynLocalPlayer::~vynLocalPlayer()
{
    // The window was given a reference to this player and must not outlive it.
    if (m_chatWindow != nullptr)
        m_chatWindow->DestroyView();
}

void vynLocalPlayer::OnClose_FromTable(const wxString& tableId)
{
    const auto table = FindTable(tableId);
    if (!table)
        return;
    // No server knows a practice table, so there is nothing to leave. The type is read before the
    // base class forgets the table.
    if (table->GetGameType() != vynGAME_TYPE_PRACTICE)
        LeaveNetworkTable(tableId);
    vynPlayer::OnClose_FromTable(tableId);
}

void vynLocalPlayer::Start()
{
    SetConnection(std::make_unique<vynLocalConnection>(this));
}

void vynLocalPlayer::ConnectToServer()
{
    // The connection has to be ready before the login is queued.
    StartConnection();
    _SendRequest(vynREQUEST_LOGIN,
                 {{"password", GetPassword()},
                  {"version", wxString::Format("%s-%s", vynAPP_NAME, vynAPP_VERSION)}});
}

void vynLocalPlayer::DisconnectFromServer()
{
    if (m_logoutSent)
        return;
    // Never cleared again, so a second call sends nothing.
    m_logoutSent = true;
    _SendRequest(vynREQUEST_LOGOUT);
}

vynResult vynLocalPlayer::QueryForNetworkTables()
{
    return _SendRequest(vynREQUEST_LIST);
}

vynResult vynLocalPlayer::JoinNetworkTable(const wxString& tableId)
{
    // "joined" is "1" when the player already has this table, and "0" otherwise.
    return _SendRequest(vynREQUEST_JOIN, {{"tid", tableId},
                                          {"color", vynUtil::ColorToString(vynCOLOR_NONE)},
                                          {"joined", FindTable(tableId) ? "1" : "0"}});
}

vynResult vynLocalPlayer::OpenNewNetworkTable()
{
    return _SendRequest(vynREQUEST_NEW, {{"itimes", vynUtil::TimeInfoToString(NEW_TABLE_TIME)}});
}

vynResult vynLocalPlayer::LeaveNetworkTable(const wxString& tableId)
{
    return _SendRequest(vynREQUEST_LEAVE, {{"tid", tableId}});
}

vynResult vynLocalPlayer::QueryPlayerInfo(const wxString& playerId)
{
    return _SendRequest(vynREQUEST_PLAYER_INFO, {{"oid", playerId}});
}

vynResult vynLocalPlayer::InvitePlayer(const wxString& playerId)
{
    vynRequest::Parameters parameters{{"oid", playerId}};
    // Without a table the invitation goes out with no "tid".
    if (const auto table = GetActiveTable())
        parameters["tid"] = table->GetId();
    return _SendRequest(vynREQUEST_INVITE, std::move(parameters));
}

vynResult vynLocalPlayer::SendPrivateMessage(const wxString& playerId, const wxString& message)
{
    // A "%", "&" or ";" typed by the user would otherwise be read as part of the protocol.
    return _SendRequest(vynREQUEST_MSG, {{"oid", playerId}, {"msg", vynUtil::EscapeURL(message)}});
}

void vynLocalPlayer::CreatePrivateChatWith(const wxString& playerId)
{
    if (m_chatWindow == nullptr && m_prompts != nullptr) {
        const wxString title = wxString::Format(_("Private Chat (%s)"), playerId);
        m_chatWindow = m_prompts->CreateChatWindow(title, *this, playerId);
    }
    if (m_chatWindow != nullptr)
        m_chatWindow->ShowView();
}

void vynLocalPlayer::OnPrivateMessageReceived(const wxString& senderId, const wxString& message)
{
    // Only the first message opens a window. Later ones, from other senders too, go to the open
    // window under the sender's own id.
    if (m_chatWindow == nullptr)
        CreatePrivateChatWith(senderId);
    if (m_chatWindow != nullptr)
        m_chatWindow->OnMessageFrom(senderId, message);
}

void vynLocalPlayer::OnPrivateChatWindowClosed()
{
    // The view is going away; a pointer kept here would be used by the next message or by the
    // destructor.
    m_chatWindow = nullptr;
}

vynResult vynLocalPlayer::_SendRequest(vynRequestType type, vynRequest::Parameters parameters)
{
    parameters["pid"] = GetId();
    AddRequestToConnection(std::make_unique<vynRequest>(type, std::move(parameters)));
    // Says only that the request was handed on: without a connection it is dropped, and a refusal
    // by the connection is not reported here.
    return vynRC_OK;
}
