/*
 * Turns mouse gestures and the table's moves into moves of pieces on screen. A user's move goes
 * from _TryToPickUp through _Hold to _PutDown, and _MovePieceToPoint then puts it to the referee;
 * a table's move enters at DoMove. Both end in _MovePieceTo and in m_review, from which the review
 * steps undo and redo them. The gesture and the highlight point at pieces that m_pieces owns, so
 * they must be cleared before that list is. Positions are kept unturned, and the reversed view
 * counts only where they are converted to or from pixels.
 */
#include "ui/board/vynCoreBoard.h"

#include "ui/board/vynCustomBackground.h"
#include "ui/board/vynImageBackground.h"
#include "ui/vynImages.h"

#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// How far the pointer may stray before a press becomes a drag.
constexpr int DRAG_TOLERANCE = 2;

/// A drawn background ignores an area that is too small, and would stay as large as it last was.
wxSize AtLeastMinimum(wxSize size)
{
    size.IncTo({vynCustomBackground::MIN_WIDTH, vynCustomBackground::MIN_HEIGHT});
    return size;
}

bool IsBeyondTolerance(const wxPoint& distance)
{
    // Each axis is tested by itself: a stray of (2, 2) is still a press, while (3, 0) is a drag.
    return std::abs(distance.x) > DRAG_TOLERANCE || std::abs(distance.y) > DRAG_TOLERANCE;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynCoreBoard, wxPanel);

