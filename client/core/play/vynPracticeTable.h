#pragma once

#include "core/play/vynTable.h"

class vynAIPlayer;

/// The table of a practice game. The user's moves go to the AI player, and resigning or offering a
/// draw ends the game at once. The table also tracks how much of the game the engine has seen,
/// since it is told nothing while the user plays both sides.
class vynPracticeTable : public vynTable
{
public:
    using vynTable::vynTable;

    void OnMove_FromBoard(const vynMove& move, vynGameStatus status,
                          const vynTimeInfo& moverTime) override;
    void OnResignCommand_FromBoard() override;
    void OnDrawCommand_FromBoard() override;
    void OnNewMove(const wxString& moveText) override;

    void OnAILevelUpdate(int level);

    /// The engine's credit text; only before its thread starts.
    wxString GetAIInfo() const;

    /// The engine's thread has started, in the position that is on the board. If it is the engine's
    /// turn, it moves.
    void OnAIReady();

    /// The user has stopped playing both sides. The engine is told the moves that it missed and, if
    /// it is its turn in a running game, moves.
    void CatchUpAI();

    /// The engine has been asked for a move and has not answered yet.
    bool IsAIAnswerDue() const { return m_answerDue; }

private:
    vynAIPlayer* _GetAIPlayer() const;
    std::list<vynMove> _GetHistory() const;
    bool _IsAIToMove() const;
    void _PostToAI(vynRequestType type, vynRequest::Parameters parameters) const;
    void _EndGame(vynGameStatus status);

    std::size_t m_movesKnownToAI = 0;
    bool m_answerDue = false;
    bool m_endedByUser = false; ///< The referee knows nothing of resignations and draws.

    wxDECLARE_DYNAMIC_CLASS(vynPracticeTable);
};
