/*
 * Passes each question about the game on to a rules board that is built anew for every game.
 */
#include "core/game/vynReferee.h"

#include "core/game/Board.h"

vynReferee::vynReferee()
{
    ResetGame();
}

// Defaulted here, where Board is a complete type, because unique_ptr cannot delete a class that is
// only forward-declared.
vynReferee::~vynReferee() = default;

void vynReferee::ResetGame()
{
    // The new board is built before the old one is destroyed.
    m_board = std::make_unique<BoardInfoAPI::Board>(vynCOLOR_RED);
}

bool vynReferee::ValidateMove(vynMove& move, vynGameStatus& status)
{
    return m_board->ValidateMove(move, status);
}

void vynReferee::GetGameState(vynGameState& state) const
{
    m_board->GetGameState(state);
}

void vynReferee::GetHistoryMoves(std::list<vynMove>& moves) const
{
    moves = m_board->GetHistory();
}

vynColor vynReferee::GetNextColor() const
{
    return m_board->GetNextColor();
}

vynMove vynReferee::StringToMove(const wxString& text) const
{
    return m_board->StringToMove(text);
}

void vynReferee::GetAvailableNextMoves(std::vector<vynMove>& moves) const
{
    m_board->GetAvailableNextMoves(moves);
}