wxBEGIN_EVENT_TABLE(vynCoreBoard, wxPanel)
    EVT_PAINT(vynCoreBoard::OnPaint)
    EVT_SIZE(vynCoreBoard::OnSize)
    EVT_MOUSE_EVENTS(vynCoreBoard::OnMouseEvent)
    EVT_MOUSE_CAPTURE_LOST(vynCoreBoard::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

vynCoreBoard::vynCoreBoard(wxWindow* parent, std::shared_ptr<vynIReferee> referee,
                           const wxString& boardImage, const wxString& piecesPath,
                           const wxColour& backgroundColor, const wxColour& foregroundColor,
                           const wxPoint& position, const wxSize& size)
    : wxPanel(parent, wxID_ANY, position, size, wxFULL_REPAINT_ON_RESIZE),
      m_boardImage(boardImage),
      m_piecesPath(piecesPath),
      m_referee(std::move(referee))
{
    // wxAutoBufferedPaintDC needs this style, which also keeps the system from erasing the window
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The background must exist before the colours are set, since the setters pass them straight
    // on to it.
    _CreateBackground();
    SetBgColor(backgroundColor);
    SetFgColor(foregroundColor);
}

vynCoreBoard::~vynCoreBoard()
{
    // wxWidgets expects a window to give up the mouse before it is destroyed, and a drag may still
    // be under way.
    if (HasCapture())
        ReleaseMouse();
}

void vynCoreBoard::SetMoveMode(vynMoveMode mode)
{
    // A piece held in one mode is pressed and in the other selected, so a gesture cannot carry
    // over to the other mode's handler.
    if (mode != m_moveMode)
        CancelUserMove();
    m_moveMode = mode;
}

// The game

void vynCoreBoard::LoadPiecesAndStatus()
{
    // CancelUserMove still reads the held piece, so it has to run before the pieces are destroyed.
    // The highlight would dangle in the same way.
    CancelUserMove();
    m_highlightedPiece = nullptr;
    m_pieces.clear();

    vynGameState state;
    m_referee->GetGameState(state);
    for (const vynPieceInfo& info : state.pieces)
        m_pieces.push_back(std::make_unique<vynPiece>(info, m_piecesPath));

    if (vynIsGameOver(state.gameStatus))
        SetGameOver(true);
}

void vynCoreBoard::ResetBoard()
{
    m_review = {};
    // The flag is cleared before loading, which may set it again for a position that is already
    // over. The Refresh in here only schedules a paint, so it covers the pieces loaded next as
    // well.
    SetGameOver(false);
    LoadPiecesAndStatus();
}

void vynCoreBoard::SetGameOver(bool gameOver)
{
    CancelUserMove();
    m_gameOver = gameOver;
    // The background keeps its own copy of the flag for DrawGameOverText; _CreateBackground hands
    // it to a new one.
    m_background->SetGameOver(gameOver);
    Refresh();
}

bool vynCoreBoard::DoMove(vynMove& move, bool refresh)
{
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    if (!m_referee->ValidateMove(move, status)) {
        _Report(wxString::Format("%s: Move is not valid.", __func__));
        return false;
    }

    // The move may capture the very piece that the user holds, so the gesture ends before the
    // board changes. A move that the referee refuses leaves the gesture alone.
    CancelUserMove();
    if (vynIsGameOver(status))
        SetGameOver(true);
    // Recording comes before the live test, so a move that arrives during a review is kept for
    // DoGameReview_NEXT and counts as a success although no piece moves yet.
    m_review.Record(move);
    if (!m_review.IsLive())
        return true;

    // The move carries only a description of the piece, so this board's own one is looked up by
    // the point that it leaves.
    vynPiece* piece = _FindPieceAt(move.piece.position);
    if (piece == nullptr)
        return false;
    if (!_MovePieceTo(*piece, move.newPosition, /*highlight=*/true, refresh)) {
        _Report(wxString::Format("%s: Piece could not be moved.", __func__));
        return false;
    }
    return true;
}

void vynCoreBoard::_Report(const wxString& message) const
{
    if (m_owner != nullptr)
        m_owner->OnBoardMsg(message);
}

// The review

bool vynCoreBoard::DoGameReview_BEGIN()
{
    // The steps do all the work and mark nothing for repainting; the single Refresh afterwards
    // shows the result. The loop also ends at a step that fails, and the answer is true either
    // way.
    while (DoGameReview_PREV(/*refresh=*/false)) {
    }
    Refresh();
    return true;
}

bool vynCoreBoard::DoGameReview_END()
{
    while (DoGameReview_NEXT(/*refresh=*/false)) {
    }
    Refresh();
    return true;
}

bool vynCoreBoard::DoGameReview_PREV(bool refresh)
{
    const vynMove* move = m_review.GetLastShown();
    if (move == nullptr)
        return false;

    CancelUserMove();
    // The mover goes back first, which empties the point on which the captured piece is then made
    // active again.
    vynPiece* piece = _FindPieceAt(move->newPosition);
    if (piece == nullptr ||
        !_MovePieceTo(*piece, move->piece.position, /*highlight=*/false, refresh))
        return false;
    if (move->capturedPiece.type != vynPIECE_INVALID &&
        !_RestoreCapturedPiece(move->capturedPiece.position, refresh))
        return false;

    // The review steps back only when the pieces are in place. GetLastShown then gives the move
    // before, whose piece takes over the highlight.
    m_review.StepBack();
    const vynMove* earlier = m_review.GetLastShown();
    _DrawAndHighlightPiece(earlier != nullptr ? _FindPieceAt(earlier->newPosition) : nullptr,
                           refresh);
    // Arriving at the start is a success without a highlight. With two moves shown, three calls
    // return true, true and false, and the last ends the loop in DoGameReview_BEGIN.
    return earlier == nullptr || m_highlightedPiece != nullptr;
}

bool vynCoreBoard::DoGameReview_NEXT(bool refresh)
{
    const vynMove* move = m_review.GetFirstHidden();
    if (move == nullptr)
        return false;

    m_review.StepForward();
    // A capture needs no step of its own here, because _MovePieceTo takes whatever stands on the
    // destination.
    vynPiece* piece = _FindPieceAt(move->piece.position);
    return piece != nullptr && _MovePieceTo(*piece, move->newPosition, /*highlight=*/true, refresh);
}

// The look and the size

void vynCoreBoard::SetBackgroundImage(const wxString& boardImage)
{
    if (boardImage == m_boardImage)
        return;
    m_boardImage = boardImage;
    _CreateBackground();
}

void vynCoreBoard::_CreateBackground()
{
    if (m_boardImage.empty())
        m_background = std::make_unique<vynCustomBackground>();
    else
        m_background = std::make_unique<vynImageBackground>(m_boardImage);

    // A new background starts unturned, so a single turn brings it in line with the board.
    if (m_reversed)
        m_background->OnReverseView();
    m_background->SetGameOver(m_gameOver);
    _FitBackground();
}

void vynCoreBoard::SetPiecesPath(const wxString& piecesPath)
{
    // The path is also kept for the pieces that LoadPiecesAndStatus builds later.
    m_piecesPath = piecesPath;
    for (const auto& piece : m_pieces)
        piece->LoadBitmap(piecesPath);
}

bool vynCoreBoard::ReverseView()
{
    // The background has a flag of its own. The two must change together, or its labels would no
    // longer match the pieces.
    m_reversed = !m_reversed;
    m_background->OnReverseView();
    Refresh();
    return m_reversed;
}

wxSize vynCoreBoard::GetRequiredSize() const
{
    // Captured pieces count too, so the answer does not shrink during a game. Without pieces the
    // background is asked about a size of 0.
    int pieceSize = 0;
    for (const auto& piece : m_pieces)
        pieceSize = std::max({pieceSize, piece->GetSize().x, piece->GetSize().y});
    return m_background->GetRequiredSize(pieceSize);
}

wxSize vynCoreBoard::DoGetBestSize() const
{
    // The space on offer is the parent's, not this window's: a client area of 1000 by 900 with 200
    // by 0 reserved offers 800 by 900, unless the minimum is larger.
    const wxSize best =
        m_background->GetBestSize(AtLeastMinimum(GetParent()->GetClientSize() - m_reservedSize));

    // Asking has resized the background, and no size event follows if this window stays as it is.
    _FitBackground();
    return best;
}

void vynCoreBoard::OnSize(wxSizeEvent& /*event*/)
{
    _FitBackground();
}

void vynCoreBoard::_FitBackground() const
{
    m_background->OnResize(AtLeastMinimum(GetClientSize()));
}

// Painting

void vynCoreBoard::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    // Each layer covers the one before: a dragged piece passes over all the others, and the
    // closing text lies on top of everything.
    m_background->OnPaint(dc);
    _DrawAllPieces(dc);
    _DrawGesture(dc);
    m_background->DrawGameOverText(dc);
}

