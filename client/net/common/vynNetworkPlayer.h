#pragma once

#include "core/play/vynLocalPlayer.h"
#include "core/play/vynPrompts.h"
#include "core/play/vynResponse.h"

#include <wx/timer.h>
#include <wx/translation.h>

#include <deque>
#include <set>

/// What the user's player does on any server: it follows the login from its request to the end of
/// the connection, and tells the user what the server or the connection has to say.
///
/// An operation marked "modal" may run a message box, during which the site, this player and its
/// tables can be deleted. It is the last thing that its caller does.
class vynNetworkPlayer : public vynLocalPlayer
{
public:
    /// A player logs in once in its life; a second call does nothing.
    void ConnectToServer() override;

protected:
    /// Inviter, score and table.
    static constexpr const char* INVITATION_FORMAT =
        wxTRANSLATE("*INVITE from [%s (%d)] to Table [%s]");

    vynNetworkPlayer(const wxString& id, vynPlayerType type, int score);

    bool _IsLoginPending() const { return m_loginState == LoginState::LoggingIn; }

    /// False when the response holds no server message to act on: it reports the connection's end,
    /// which is then dealt with, or the login has ended. Modal when false.
    bool _AcceptServerData(const vynResponse& response);

    /// Deals with a request that could not be sent; false for any other response. Modal.
    bool _HandleFailedRequest(const vynResponse& response);

    /// Tells the site, and lists the user as online. Modal.
    void _OnLoginSuccess(int score, vynPlayerStatus status, const wxString& text = {});

    /// Modal.
    void _OnLoginRefused(const wxString& code, const wxString& explanation = {});

    /// Brings the site's shut-down about, once a failed login has been shown.
    virtual void _ShutDownAfterFailedLogin() = 0;

    // These go to the table or, when that is null, to a message box. Modal.
    void _ShowInvitation(vynTable* table, const wxString& text);
    void _ShowPlayerStats(vynTable* table, const vynPlayerStats& stats, const wxString& caption);
    void _ShowChatLine(vynTable* table, const wxString& senderId, const wxString& text);

    /// An offer repeated while the user is being asked does not ask again. Modal.
    void _ShowDrawOffer(vynTable& table, vynPlayer& offerer);

private:
    enum class LoginState
    {
        NotBegun,
        LoggingIn,
        LoggedIn,
        Over
    };

    struct Notice
    {
        wxString text;
        wxString caption;
        vynPrompts::Icon icon = vynPrompts::Icon::Information;
    };

    void _OnLoginOverdue(wxTimerEvent& event);
    void _OnLoginFailure(const vynResponse& response);
    void _OnConnectionEnded(const vynResponse& response);

    /// True when that is news: the login had not ended yet, and the user had not asked for its end.
    bool _MarkLoginOver();

    void _ShowAtTableOrInBox(vynTable* table, const wxString& text, const wxString& caption);

    /// Boxes come one after another: nested, a talkative server could exhaust the stack with them.
    void _ShowInBox(Notice notice);

    LoginState m_loginState = LoginState::NotBegun;
    wxTimer m_loginTimer{this};
    std::deque<Notice> m_notices; ///< The front is being shown.
    std::set<wxString> m_tablesAskingDraw;
};
