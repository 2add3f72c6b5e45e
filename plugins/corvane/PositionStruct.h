#pragma once

#include "corvane/MoveList.h"
#include "corvane/Zobrist.h"

#include <bit>

namespace Corvane {

/// One ply of the game or of the line being searched.
struct MoveStruct
{
    Move move = NO_MOVE; ///< NO_MOVE for a null move and for the set-up.
    Piece captured = EMPTY;
    bool givesCheck = false;
    std::uint32_t keyBefore = 0;
};

/// The bits of a repetition status, which is 0 when there is no repetition.
inline constexpr int REPEATED = 1;
inline constexpr int OWN_PERPETUAL_CHECK = 2;
inline constexpr int OPPONENTS_PERPETUAL_CHECK = 4;

enum class MoveSet
{
    All,
    CapturesOnly
};

/// The board, its running sums and keys, and the moves that led to it. The engine owns the one of
/// its game; a search changes it and leaves it as it found it. InitZobrist must run before set-up.
class PositionStruct
{
public:
    void Startup(const StartingArray& pieces = cucpcStartup, Side toMove = RED);

    /// Sets up the target as this position with left and right exchanged and without its past.
    void Mirror(PositionStruct& target) const;

    Piece At(Square square) const { return m_squares[square]; }
    Side SideToMove() const { return m_side; }
    const ZobristStruct& Key() const { return m_key; }

    /// Plies from the root of the search.
    int Distance() const { return m_distance; }

    /// Makes this position the root of a search, and forgets the oldest moves of a long game when
    /// they would leave it too little room.
    void BecomeRoot();

    /// The move must be pseudo-legal. False, and nothing is played, when it exposes the king.
    bool MakeMove(Move move);
    void UndoMakeMove();
    void NullMove();
    void UndoNullMove();

    /// These include moves that expose the king. The list is emptied first.
    int GenerateMoves(MoveList& moves, MoveSet set = MoveSet::All) const;

    /// Whether GenerateMoves would give this move, which may be any 16 bits.
    bool LegalMove(Move move) const;

    /// Whether the king of the side to move is attacked: worked out, and as noted by the last move.
    bool Checked() const;
    bool InCheck() const { return m_moveList[m_moveCount - 1].givesCheck; }

    /// Whether the side to move has no legal move.
    bool IsMate();

    /// Looks for `count` earlier occurrences of this position since the last capture.
    int RepStatus(int count = 1) const;
    int RepValue(int status) const;
    int DrawValue() const;

    int Evaluate() const { return m_sums[m_side] - m_sums[Opponent(m_side)] + TEMPO_BONUS; }

    /// With little material left, having to move can be a burden, and a null move would hide that.
    bool NullOkay() const { return m_sums[m_side] > NULL_MARGIN; }

private:
    static constexpr int MAX_MOVES = 256;
    static constexpr int TEMPO_BONUS = 3;
    static constexpr int NULL_MARGIN = 400;

    /// The squares of one side's pieces, so that move generation need not scan the board.
    class SquareSet
    {
    public:
        void Toggle(unsigned square)
        {
            m_words[square / WORD_BITS] ^= std::uint64_t{1} << square % WORD_BITS;
        }

        template <class Visit>
        void ForEachAscending(Visit visit) const
        {
            for (std::size_t word = 0; word < m_words.size(); ++word) {
                for (std::uint64_t bits = m_words[word]; bits != 0; bits &= bits - 1)
                    visit(static_cast<Square>(word * WORD_BITS) + std::countr_zero(bits));
            }
        }

    private:
        static constexpr unsigned WORD_BITS = 64;

        std::array<std::uint64_t, SQUARES / WORD_BITS> m_words{};
    };

    void ClearBoard();
    void SetIrrev();
    void AddPiece(Square square, Piece piece);
    void DelPiece(Square square, Piece piece);
    Piece MovePiece(Move move);
    void UndoMovePiece(Move move, Piece captured);
    void ChangeSide();

    Side m_side = RED;
    std::array<Piece, SQUARES> m_squares{};
    std::array<int, 2> m_sums{}; ///< Material and position, by side.
    int m_distance = 0;
    int m_moveCount = 0;
    std::array<MoveStruct, MAX_MOVES> m_moveList{};
    ZobristStruct m_key;
    std::array<SquareSet, 2> m_occupied{};
    std::array<Square, 2> m_kings{};
};

} // namespace Corvane
