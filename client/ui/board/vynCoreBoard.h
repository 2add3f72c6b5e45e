#pragma once

#include "core/game/vynIReferee.h"
#include "ui/board/vynCoreBackground.h"
#include "ui/board/vynGameReview.h"
#include "ui/board/vynPiece.h"

#include <wx/panel.h>

#include <list>
#include <memory>

/// The drawn board: a background and the pieces on it, which the user moves with the mouse and can
/// step back through. Every move, the user's or the table's, is played on the table's referee.
///
/// All drawing happens in the paint handler; everything else only invalidates what it changes.
/// A child window of its owner. Main thread only.
class vynCoreBoard : public wxPanel
{
public:
    /// Whoever allows the user's moves and hears of them: a table's board view.
    class BoardOwner
    {
    public:
        /// The user made a move and the referee accepted it.
        virtual void OnBoardMove(const vynMove& move, vynGameStatus status) = 0;
        virtual void OnBoardMsg(const wxString& message) = 0;
        /// Asked when the user picks a piece up, and again when it is put down.
        virtual bool OnBoardAskMovePermission(const vynPieceInfo& piece) = 0;

    protected:
        ~BoardOwner() = default;
    };

    vynCoreBoard() = default;

    /// An empty image name gives the background that is drawn in the two colours. There are no
    /// pieces until LoadPiecesAndStatus.
    vynCoreBoard(wxWindow* parent, std::shared_ptr<vynIReferee> referee, const wxString& boardImage,
                 const wxString& piecesPath, const wxColour& backgroundColor,
                 const wxColour& foregroundColor, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~vynCoreBoard() override;

    void SetBoardOwner(BoardOwner* owner) { m_owner = owner; }
    void SetMoveMode(vynMoveMode mode);

    // The game.

    /// Rebuilds the pieces from the referee's position.
    void LoadPiecesAndStatus();
    /// Forgets the game; the referee has been reset already.
    void ResetBoard();
    void SetGameOver(bool gameOver);

    /// Plays a move that came from the table. During a review it is shown when the review gets
    /// there. A caller that passes no refresh repaints the board itself.
    bool DoMove(vynMove& move, bool refresh = true);

    /// Puts back a piece that the user has picked up or selected.
    void CancelUserMove();

    // The review. The user cannot move until it is back at the end.

    bool DoGameReview_BEGIN();
    bool DoGameReview_PREV(bool refresh = true);
    bool DoGameReview_NEXT(bool refresh = true);
    bool DoGameReview_END();

    // The look. The setters show at the next Repaint.

    void SetBackgroundImage(const wxString& boardImage);
    void SetPiecesPath(const wxString& piecesPath);
    void SetBgColor(const wxColour& color) { m_background->OnBgColor(color); }
    void SetFgColor(const wxColour& color) { m_background->OnFgColor(color); }
    void Repaint() { Refresh(); }

    /// Turns the board by half a turn and returns whether Red is now at the top.
    bool ReverseView();
    bool IsViewReversed() const { return m_reversed; }

    // What is on screen.

    /// The pixel on which a piece at this board position is centred.
    wxPoint GetPointOf(const vynPosition& position) const;
    /// Null for an empty point.
    const vynPiece* GetPieceAt(const vynPosition& position) const;

    // The size.

    /// What the owner keeps of its client area for its other controls.
    void SetReservedSize(const wxSize& size) { m_reservedSize = size; }
    /// The size at which the whole board shows with no pieces overlapping.
    wxSize GetRequiredSize() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    enum class MouseState
    {
        Idle,
        Holding, ///< A piece is pressed (drag mode) or selected (click mode).
        Dragging
    };

    /// The move that the user is in the middle of.
    struct Gesture
    {
        MouseState state = MouseState::Idle;
        vynPiece* piece = nullptr;
        wxPoint pressPoint{};
        wxPoint grip{};       ///< The press point, from the piece's origin.
        wxPoint dragOrigin{}; ///< Where the dragged piece is drawn.
        vynPosition target{}; ///< Where the piece would land.
    };

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

    void _CreateBackground();
    void _FitBackground() const;

    void _DrawAllPieces(wxDC& dc) const;
    void _DrawGesture(wxDC& dc) const;
    void _DrawPieceWithDC(wxDC& dc, const vynPiece& piece, const wxPoint& origin) const;
    static void _DrawHighlight(wxDC& dc, const wxRect& rect);
    void _Invalidate(const wxRect& rect);
    void _InvalidateGesture();

    wxRect _GetRectAt(const vynPiece& piece, const vynPosition& position) const;
    wxRect _GetRect(const vynPiece& piece) const;
    /// The board position on which the piece would land, were its origin at this pixel.
    vynPosition _PointToPosition(const vynPiece& piece, const wxPoint& origin) const;

    vynPiece* _FindPiece(const wxPoint& point) const;
    vynPiece* _FindPieceAt(const vynPosition& position, bool includeInactive = false) const;
    void _FindAndCapturePieceAt(const vynPosition& position, bool refresh);
    bool _MovePieceTo(vynPiece& piece, const vynPosition& position, bool highlight, bool refresh);
    /// Takes the highlight from the piece that had it; a null piece leaves none highlighted.
    void _DrawAndHighlightPiece(vynPiece* piece, bool refresh);
    bool _RestoreCapturedPiece(const vynPosition& position, bool refresh);

    void _OnMouseEvent_DragNDrop(const wxMouseEvent& event);
    void _OnMouseEvent_ClickNClick(const wxMouseEvent& event);
    bool _CanPieceMoveNext(const vynPiece& piece) const;
    void _TryToPickUp(const wxPoint& point);
    void _Hold(vynPiece& piece, const wxPoint& point);
    void _BeginDrag();
    void _FollowPointer(const wxPoint& point);
    void _PutDown(const wxPoint& point);
    void _MovePieceToPoint(vynPiece& piece, const wxPoint& origin);

    void _Report(const wxString& message) const;

    wxString m_boardImage;
    std::unique_ptr<vynCoreBackground> m_background;
    wxString m_piecesPath;
    bool m_reversed = false;
    wxSize m_reservedSize;

    /// In drawing order. A captured piece moves to the front, so of those taken on one point the
    /// latest is found first.
    std::list<std::unique_ptr<vynPiece>> m_pieces;
    vynPiece* m_highlightedPiece = nullptr;

    std::shared_ptr<vynIReferee> m_referee;
    BoardOwner* m_owner = nullptr;
    vynGameReview m_review;
    bool m_gameOver = false;

    vynMoveMode m_moveMode = vynMOVE_MODE_DRAG_N_DROP;
    Gesture m_gesture;

    wxDECLARE_DYNAMIC_CLASS(vynCoreBoard);
    wxDECLARE_EVENT_TABLE();
};
