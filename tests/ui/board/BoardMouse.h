/*
 * Turns board positions and move texts into mouse events that are handed straight to the board,
 * without the real pointer. Presses, motions and releases all pass through _Send, which remembers
 * the last point, so Drop lets go wherever the previous event was.
 */
#pragma once

#include "ui/board/vynCoreBoard.h"

#include <string>

/// The user's mouse over a drawn board. Moves are given as move texts, such as "1747".
class BoardMouse
{
public:
    explicit BoardMouse(vynCoreBoard& board) : m_board(board) {}

    void Press(const wxPoint& point)
    {
        m_pressed = true;
        _Send(wxEVT_LEFT_DOWN, point);
    }
    void MoveTo(const wxPoint& point) { _Send(wxEVT_MOTION, point); }
    void Release(const wxPoint& point)
    {
        m_pressed = false;
        _Send(wxEVT_LEFT_UP, point);
    }

    wxPoint PointOf(int column, int row) const { return m_board.GetPointOf({column, row}); }

    void Click(int column, int row)
    {
        // The board sees the pointer arrive before the button goes down.
        MoveTo(PointOf(column, row));
        Press(PointOf(column, row));
        Release(PointOf(column, row));
    }

    /// Drags the piece to its target and keeps hold of it.
    void Carry(const std::string& move)
    {
        Press(_PointOf(move, 0));
        MoveTo(_PointOf(move, 2));
    }
    void Drop() { Release(m_point); }

    void Drag(const std::string& move)
    {
        Carry(move);
        Drop();
    }

private:
    wxPoint _PointOf(const std::string& move, int index) const
    {
        // Each coordinate is one digit: in "1747", index 0 gives column 1, row 7 and index 2 gives
        // column 4, row 7.
        return PointOf(move[index] - '0', move[index + 1] - '0');
    }

    void _Send(wxEventType type, wxPoint point)
    {
        m_point = point;
        wxMouseEvent event(type);
        event.SetPosition(point);
        // An event made by hand knows nothing of the button, and a motion counts as dragging only
        // with this set.
        event.SetLeftDown(m_pressed);
        m_board.ProcessWindowEvent(event);
    }

    vynCoreBoard& m_board;
    wxPoint m_point;
    bool m_pressed = false;
};
