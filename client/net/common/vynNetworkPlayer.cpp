/*
 * Follows a login from its request to its end and queues what the user is to be told. m_loginState
 * moves from NotBegun through LoggingIn to LoggedIn or Over; failures, refusals and a lost
 * connection all pass through _MarkLoginOver, so that an end already known is not reported again.
 * Since a message box can delete the site with this player, methods that go on after one hold a
 * weak reference to the site and touch no member once it is null.
 */
#include "net/common/vynNetworkPlayer.h"

#include "core/play/vynTable.h"
#include "core/site/vynSite.h"

#include <wx/log.h>
#include <wx/weakref.h>

#include <utility>

namespace {

/// As long as the site shows its progress dialog.
constexpr int LOGIN_PATIENCE_MILLISECONDS = 30'000;

} // namespace

vynNetworkPlayer::vynNetworkPlayer(const wxString& id, vynPlayerType type, int score)
    : vynLocalPlayer(id, type, score)
{
    Bind(wxEVT_TIMER, &vynNetworkPlayer::_OnLoginOverdue, this);
}

void vynNetworkPlayer::ConnectToServer()
{
    if (m_loginState != LoginState::NotBegun)
        return;
    // State and timer are set before the base class connects, so that a failure reported from
    // within that call would already find the login pending.
    m_loginState = LoginState::LoggingIn;
    m_loginTimer.StartOnce(LOGIN_PATIENCE_MILLISECONDS);
    vynLocalPlayer::ConnectToServer();
}

bool vynNetworkPlayer::_AcceptServerData(const vynResponse& response)
{
    // Any code but vynRC_OK is taken as the connection's end. Data that comes after the login is
    // over or the logout was sent is dropped.
    if (response.code != vynRC_OK) {
        _OnConnectionEnded(response);
        return false;
    }
    return m_loginState != LoginState::Over && !IsLogoutSent();
}

bool vynNetworkPlayer::_HandleFailedRequest(const vynResponse& response)
{
    if (response.type == vynREQUEST_LOGIN && response.code != vynRC_OK) {
        _OnLoginFailure(response);
        return true;
    }
    if (response.code != vynRC_ERR)
        return false;

    if (m_loginState != LoginState::Over)
        _ShowInBox({response.GetText(), _("Request not sent"), vynPrompts::Icon::Warning});
    return true;
}

void vynNetworkPlayer::_OnLoginSuccess(int score, vynPlayerStatus status, const wxString& text)
{
    m_loginState = LoginState::LoggedIn;
    SetScore(score);

    // OnResponse_LOGIN can run a message box in which the site is deleted; the reference then
    // turns null and the rest is skipped.
    const wxWeakRef<vynSite> site(GetSite());
    site->OnResponse_LOGIN(vynResponse(vynREQUEST_LOGIN, vynRC_OK, text));
    if (site)
        site->OnPlayerLoggedIn(GetId(), score, status);
}

void vynNetworkPlayer::_OnLoginRefused(const wxString& code, const wxString& explanation)
{
    wxString text = wxString::Format("LOGIN returns code = [%s].", code);
    if (!explanation.empty())
        text << ' ' << explanation;
    _OnLoginFailure(vynResponse(vynREQUEST_LOGIN, vynRC_ERR, text));
}

void vynNetworkPlayer::_OnLoginOverdue(wxTimerEvent& /*event*/)
{
    // No message box: a timer also fires while the progress dialog yields, which the log waits out.
    if (_IsLoginPending() && !IsLogoutSent())
        wxLogWarning(_("The server %s has not answered the login yet."), GetSite()->GetName());
}

void vynNetworkPlayer::_OnLoginFailure(const vynResponse& response)
{
    const wxWeakRef<vynSite> site(GetSite());
    // The failure is shown only if it is news, but the shut-down follows either way while the site
    // lives.
    if (_MarkLoginOver())
        site->OnResponse_LOGIN(response);
    if (site)
        _ShutDownAfterFailedLogin();
}

void vynNetworkPlayer::_OnConnectionEnded(const vynResponse& response)
{
    // Read first, because _MarkLoginOver overwrites the state that tells a failed login from a
    // lost connection.
    const bool wasLoggingIn = _IsLoginPending();
    const bool isUnasked = _MarkLoginOver();

    LeaveAllTables();
    DisconnectFromServer();
    // The site is deleted by an event, so it is still there for the lines below.
    GetSite()->OnShutdownReadyFromLocalPlayer();

    if (!isUnasked)
        return;
    if (wasLoggingIn) {
        GetSite()->OnResponse_LOGIN(
            vynResponse(vynREQUEST_LOGIN, response.code, response.GetText()));
    } else if (GetPrompts() != nullptr) {
        GetPrompts()->ShowMessage(wxString::Format(_("The connection to %s was lost: %s."),
                                                   GetSite()->GetName(), response.GetText()),
                                  _("Connection lost"), vynPrompts::Icon::Warning);
    }
}

bool vynNetworkPlayer::_MarkLoginOver()
{
    // The exchange sets Over even when the result is false. From LoggingIn a first call gives true
    // and a second, finding Over, false; a logout already sent makes it false too.
    return std::exchange(m_loginState, LoginState::Over) != LoginState::Over && !IsLogoutSent();
}

void vynNetworkPlayer::_ShowInvitation(vynTable* table, const wxString& text)
{
    _ShowAtTableOrInBox(table, text, _("Invitation from Player"));
}

void vynNetworkPlayer::_ShowPlayerStats(vynTable* table, const vynPlayerStats& stats,
                                        const wxString& caption)
{
    _ShowAtTableOrInBox(table,
                        wxString::Format("*INFO: %s %d W%d D%d L%d", stats.id, stats.score,
                                         stats.wins, stats.draws, stats.losses),
                        caption);
}

void vynNetworkPlayer::_ShowChatLine(vynTable* table, const wxString& senderId,
                                     const wxString& text)
{
    if (table != nullptr)
        table->OnMessage_FromNetwork(senderId, text, true);
    else
        _ShowInBox({text, wxString::Format(_("Message from Player [%s]"), senderId)});
}

void vynNetworkPlayer::_ShowDrawOffer(vynTable& table, vynPlayer& offerer)
{
    // The table's id stays in the set while the user is asked, so a repeated offer fails to insert
    // and returns. The set goes with the player, hence the erase only if the site still lives.
    const auto [entry, isNew] = m_tablesAskingDraw.insert(table.GetId());
    if (!isNew)
        return;

    const wxWeakRef<vynSite> site(GetSite());
    table.OnDrawRequest_FromNetwork(&offerer);
    if (site)
        m_tablesAskingDraw.erase(entry);
}

void vynNetworkPlayer::_ShowAtTableOrInBox(vynTable* table, const wxString& text,
                                           const wxString& caption)
{
    if (table != nullptr)
        table->PostBoardMessage(text);
    else
        _ShowInBox({text, caption});
}

void vynNetworkPlayer::_ShowInBox(Notice notice)
{
    if (GetPrompts() == nullptr)
        return;
    // The notice being shown stays at the front, which marks the loop as running: a call from
    // within its box makes the size 2 and returns, and the outer loop shows the second notice
    // after the first.
    m_notices.push_back(std::move(notice));
    if (m_notices.size() > 1)
        return;

    const wxWeakRef<vynSite> site(GetSite());
    while (!m_notices.empty()) {
        // A copy, because the queue may be deleted while the box shows the texts.
        const Notice shown = m_notices.front();
        GetPrompts()->ShowMessage(shown.text, shown.caption, shown.icon);
        if (!site)
            return;
        m_notices.pop_front();
    }
}
