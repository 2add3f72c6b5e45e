// The seven kinds of piece, each with its move rule.
#pragma once

#include "core/game/vynTypes.h"

#include <vector>

namespace BoardInfoAPI {

class Board;

using PositionList = std::vector<vynPosition>;

/// A piece of a rules board, which owns it and moves it.
class Piece
{
public:
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    virtual ~Piece() = default;

    /// The kind's rule allows the move and no piece of the same side is in the way. Whether the
    /// move exposes the king is the board's question.
    virtual bool IsValidMove(const vynPosition& to) const;

    virtual bool DoesNextMoveExist() const;

    /// Appends the legal moves of this piece.
    virtual void GetAvailableNextMoves(std::vector<vynMove>& moves) const;

    /// The move rule of the kind.
    virtual bool CanMoveTo(const vynPosition& to) const = 0;

    /// Appends the points worth trying; some may lie off the board.
    virtual void GetPotentialNextPositions(PositionList& positions) const;

    const vynPieceInfo& GetInfo() const { return m_info; }
    vynPieceType GetType() const { return m_info.type; }
    vynColor GetColor() const { return m_info.color; }

    /// A captured piece keeps the point on which it was taken.
    const vynPosition& GetPosition() const { return m_info.position; }
    void SetPosition(const vynPosition& position) { m_info.position = position; }

    void SetBoard(Board* board) { m_board = board; }

protected:
    Piece(vynPieceType type, vynColor color, const vynPosition& position)
        : m_info{type, color, position}
    {}

    const Board& GetBoard() const { return *m_board; }

private:
    bool _IsLegalMove(const vynPosition& to) const;

    vynPieceInfo m_info;
    Board* m_board = nullptr;
};

class KingPiece : public Piece
{
public:
    KingPiece(vynColor color, const vynPosition& position) : Piece(vynPIECE_KING, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class AdvisorPiece : public Piece
{
public:
    AdvisorPiece(vynColor color, const vynPosition& position)
        : Piece(vynPIECE_ADVISOR, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class ElephantPiece : public Piece
{
public:
    ElephantPiece(vynColor color, const vynPosition& position)
        : Piece(vynPIECE_ELEPHANT, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class ChariotPiece : public Piece
{
public:
    ChariotPiece(vynColor color, const vynPosition& position)
        : Piece(vynPIECE_CHARIOT, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class HorsePiece : public Piece
{
public:
    HorsePiece(vynColor color, const vynPosition& position) : Piece(vynPIECE_HORSE, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class CannonPiece : public Piece
{
public:
    CannonPiece(vynColor color, const vynPosition& position)
        : Piece(vynPIECE_CANNON, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

class PawnPiece : public Piece
{
public:
    PawnPiece(vynColor color, const vynPosition& position) : Piece(vynPIECE_PAWN, color, position)
    {}
    bool CanMoveTo(const vynPosition& to) const override;
    void GetPotentialNextPositions(PositionList& positions) const override;
};

} // namespace BoardInfoAPI
