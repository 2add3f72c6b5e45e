#pragma once

#include "net/common/vynNetworkPlayer.h"

class vynCommand;

/// The user's player on a Kestrion site. It turns the server's messages into calls on its site, its
/// tables and itself. A message that names a table or a player unknown here does nothing.
class vynMyPlayer : public vynNetworkPlayer
{
public:
    explicit vynMyPlayer(const wxString& id = {}, vynPlayerType type = vynPLAYER_TYPE_LOCAL,
                         int score = vynSCORE_DEFAULT);

    void Start() override;

private:
    void OnConnectionResponse_PlayerData(vynResponseEvent& event);
    void OnConnectionResponse(vynResponseEvent& event);

    void _ShutDownAfterFailedLogin() override;

    static vynResult _ParseCommand(const wxMemoryBuffer& bytes, vynCommand& command);
    void _Dispatch(const vynCommand& command);

    void _HandleEvent_LOGIN(const wxString& code, const wxString& content);
    void _HandleEvent_LOGOUT(const wxString& content);
    void _HandleEvent_I_PLAYERS(const wxString& content);
    void _HandleEvent_LIST(const wxString& content);
    void _HandleEvent_I_TABLE(const wxString& content);
    void _HandleEvent_I_MOVES(const wxString& content);
    void _HandleEvent_E_JOIN(const wxString& content);
    void _HandleEvent_LEAVE(const wxString& content);
    void _HandleEvent_UPDATE(const wxString& content);
    void _HandleEvent_MOVE(const wxString& content);
    void _HandleEvent_DRAW(const wxString& content);
    void _HandleEvent_E_END(const wxString& content);
    void _HandleEvent_E_SCORE(const wxString& content);
    void _HandleEvent_RESET(const wxString& content);
    void _HandleEvent_INVITE(const wxString& tableId, const wxString& content);
    void _HandleEvent_PLAYER_INFO(const wxString& content);
    void _HandleEvent_MSG(const wxString& tableId, const wxString& content);

    wxDECLARE_DYNAMIC_CLASS(vynMyPlayer);
    wxDECLARE_EVENT_TABLE();
};