void vynCoreBoard::_DrawAllPieces(wxDC& dc) const
{
    for (const auto& piece : m_pieces) {
        // The piece being dragged is active but not shown; _DrawGesture draws it at the pointer
        // instead.
        if (!piece->IsActive() || !piece->IsShown())
            continue;
        const wxRect rect = _GetRect(*piece);
        _DrawPieceWithDC(dc, *piece, rect.GetTopLeft());
        if (piece->IsHighlighted() && !rect.IsEmpty())
            _DrawHighlight(dc, rect);
    }
}

void vynCoreBoard::_DrawGesture(wxDC& dc) const
{
    const vynPiece* piece = m_gesture.piece;
    if (piece == nullptr)
        return;

    // The landing point is framed in both modes. A selected piece is framed as well, but one that
    // is merely pressed in drag mode looks no different until it moves.
    if (m_gesture.target.IsValid())
        _DrawHighlight(dc, _GetRectAt(*piece, m_gesture.target));
    if (m_gesture.state == MouseState::Dragging)
        _DrawPieceWithDC(dc, *piece, m_gesture.dragOrigin);
    else if (m_moveMode != vynMOVE_MODE_DRAG_N_DROP)
        _DrawHighlight(dc, _GetRect(*piece));
}

void vynCoreBoard::_DrawPieceWithDC(wxDC& dc, const vynPiece& piece, const wxPoint& origin) const
{
    // A piece outside the area being repainted is skipped, so a small invalidated rectangle costs
    // little drawing.
    if (piece.GetBitmap().IsOk() && IsExposed(wxRect(origin, piece.GetSize())))
        vynUtil::DrawBitmapOnDC(dc, piece.GetBitmap(), origin.x, origin.y);
}

