/*
 * Records the calls of a table as lines of text and plays the moves on the table's referee. The
 * user's moves go through Play, which also reports them to the table; moves that come from the
 * table go through PlaySilently, so they are not reported back. No board is kept here: Moves reads
 * the history from the referee.
 */
#include "support/FakeBoard.h"

#include "core/game/vynUtil.h"

#include <algorithm>

namespace support {

bool FakeBoard::Play(const wxString& moveText, const vynTimeInfo& moverTime)
{
    vynMove move = m_table.GetReferee()->StringToMove(moveText);
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    // ValidateMove also plays the move that it accepts, and sets the status that the table is told
    // next.
    if (!m_table.GetReferee()->ValidateMove(move, status))
        return false;
    m_table.OnMove_FromBoard(move, status, moverTime);
    return true;
}

bool FakeBoard::PlaySilently(const wxString& moveText)
{
    vynMove move = m_table.GetReferee()->StringToMove(moveText);
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    return m_table.GetReferee()->ValidateMove(move, status);
}

std::vector<std::string> FakeBoard::Moves() const
{
    std::list<vynMove> history;
    m_table.GetReferee()->GetHistoryMoves(history);
    std::vector<std::string> texts;
    for (const vynMove& move : history)
        texts.push_back(move.ToString().utf8_string());
    return texts;
}

bool FakeBoard::Saw(const std::string& event) const
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

void FakeBoard::OnPlayerJoin(const vynPlayerInfo& player, vynColor color)
{
    _Record(
        wxString::Format("join %s %d %s", player.id, player.score, vynUtil::ColorToString(color)));
}

void FakeBoard::OnPlayerLeave(const wxString& playerId)
{
    _Record("leave " + playerId);
}

void FakeBoard::OnPlayerScore(const wxString& playerId, int score)
{
    _Record(wxString::Format("score %s %d", playerId, score));
}

void FakeBoard::OnNewMove(const wxString& moveText)
{
    _Record((PlaySilently(moveText) ? "move " : "refused ") + moveText);
}

void FakeBoard::OnPastMoves(const std::list<wxString>& moveTexts)
{
    for (const wxString& moveText : moveTexts) {
        // Later moves build on this one, so the rest of the list is dropped at the first refusal,
        // which is recorded as its last event.
        const bool accepted = PlaySilently(moveText);
        _Record((accepted ? "past " : "refused ") + moveText);
        if (!accepted)
            return;
    }
}

void FakeBoard::OnGameOver(vynGameStatus status, const wxString& reason)
{
    // The blank is added only with a reason, so a bare status has none at its end.
    _Record("over " + vynUtil::GameStatusToString(status) + (reason.empty() ? "" : " ") + reason);
}

void FakeBoard::OnGameReset()
{
    _Record("reset");
}

void FakeBoard::OnTableUpdate()
{
    _Record("update " + vynUtil::GameTypeToString(m_table.GetGameType()) + " " +
            vynUtil::TimeInfoToString(m_table.GetInitialTime()));
}

void FakeBoard::OnDrawRequest(const wxString& playerId, bool askUser)
{
    // Recorded before the callback runs, so the question comes ahead of the events that the
    // callback causes.
    _Record((askUser ? "draw question " : "draw offer ") + playerId);
    // Works on a copy, as the callback may replace or clear the member while it runs.
    if (const auto whileOpen = whileDrawQuestionOpen; askUser && whileOpen)
        whileOpen();
}

void FakeBoard::OnWallOutput(const wxString& message, const wxString& senderId, bool /*isPublic*/)
{
    // Without a sender the message stands alone; otherwise the event reads like "wall ann: hello".
    _Record("wall " + (senderId.empty() ? message : senderId + ": " + message));
}

void FakeBoard::OnSystemOutput(const wxString& message)
{
    _Record("system " + message);
}

void FakeBoard::CloseView()
{
    _Record("closed");
}

void FakeBoard::_Record(const wxString& event)
{
    events.push_back(event.utf8_string());
}

} // namespace support
