#pragma once

#include "core/game/Piece.h"
#include "core/game/vynTypes.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

namespace BoardInfoAPI {

/// One game under the rules of Xiangqi: its pieces, the side to move and the moves played. The
/// referee owns it. A side without a legal move loses, in check or not; there is no rule on
/// repetition, and draws and resignations are decided elsewhere.
///
/// Legality is tested by playing a move on this board and taking it back.
class Board
{
public:
    /// The start position.
    explicit Board(vynColor nextColor);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    virtual ~Board() = default;

    /// Plays and records the move if it is legal for the side to move, filling in its captured
    /// piece and the new status. A refused move changes nothing.
    bool ValidateMove(vynMove& move, vynGameStatus& status);

    /// Whether the move would be legal for its piece's side, whoever is to move.
    bool Simulation_IsValidMove(const vynMove& move);

    void GetGameState(vynGameState& state) const;

    /// Appends the legal moves of the side to move.
    void GetAvailableNextMoves(std::vector<vynMove>& moves) const;

    /// False for an empty point and for one off the board.
    bool GetPieceAtPosition(const vynPosition& position, vynPieceInfo& info) const;

    /// The move of the piece now on the text's starting point, legal or not; the default move when
    /// the text names no piece.
    vynMove StringToMove(const wxString& text) const;

    vynColor GetNextColor() const { return m_nextColor; }
    const std::list<vynMove>& GetHistory() const { return m_history; }

    /// Null for an empty point and for one off the board.
    const Piece* GetPieceAt(const vynPosition& position) const
    {
        return position.IsValid() ? m_grid[position.x][position.y] : nullptr;
    }

    /// For two different points on one row or column.
    int CountPiecesBetween(const vynPosition& from, const vynPosition& to) const;

private:
    using PieceList = std::list<std::unique_ptr<Piece>>;

    void _CreateNewGame();
    template <class Kind>
    void _AddRank(vynColor color, int distanceFromBackRank, std::initializer_list<int> columns);
    void _AddNewPiece(std::unique_ptr<Piece> piece);
    void _AddPiece(std::unique_ptr<Piece> piece);

    void _CapturePiece(Piece& piece);
    void _PutbackPiece(Piece& piece);
    void _SetPiece(Piece& piece);
    void _UnsetPiece(const Piece& piece);
    void _MovePieceTo(Piece& piece, const vynPosition& position);

    /// Returns the captured piece, if any.
    Piece* _RecordMove(const vynMove& move);
    void _UndoMove(const vynMove& move, Piece* captured);

    const Piece& _GetKing(vynColor color) const;
    bool _IsKingBeingChecked(vynColor color) const;
    bool _IsKingFaceKing() const;
    bool _DoesNextMoveExist() const;

    Piece*& _Cell(const vynPosition& position) { return m_grid[position.x][position.y]; }

    // Testing a capture moves the taken piece between these lists, so their order means nothing.
    PieceList m_activePieces;
    PieceList m_capturedPieces;
    std::array<std::array<Piece*, vynBOARD_ROWS>, vynBOARD_COLUMNS> m_grid{};
    const Piece* m_redKing = nullptr;
    const Piece* m_blackKing = nullptr;

    vynColor m_nextColor;
    vynGameStatus m_status = vynGAME_STATUS_READY;
    std::list<vynMove> m_history;
};

} // namespace BoardInfoAPI
