/*
 * Runs a game between the user and an engine. Moves made on the board go to the AI player, and its
 * answers come back through OnNewMove. Because the engine keeps its own position, the table counts
 * how many moves of the referee's history the engine has been told, and CatchUpAI sends the rest.
 * Two flags guard the exchange: one marks an answer that is still awaited, the other a game that
 * the user has ended.
 */
#include "core/play/vynPracticeTable.h"

#include "core/game/vynUtil.h"
#include "core/play/vynAIPlayer.h"
#include "core/play/vynLocalPlayer.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(vynPracticeTable, vynTable);

void vynPracticeTable::OnMove_FromBoard(const vynMove& move, vynGameStatus status,
                                        const vynTimeInfo& moverTime)
{
    vynAIPlayer* aiPlayer = _GetAIPlayer();
    if (aiPlayer == nullptr)
        return;

    // The referee's history must hold this move already; otherwise CatchUpAI would send it a
    // second time.
    m_movesKnownToAI = _GetHistory().size();
    // The engine does not answer a move that ends the game, so waiting for one would block later
    // requests in CatchUpAI.
    m_answerDue = !vynIsGameOver(status);
    PostPlayer_MoveEvent(*aiPlayer, move.ToString(), status, moverTime);
}

void vynPracticeTable::OnResignCommand_FromBoard()
{
    _EndGame(GetLocalPlayer() == GetRedPlayer() ? vynGAME_STATUS_BLACK_WIN
                                                : vynGAME_STATUS_RED_WIN);
}

void vynPracticeTable::OnDrawCommand_FromBoard()
{
    _EndGame(vynGAME_STATUS_DRAWN);
}

void vynPracticeTable::OnNewMove(const wxString& moveText)
{
    // Cleared even if the answer is then discarded, because the engine has finished this request
    // either way.
    m_answerDue = false;
    // The user has not waited for this answer.
    if (m_endedByUser)
        return;

    vynTable::OnNewMove(moveText);
    // Counted after the base class has handled the move, so that the engine's own move is not sent
    // back to it.
    m_movesKnownToAI = _GetHistory().size();
}

void vynPracticeTable::OnAILevelUpdate(int level)
{
    _PostToAI(vynREQUEST_AI_LEVEL, {{"ai_level", vynUtil::IntToString(level)}});
}

wxString vynPracticeTable::GetAIInfo() const
{
    const vynAIPlayer* aiPlayer = _GetAIPlayer();
    return aiPlayer != nullptr ? aiPlayer->GetInfo() : wxString();
}

void vynPracticeTable::OnAIReady()
{
    // Counts the whole history as known, so CatchUpAI replays nothing and only asks for a move if
    // it is the engine's turn.
    m_movesKnownToAI = _GetHistory().size();
    CatchUpAI();
}

void vynPracticeTable::CatchUpAI()
{
    const std::list<vynMove> history = _GetHistory();
    // With 4 moves known and 6 in the history, moves 5 and 6 are sent, with "reply" "0" so that
    // neither is answered. If the history is shorter than the count, the minimum keeps the
    // iterator from running past the end.
    auto missed = std::next(history.begin(), std::min(m_movesKnownToAI, history.size()));
    for (; missed != history.end(); ++missed)
        _PostToAI(vynREQUEST_MOVE, {{"move", missed->ToString()}, {"reply", "0"}});
    m_movesKnownToAI = history.size();

    // The flag prevents a second request while the engine is still thinking, which would produce
    // two moves for one turn.
    if (!m_answerDue && _IsAIToMove()) {
        m_answerDue = true;
        // An empty "move" tells the engine nothing new and just asks for its move.
        _PostToAI(vynREQUEST_MOVE, {{"move", ""}});
    }
}

vynAIPlayer* vynPracticeTable::_GetAIPlayer() const
{
    for (vynPlayer* player : {GetRedPlayer(), GetBlackPlayer()}) {
        if (player != nullptr && player->GetType() == vynPLAYER_TYPE_AI)
            return dynamic_cast<vynAIPlayer*>(player);
    }
    return nullptr;
}

std::list<vynMove> vynPracticeTable::_GetHistory() const
{
    std::list<vynMove> history;
    GetReferee()->GetHistoryMoves(history);
    return history;
}

bool vynPracticeTable::_IsAIToMove() const
{
    const vynPlayer* aiPlayer = _GetAIPlayer();
    vynGameState state;
    GetReferee()->GetGameState(state);
    const vynPlayer* mover = state.nextColor == vynCOLOR_RED ? GetRedPlayer() : GetBlackPlayer();
    // The null check comes first, since an empty seat and a missing AI player would otherwise
    // compare equal.
    return aiPlayer != nullptr && mover == aiPlayer && !m_endedByUser &&
           !vynIsGameOver(state.gameStatus);
}

void vynPracticeTable::_PostToAI(vynRequestType type, vynRequest::Parameters parameters) const
{
    if (vynAIPlayer* aiPlayer = _GetAIPlayer())
        aiPlayer->OnRequest_FromTable(std::make_unique<vynRequest>(type, std::move(parameters)));
}

void vynPracticeTable::_EndGame(vynGameStatus status)
{
    // Set before the game is closed, so that an answer still on its way from the engine is ignored
    // by OnNewMove.
    m_endedByUser = true;

    // The buttons stay enabled after a checkmate, but cannot change who has won.
    vynGameState state;
    GetReferee()->GetGameState(state);
    OnGameOver_FromNetwork(vynIsGameOver(state.gameStatus) ? state.gameStatus : status, {});
}
