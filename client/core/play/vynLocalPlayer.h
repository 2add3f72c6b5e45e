#pragma once

#include "core/play/vynPlayer.h"

class vynChatView;
class vynPrompts;

/// The user's own player on a site, and the base of the two network players. It turns the user's
/// wishes into requests for its connection and keeps the site's one private chat window.
class vynLocalPlayer : public vynPlayer
{
public:
    explicit vynLocalPlayer(const wxString& id = {}, vynPlayerType type = vynPLAYER_TYPE_LOCAL,
                            int score = vynSCORE_DEFAULT);
    ~vynLocalPlayer() override;

    /// Without prompts the player opens no window.
    vynPrompts* GetPrompts() const { return m_prompts; }
    void SetPrompts(vynPrompts* prompts) { m_prompts = prompts; }

    void OnClose_FromTable(const wxString& tableId) override;
    void Start() override;

    virtual void ConnectToServer();
    /// Sends the logout, once in the player's life.
    virtual void DisconnectFromServer();

    virtual vynResult QueryForNetworkTables();
    /// Joins as a watcher.
    virtual vynResult JoinNetworkTable(const wxString& tableId);
    virtual vynResult OpenNewNetworkTable();
    virtual vynResult LeaveNetworkTable(const wxString& tableId);

    virtual vynResult QueryPlayerInfo(const wxString& playerId);
    /// Invites to the active table.
    virtual vynResult InvitePlayer(const wxString& playerId);
    virtual vynResult SendPrivateMessage(const wxString& playerId, const wxString& message);

    /// Shows the chat window. One that is open already keeps its partner.
    virtual void CreatePrivateChatWith(const wxString& playerId);
    virtual void OnPrivateMessageReceived(const wxString& senderId, const wxString& message);
    virtual void OnPrivateChatWindowClosed();

protected:
    bool IsLogoutSent() const { return m_logoutSent; }

private:
    /// Adds the player's own id as "pid".
    vynResult _SendRequest(vynRequestType type, vynRequest::Parameters parameters = {});

    bool m_logoutSent = false;
    vynPrompts* m_prompts = nullptr;
    vynChatView* m_chatWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(vynLocalPlayer);
};
