#include "core/game/Board.h"

#include <algorithm>

namespace BoardInfoAPI {
namespace {

constexpr std::size_t MOVE_TEXT_LENGTH = 4;

constexpr int BACK_RANK = 0;
constexpr int CANNON_RANK = 2;
constexpr int PAWN_RANK = 3;

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

/// Splicing keeps every iterator valid, so one side's pieces can be walked while their moves are
/// tried out on the other's.
template <class List>
void Transfer(const Piece& piece, List& from, List& to)
{
    const auto isPiece = [&piece](const auto& entry) { return entry.get() == &piece; };
    to.splice(to.end(), from, std::find_if(from.begin(), from.end(), isPiece));
}

} // namespace

Board::Board(vynColor nextColor) : m_nextColor(nextColor)
{
    _CreateNewGame();
}

bool Board::ValidateMove(vynMove& move, vynGameStatus& status)
{
    const Piece* mover = GetPieceAt(move.piece.position);
    if (move.piece.color != m_nextColor || mover == nullptr || mover->GetColor() != m_nextColor ||
        !Simulation_IsValidMove(move))
        return false;

    const Piece* captured = _RecordMove(move);
    move.capturedPiece = captured != nullptr ? captured->GetInfo() : vynPieceInfo{};
    m_history.push_back(move);

    m_nextColor = m_nextColor == vynCOLOR_RED ? vynCOLOR_BLACK : vynCOLOR_RED;
    if (_DoesNextMoveExist())
        m_status = vynGAME_STATUS_IN_PROGRESS;
    else
        m_status =
            m_nextColor == vynCOLOR_BLACK ? vynGAME_STATUS_RED_WIN : vynGAME_STATUS_BLACK_WIN;
    status = m_status;
    return true;
}

bool Board::Simulation_IsValidMove(const vynMove& move)
{
    const Piece* mover = GetPieceAt(move.piece.position);
    if (mover == nullptr || !move.newPosition.IsValid() || !mover->IsValidMove(move.newPosition))
        return false;

    Piece* captured = _RecordMove(move);
    const bool kingIsSafe = !_IsKingBeingChecked(mover->GetColor()) && !_IsKingFaceKing();
    _UndoMove(move, captured);
    return kingIsSafe;
}

void Board::GetGameState(vynGameState& state) const
{
    state.pieces.clear();
    for (const auto& piece : m_activePieces)
        state.pieces.push_back(piece->GetInfo());
    state.nextColor = m_nextColor;
    state.gameStatus = m_status;
}

void Board::GetAvailableNextMoves(std::vector<vynMove>& moves) const
{
    for (const auto& piece : m_activePieces) {
        if (piece->GetColor() == m_nextColor)
            piece->GetAvailableNextMoves(moves);
    }
}

bool Board::GetPieceAtPosition(const vynPosition& position, vynPieceInfo& info) const
{
    const Piece* piece = GetPieceAt(position);
    if (piece == nullptr)
        return false;
    info = piece->GetInfo();
    return true;
}

vynMove Board::StringToMove(const wxString& text) const
{
    if (text.length() != MOVE_TEXT_LENGTH)
        return {};

    const auto number = [&text](std::size_t index) { return text[index] - '0'; };
    vynMove move;
    if (GetPieceAtPosition({number(0), number(1)}, move.piece))
        move.newPosition = {number(2), number(3)};
    return move;
}

int Board::CountPiecesBetween(const vynPosition& from, const vynPosition& to) const
{
    const int dx = Sign(to.x - from.x);
    const int dy = Sign(to.y - from.y);
    int count = 0;
    for (vynPosition at(from.x + dx, from.y + dy); at != to; at = {at.x + dx, at.y + dy}) {
        if (GetPieceAt(at) != nullptr)
            ++count;
    }
    return count;
}

template <class Kind>
void Board::_AddRank(vynColor color, int distanceFromBackRank, std::initializer_list<int> columns)
{
    const int y =
        color == vynCOLOR_BLACK ? distanceFromBackRank : vynBOARD_ROWS - 1 - distanceFromBackRank;
    for (const int x : columns)
        _AddNewPiece(std::make_unique<Kind>(color, vynPosition(x, y)));
}

void Board::_CreateNewGame()
{
    for (const vynColor color : {vynCOLOR_BLACK, vynCOLOR_RED}) {
        _AddRank<KingPiece>(color, BACK_RANK, {4});
        _AddRank<AdvisorPiece>(color, BACK_RANK, {3, 5});
        _AddRank<ElephantPiece>(color, BACK_RANK, {2, 6});
        _AddRank<HorsePiece>(color, BACK_RANK, {1, 7});
        _AddRank<ChariotPiece>(color, BACK_RANK, {0, 8});
        _AddRank<CannonPiece>(color, CANNON_RANK, {1, 7});
        _AddRank<PawnPiece>(color, PAWN_RANK, {0, 2, 4, 6, 8});
    }
}

void Board::_AddNewPiece(std::unique_ptr<Piece> piece)
{
    if (piece->GetType() == vynPIECE_KING)
        (piece->GetColor() == vynCOLOR_RED ? m_redKing : m_blackKing) = piece.get();
    piece->SetBoard(this);
    _AddPiece(std::move(piece));
}

void Board::_AddPiece(std::unique_ptr<Piece> piece)
{
    _SetPiece(*piece);
    m_activePieces.push_back(std::move(piece));
}

void Board::_CapturePiece(Piece& piece)
{
    _UnsetPiece(piece);
    Transfer(piece, m_activePieces, m_capturedPieces);
}

void Board::_PutbackPiece(Piece& piece)
{
    Transfer(piece, m_capturedPieces, m_activePieces);
    _SetPiece(piece);
}

void Board::_SetPiece(Piece& piece)
{
    _Cell(piece.GetPosition()) = &piece;
}

void Board::_UnsetPiece(const Piece& piece)
{
    _Cell(piece.GetPosition()) = nullptr;
}

void Board::_MovePieceTo(Piece& piece, const vynPosition& position)
{
    _UnsetPiece(piece);
    piece.SetPosition(position);
    _SetPiece(piece);
}

Piece* Board::_RecordMove(const vynMove& move)
{
    Piece* captured = _Cell(move.newPosition);
    if (captured != nullptr)
        _CapturePiece(*captured);
    _MovePieceTo(*_Cell(move.piece.position), move.newPosition);
    return captured;
}

void Board::_UndoMove(const vynMove& move, Piece* captured)
{
    _MovePieceTo(*_Cell(move.newPosition), move.piece.position);
    if (captured != nullptr)
        _PutbackPiece(*captured);
}

const Piece& Board::_GetKing(vynColor color) const
{
    return color == vynCOLOR_RED ? *m_redKing : *m_blackKing;
}

bool Board::_IsKingBeingChecked(vynColor color) const
{
    const vynPosition king = _GetKing(color).GetPosition();
    return std::any_of(m_activePieces.begin(), m_activePieces.end(), [&](const auto& piece) {
        return piece->GetColor() != color && piece->IsValidMove(king);
    });
}

bool Board::_IsKingFaceKing() const
{
    const vynPosition& red = m_redKing->GetPosition();
    const vynPosition& black = m_blackKing->GetPosition();
    return red.x == black.x && CountPiecesBetween(black, red) == 0;
}

bool Board::_DoesNextMoveExist() const
{
    for (const auto& piece : m_activePieces) {
        if (piece->GetColor() == m_nextColor && piece->DoesNextMoveExist())
            return true;
    }
    return false;
}

} // namespace BoardInfoAPI