void vynCoreBoard::_DrawHighlight(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(*wxCYAN_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

void vynCoreBoard::_Invalidate(const wxRect& rect)
{
    // On a scaled display a highlight's line may spill over its rectangle.
    RefreshRect(wxRect(rect).Inflate(1), /*eraseBackground=*/false);
}

// The pieces

wxPoint vynCoreBoard::GetPointOf(const vynPosition& position) const
{
    const vynPosition shown = m_reversed ? vynGridGeometry::Turn(position) : position;
    return m_background->GetGrid().GetPoint(shown.x, shown.y);
}

const vynPiece* vynCoreBoard::GetPieceAt(const vynPosition& position) const
{
    return _FindPieceAt(position);
}

wxRect vynCoreBoard::_GetRectAt(const vynPiece& piece, const vynPosition& position) const
{
    // Halves are whole pixels: a piece of 57 by 57 starts 28 pixels left of and above its point.
    // _PointToPosition adds the same half back.
    return {GetPointOf(position) - piece.GetSize() / 2, piece.GetSize()};
}

wxRect vynCoreBoard::_GetRect(const vynPiece& piece) const
{
    return _GetRectAt(piece, piece.GetPosition());
}

vynPosition vynCoreBoard::_PointToPosition(const vynPiece& piece, const wxPoint& origin) const
{
    // The centre of the piece chooses the point, not the pointer, which may hold it near an edge.
    const vynPosition shown = m_background->GetGrid().FindPosition(origin + piece.GetSize() / 2);
    // Turn serves both directions, since half a turn undoes itself.
    return m_reversed ? vynGridGeometry::Turn(shown) : shown;
}

vynPiece* vynCoreBoard::_FindPiece(const wxPoint& point) const
{
    for (const auto& piece : m_pieces) {
        // The whole rectangle counts as the piece, whatever its bitmap shows there. Where two
        // overlap, the first in the list wins.
        if (piece->IsActive() && _GetRect(*piece).Contains(point))
            return piece.get();
    }
    return nullptr;
}

vynPiece* vynCoreBoard::_FindPieceAt(const vynPosition& position, bool includeInactive) const
{
    for (const auto& piece : m_pieces) {
        // A captured piece keeps the position on which it was taken, so without the active test it
        // would still be found there.
        if ((includeInactive || piece->IsActive()) && piece->GetPosition() == position)
            return piece.get();
    }
    return nullptr;
}

void vynCoreBoard::_FindAndCapturePieceAt(const vynPosition& position, bool refresh)
{
    const auto captured = std::find_if(m_pieces.begin(), m_pieces.end(), [&](const auto& piece) {
        return piece->IsActive() && piece->GetPosition() == position;
    });
    if (captured == m_pieces.end())
        return;

    (*captured)->SetActive(false);
    if (refresh)
        _Invalidate(_GetRect(**captured));
    // Splicing moves the list node only, so pointers to the piece stay valid. If B takes A on a
    // point and C then takes B there, the list starts B, A: undoing C's move finds B, and once B
    // has gone back, the next step finds A.
    m_pieces.splice(m_pieces.begin(), m_pieces, captured);
}

bool vynCoreBoard::_RestoreCapturedPiece(const vynPosition& position, bool refresh)
{
    vynPiece* piece = _FindPieceAt(position, /*includeInactive=*/true);
    // An active piece here means that the point is still occupied, and nothing is restored.
    if (piece == nullptr || piece->IsActive())
        return false;

    piece->SetActive(true);
    if (refresh)
        _Invalidate(_GetRect(*piece));
    return true;
}

bool vynCoreBoard::_MovePieceTo(vynPiece& piece, const vynPosition& position, bool highlight,
                                bool refresh)
{
    if (!position.IsValid())
        return false;

    // The capture has to precede SetPosition. Afterwards two active pieces would stand on the
    // point, and the search could take the mover itself.
    _FindAndCapturePieceAt(position, refresh);
    // Both rectangles are invalidated before the position changes, while _GetRect still gives the
    // place being left.
    if (refresh) {
        _Invalidate(_GetRect(piece));
        _Invalidate(_GetRectAt(piece, position));
    }
    piece.SetPosition(position);
    if (highlight)
        _DrawAndHighlightPiece(&piece, refresh);
    return true;
}

void vynCoreBoard::_DrawAndHighlightPiece(vynPiece* piece, bool refresh)
{
    // When the highlighted piece moves again, both entries are the same piece, and the comparison
    // keeps it highlighted.
    for (vynPiece* changed : {m_highlightedPiece, piece}) {
        if (changed == nullptr)
            continue;
        changed->SetHighlighted(changed == piece);
        if (refresh)
            _Invalidate(_GetRect(*changed));
    }
    m_highlightedPiece = piece;
}

// The mouse

void vynCoreBoard::OnMouseEvent(wxMouseEvent& event)
{
    if (m_moveMode == vynMOVE_MODE_DRAG_N_DROP)
        _OnMouseEvent_DragNDrop(event);
    else
        _OnMouseEvent_ClickNClick(event);
}

void vynCoreBoard::OnMouseCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    wxLogWarning("**** Receive MOUSE_CAPTURE_LOST event ****");
    // The capture is already gone here, which is why CancelUserMove checks HasCapture before
    // releasing the mouse.
    CancelUserMove();
}

void vynCoreBoard::_OnMouseEvent_DragNDrop(const wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (event.LeftDown()) {
        _TryToPickUp(point);
    } else if (event.Dragging()) {
        // These are two separate tests, so the motion that starts a drag also brings the piece to
        // the pointer.
        if (m_gesture.state == MouseState::Holding &&
            IsBeyondTolerance(point - m_gesture.pressPoint))
            _BeginDrag();
        if (m_gesture.state == MouseState::Dragging)
            _FollowPointer(point);
    } else if (event.LeftUp()) {
        // On a busy machine the toolkit may report none of a quick drag's motion.
        const bool wasFlicked = m_gesture.state == MouseState::Holding &&
                                IsBeyondTolerance(point - m_gesture.pressPoint);
        // _PutDown needs a held piece, which both conditions imply. A release with nothing held
        // goes to CancelUserMove, which returns at once.
        if (m_gesture.state == MouseState::Dragging || wasFlicked)
            _PutDown(point);
        else
            CancelUserMove();
    }
}

void vynCoreBoard::_OnMouseEvent_ClickNClick(const wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (m_gesture.state == MouseState::Idle) {
        if (event.LeftDown())
            _TryToPickUp(point);
    } else if (event.LeftDown()) {
        // A click on a piece of the same colour, even the selected one, selects it afresh; any
        // other click names a destination. Permission is not asked here, since _PutDown asks
        // before the move.
        vynPiece* clicked = _FindPiece(point);
        if (clicked != nullptr && clicked->GetColor() == m_gesture.piece->GetColor())
            _Hold(*clicked, point);
        else
            _PutDown(point);
    } else if (event.Moving()) {
        _FollowPointer(point);
    }
}

bool vynCoreBoard::_CanPieceMoveNext(const vynPiece& piece) const
{
    // The owner stands first in the condition, so it is asked even when the game is over or under
    // review. Without an owner, only the board's own state decides.
    return (m_owner == nullptr || m_owner->OnBoardAskMovePermission(piece.GetInfo())) &&
           !m_gameOver && m_review.IsLive();
}

void vynCoreBoard::_TryToPickUp(const wxPoint& point)
{
    vynPiece* piece = _FindPiece(point);
    if (piece != nullptr && _CanPieceMoveNext(*piece))
        _Hold(*piece, point);
}

void vynCoreBoard::_Hold(vynPiece& piece, const wxPoint& point)
{
    // An earlier selection must be invalidated while m_gesture still describes it.
    CancelUserMove();
    const wxRect rect = _GetRect(piece);
    m_gesture = {.state = MouseState::Holding,
                 .piece = &piece,
                 .pressPoint = point,
                 .grip = point - rect.GetTopLeft(),
                 .dragOrigin = rect.GetTopLeft()};
    _Invalidate(rect);
}

void vynCoreBoard::_BeginDrag()
{
    m_gesture.state = MouseState::Dragging;
    // Hiding the piece keeps it from being drawn at its old point too. The capture below lets a
    // release outside the window still arrive; CancelUserMove undoes all of this.
    m_gesture.piece->SetShown(false);
    _Invalidate(_GetRect(*m_gesture.piece));
    SetCursor(wxCursor(wxCURSOR_HAND));
    CaptureMouse();
}

void vynCoreBoard::_FollowPointer(const wxPoint& point)
{
    // The grip keeps the pointer on the same spot of the piece: pressed at (110, 95) with its
    // origin at (100, 80), the grip is (10, 15), and a pointer at (210, 195) puts the origin at
    // (200, 180).
    const wxPoint origin = point - m_gesture.grip;
    const vynPosition target = _PointToPosition(*m_gesture.piece, origin);
    // A selected piece stays where it is, so only a new target changes the picture; a dragged one
    // follows every motion.
    if (m_gesture.state != MouseState::Dragging && target == m_gesture.target)
        return;

    // The first call covers the old place and the second the new one, so the fields must change
    // between them.
    _InvalidateGesture();
    m_gesture.dragOrigin = origin;
    m_gesture.target = target;
    _InvalidateGesture();
}

void vynCoreBoard::_InvalidateGesture()
{
    const vynPiece& piece = *m_gesture.piece;
    if (m_gesture.target.IsValid())
        _Invalidate(_GetRectAt(piece, m_gesture.target));
    if (m_gesture.state == MouseState::Dragging)
        _Invalidate(wxRect(m_gesture.dragOrigin, piece.GetSize()));
}

void vynCoreBoard::CancelUserMove()
{
    if (m_gesture.state == MouseState::Idle)
        return;

    if (m_gesture.state == MouseState::Dragging) {
        SetCursor(wxNullCursor);
        if (HasCapture())
            ReleaseMouse();
    }
    // This relies on the gesture's state and target, so m_gesture is reset last; otherwise the old
    // frame would stay on screen.
    _InvalidateGesture();
    _Invalidate(_GetRect(*m_gesture.piece));
    m_gesture.piece->SetShown(true);
    m_gesture = {};
}

void vynCoreBoard::_PutDown(const wxPoint& point)
{
    // The piece and the origin are taken out first, because CancelUserMove empties m_gesture.
    vynPiece& piece = *m_gesture.piece;
    const wxPoint origin = point - m_gesture.grip;
    CancelUserMove();

    // Much may have happened at the table since the piece was picked up.
    if (_CanPieceMoveNext(piece))
        _MovePieceToPoint(piece, origin);
}

void vynCoreBoard::_MovePieceToPoint(vynPiece& piece, const wxPoint& origin)
{
    // The move is filled in before the piece goes anywhere, so it names the point being left, to
    // which DoGameReview_PREV returns the piece.
    vynMove move{.piece = piece.GetInfo(), .newPosition = _PointToPosition(piece, origin)};
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    if (!m_referee->ValidateMove(move, status)) {
        _Report(_("Move is not valid."));
        return;
    }

    if (vynIsGameOver(status))
        SetGameOver(true);
    _MovePieceTo(piece, move.newPosition, /*highlight=*/true, /*refresh=*/true);
    m_review.Record(move);
    // The owner hears of the move last, when the pieces and the review already include it.
    if (m_owner != nullptr)
        m_owner->OnBoardMove(move, status);
}
