#pragma once

#include "Move.h"
#include "Piece.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kobal {

class Board;

enum class BoardChange
{
    MoveMade = 1,
    MoveUnmade = 2,
    PositionSet = 3
};

/// Hears of every change of the boards that it has been added to.
class BoardObserver
{
public:
    virtual ~BoardObserver() = default;
    virtual void boardChanged(const Board& /*board*/, BoardChange /*change*/) {}
};

/// Two independent hashes of a position: one finds its table slot, the other confirms it.
struct PositionKeys
{
    /// Set in both keys when Red is to move.
    static constexpr std::uint32_t RED_TO_MOVE = 0x80000000;

    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;

    bool operator==(const PositionKeys&) const = default;
};

/// A position and the moves that led to it, kept up to date move by move. It plays whatever it is
/// given: the rules are the Lawyer's. The adapter owns it; one thread at a time uses it.
///
/// All boards share one table of random keys, so keys taken before a board is constructed from a
/// text cannot be compared with keys taken after.
class Board
{
public:
    static constexpr std::string_view defaultPosition =
        "rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR r";

    /// The start position.
    Board();

    /// Draws new keys. When the text is rejected the board is empty: see hasPosition.
    explicit Board(std::string_view position);

    /// Reads ten rows, a blank and the side to move: "w" or "r" for Red, "b" for Black.
    /// False, with nothing changed, when the text is malformed.
    bool setPosition(std::string_view position);
    std::string getPosition() const;
    bool hasPosition() const { return !m_positionText.empty(); }
    void resetBoard() { setPosition(defaultPosition); }

    /// Fills in the move's captured piece.
    void makeMove(Move& move);
    /// Needs a move to take back. A restored piece goes to the end of its list.
    void unmakeMove();
    void makeNullMove();
    void unmakeNullMove() { unmakeMove(); }

    PieceCode codeAt(int square) const { return m_squares[square]; }
    bool isEmpty(int square) const { return codeAt(square) == NO_PIECE; }
    piece pieceAt(int square) const { return kindOf(codeAt(square)); }
    /// An empty square reads as Black.
    color colorAt(int square) const { return colorOf(codeAt(square)); }
    bool holds(int square, color side) const { return !isEmpty(square) && colorAt(square) == side; }

    color sideToMove() const { return m_sideToMove; }
    int king(color side) const { return m_kings[indexOf(side)]; }

    /// The squares of a side's pieces of one kind; the list follows the moves played.
    const std::vector<int>& pieces(color side, piece kind) const
    {
        return m_pieces[codeOf(side, kind)];
    }

    const PositionKeys& keys() const { return m_keys; }
    std::uint32_t primaryHash() const { return m_keys.primary; }
    std::uint32_t secondaryHash() const { return m_keys.secondary; }

    /// The moves played since the position was set, oldest first.
    const MoveList& history() const { return m_history; }

    /// The observer must outlive the board's last change.
    void addObserver(BoardObserver& observer) { m_observers.push_back(&observer); }
    void notifyObservers(BoardChange change) const;

private:
    static void generateValues();

    void alterHashes(int square);
    void addPiece(int square, PieceCode code);
    void removePiece(int square);
    void movePiece(int from, int to);
    void switchSides();

    static std::array<std::array<PositionKeys, PIECE_CODES>, SQUARES> hashValues;
    static bool hashValuesFilled;

    std::array<PieceCode, SQUARES> m_squares{};
    color m_sideToMove = color::Black;
    std::vector<BoardObserver*> m_observers;
    MoveList m_history;
    std::string m_positionText;
    std::array<int, SIDES> m_kings{};
    std::array<std::vector<int>, PIECE_CODES> m_pieces;
    PositionKeys m_keys;
};

/// A diagram for a console.
std::ostream& operator<<(std::ostream& out, const Board& board);

} // namespace kobal
