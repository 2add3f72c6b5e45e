/*
 * Adapts the general board view to practice against an engine. Moves take one of two paths:
 * normally the base class handles permission and the move, but during self-play this class decides
 * by turn alone and records the move without the base class's handling. The slider and the check
 * box act on the practice table directly.
 */
#include "ui/board/vynPracticeBoard.h"

#include "core/play/vynPracticeTable.h"
#include "ui/board/vynAISettings.h"

namespace {

constexpr int INITIAL_LEVEL = 5;

} // namespace

wxBEGIN_EVENT_TABLE(vynPracticeBoard, vynBoard)
    EVT_SCROLL(vynPracticeBoard::OnAISliderUpdate)
    EVT_CHECKBOX(wxID_ANY, vynPracticeBoard::OnPlayWithSelf)
wxEND_EVENT_TABLE()

void vynPracticeBoard::CreateAndLayoutWallPanel()
{
    CreatePlayersAndWall();
    m_aiSettings = new vynAISettings(this, wxID_ANY, _("AI Settings"), INITIAL_LEVEL);
    LayoutWallPanel(m_aiSettings);
}

void vynPracticeBoard::OnPlayerJoin(const vynPlayerInfo& player, vynColor color)
{
    vynBoard::OnPlayerJoin(player, color);

    const vynPracticeTable* table = _GetPracticeTable();
    if (player.type == vynPLAYER_TYPE_AI && table != nullptr && m_aiSettings != nullptr)
        m_aiSettings->SetAIInfo(table->GetAIInfo());
}

bool vynPracticeBoard::OnBoardAskMovePermission(const vynPieceInfo& piece)
{
    if (!m_aiSettings->IsPlayWithSelf())
        return vynBoard::OnBoardAskMovePermission(piece);

    // The engine's answer would be for a position that is gone.
    const vynPracticeTable* table = _GetPracticeTable();
    // Either colour may move when it is its turn, whoever holds the seat. Without a practice table
    // there is no answer to wait for.
    return IsTurnOf(piece.color) && (table == nullptr || !table->IsAIAnswerDue());
}

void vynPracticeBoard::OnBoardMove(const vynMove& move, vynGameStatus status)
{
    if (m_aiSettings->IsPlayWithSelf())
        OnValidMove(move, /*isPast=*/false);
    else
        vynBoard::OnBoardMove(move, status);
}

void vynPracticeBoard::OnAISliderUpdate(wxScrollEvent& event)
{
    if (vynPracticeTable* table = _GetPracticeTable())
        table->OnAILevelUpdate(event.GetPosition());
}

void vynPracticeBoard::OnPlayWithSelf(wxCommandEvent& /*event*/)
{
    vynPracticeTable* table = _GetPracticeTable();
    // The check box has already changed when its event arrives, so "not on" means that it was just
    // switched off.
    if (table != nullptr && !m_aiSettings->IsPlayWithSelf())
        table->CatchUpAI();
}

vynPracticeTable* vynPracticeBoard::_GetPracticeTable() const
{
    // The cast also gives null when there is no table at all, so one test covers both cases for
    // the callers.
    return dynamic_cast<vynPracticeTable*>(GetTable());
}
