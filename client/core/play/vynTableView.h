#pragma once

#include "core/play/vynRecords.h"

#include <list>

/// What a table needs of the window that shows it. The view plays the moves that it is given on the
/// table's referee, and reports the user's actions through the table's _FromBoard operations.
class vynTableView
{
public:
    /// A player took a seat or, with vynCOLOR_NONE, watches.
    virtual void OnPlayerJoin(const vynPlayerInfo& player, vynColor color) = 0;
    virtual void OnPlayerLeave(const wxString& playerId) = 0;
    virtual void OnPlayerScore(const wxString& playerId, int score) = 0;

    /// A move made at the server or by the engine.
    virtual void OnNewMove(const wxString& moveText) = 0;
    /// Moves played earlier, oldest first. The view stops at the first that the referee refuses.
    virtual void OnPastMoves(const std::list<wxString>& moveTexts) = 0;

    virtual void OnGameOver(vynGameStatus status, const wxString& reason) = 0;
    virtual void OnGameReset() = 0;
    /// The table's game type or times changed.
    virtual void OnTableUpdate() = 0;

    /// With askUser the view may open a modal question, during which the table, its players and
    /// its site may be deleted.
    virtual void OnDrawRequest(const wxString& playerId, bool askUser) = 0;

    virtual void OnWallOutput(const wxString& message, const wxString& senderId, bool isPublic) = 0;
    virtual void OnSystemOutput(const wxString& message) = 0;

    /// The table has closed and makes no further call.
    virtual void CloseView() = 0;

protected:
    virtual ~vynTableView() = default;
};
