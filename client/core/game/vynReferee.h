/*
 * Declares the referee with its board only forward-declared, so code that includes it does not
 * depend on the rules classes.
 */
#pragma once

#include "core/game/vynIReferee.h"

#include <memory>

namespace BoardInfoAPI {
class Board;
}

/// The referee: keeps one rules board and puts every question to it.
class vynReferee final : public vynIReferee
{
public:
    vynReferee();
    ~vynReferee() override;

    void ResetGame() override;
    bool ValidateMove(vynMove& move, vynGameStatus& status) override;
    void GetGameState(vynGameState& state) const override;
    void GetHistoryMoves(std::list<vynMove>& moves) const override;
    vynColor GetNextColor() const override;
    vynMove StringToMove(const wxString& text) const override;
    void GetAvailableNextMoves(std::vector<vynMove>& moves) const override;

private:
    // Never null, since the constructor calls ResetGame. A reset replaces the object, so do not
    // keep references into it.
    std::unique_ptr<BoardInfoAPI::Board> m_board;
};
