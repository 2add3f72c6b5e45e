#pragma once

#include "core/game/vynTypes.h"

#include <list>
#include <vector>

/// The rules of one game, as tables and board views see them. A table shares its referee with its
/// views. Main thread only.
class vynIReferee
{
public:
    virtual ~vynIReferee() = default;

    /// Starts a new game, Red to move.
    virtual void ResetGame() = 0;

    /// Plays and records the move if it is legal, filling in its captured piece and the new status.
    /// A refused move changes nothing.
    virtual bool ValidateMove(vynMove& move, vynGameStatus& status) = 0;

    virtual void GetGameState(vynGameState& state) const = 0;

    /// Replaces the list's content by the moves played, oldest first.
    virtual void GetHistoryMoves(std::list<vynMove>& moves) const = 0;

    virtual vynColor GetNextColor() const = 0;

    /// Takes the moving piece from the current position, so a text must be converted just before it
    /// is played. A text that names no piece gives a move of the invalid piece.
    virtual vynMove StringToMove(const wxString& text) const = 0;

    /// Appends the legal moves of the side to move.
    virtual void GetAvailableNextMoves(std::vector<vynMove>& moves) const = 0;
};
