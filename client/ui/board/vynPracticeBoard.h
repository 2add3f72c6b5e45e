#pragma once

#include "ui/board/vynBoard.h"

class vynAISettings;
class vynPracticeTable;

/// The view of a practice table, with the engine's settings in place of the chat. While "Play with
/// yourself" is on, the user moves both sides and the table is not told; switching it off brings
/// the engine up to date.
class vynPracticeBoard : public vynBoard
{
public:
    using vynBoard::vynBoard;

    void OnPlayerJoin(const vynPlayerInfo& player, vynColor color) override;
    void OnBoardMove(const vynMove& move, vynGameStatus status) override;
    bool OnBoardAskMovePermission(const vynPieceInfo& piece) override;

protected:
    void CreateAndLayoutWallPanel() override;

private:
    void OnAISliderUpdate(wxScrollEvent& event);
    void OnPlayWithSelf(wxCommandEvent& event);

    /// Null for a table of any other kind.
    vynPracticeTable* _GetPracticeTable() const;

    vynAISettings* m_aiSettings = nullptr;

    wxDECLARE_EVENT_TABLE();
};
