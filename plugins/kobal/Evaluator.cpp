/*
 * Gives two scores, both as the side to move's total minus the opponent's. evaluatePosition adds
 * up table values for the squares that the pieces stand on and adjusts the result for check, which
 * it asks of the Lawyer. evaluateMaterial ignores the squares and compares piece counts at fixed
 * values. The tables are written for Black only; a lookup table built at compile time extends them
 * to Red.
 */
#include "Evaluator.h"

#include "Board.h"
#include "Lawyer.h"

namespace kobal {

namespace {

// More than the highest value in the tables, a chariot's 94, so check can outweigh the placement
// of any single piece.
constexpr int CHECK_BONUS = 100;

using SquareValues = std::array<int, SQUARES>;

// Black's values, with its back rank on top.
// clang-format off
constexpr SquareValues PAWN_VALUES{
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
    10,  0, 12,  0, 15,  0, 12,  0, 10,
    10,  0, 13,  0, 10,  0, 13,  0, 10,
    20, 20, 20, 20, 20, 20, 20, 20, 20,
    20, 21, 21, 22, 22, 22, 21, 21, 20,
    20, 21, 21, 23, 23, 23, 21, 21, 20,
    20, 21, 21, 23, 22, 23, 21, 21, 20,
    11, 12, 13, 14, 14, 14, 13, 12, 11,
};

// Nearly flat: placement shifts a cannon by 5 at most, with the peak in the middle of row 2.
constexpr SquareValues CANNON_VALUES{
    50, 50, 50, 50, 50, 50, 50, 50, 50,
    50, 50, 50, 50, 50, 50, 50, 50, 50,
    50, 51, 53, 53, 55, 53, 53, 51, 50,
    50, 51, 50, 50, 50, 50, 50, 51, 50,
    50, 51, 51, 51, 51, 51, 51, 51, 50,
    50, 51, 50, 50, 50, 50, 50, 51, 50,
    50, 51, 50, 50, 50, 50, 50, 51, 50,
    50, 51, 50, 50, 50, 50, 50, 51, 50,
    50, 51, 50, 50, 50, 50, 50, 51, 50,
    50, 50, 50, 50, 50, 50, 50, 50, 50,
};

constexpr SquareValues CHARIOT_VALUES{
    89, 92, 90, 90, 90, 90, 90, 92, 89,
    91, 92, 90, 93, 90, 93, 90, 92, 91,
    90, 92, 90, 91, 90, 91, 90, 92, 90,
    90, 91, 90, 91, 90, 91, 90, 91, 90,
    90, 94, 90, 94, 90, 94, 90, 94, 90,
    90, 93, 90, 91, 90, 91, 90, 93, 90,
    90, 91, 90, 91, 90, 91, 90, 91, 90,
    90, 91, 90, 90, 90, 90, 90, 91, 90,
    90, 92, 91, 91, 90, 91, 91, 92, 90,
    90, 90, 90, 90, 90, 90, 90, 90, 90,
};

// The start points, at 35, rate below their neighbours, so developing a horse from there to the 43
// in row 2 gains 8. The point in front of the king's home square drops to 20.
constexpr SquareValues HORSE_VALUES{
    40, 35, 40, 40, 40, 40, 40, 35, 40,
    40, 41, 42, 40, 20, 40, 42, 41, 40,
    40, 42, 43, 40, 40, 40, 43, 42, 40,
    40, 42, 43, 43, 43, 43, 43, 42, 40,
    40, 43, 44, 44, 44, 44, 44, 43, 40,
    40, 43, 44, 44, 44, 44, 44, 43, 40,
    40, 43, 44, 44, 44, 44, 44, 43, 40,
    40, 43, 44, 44, 44, 44, 44, 43, 40,
    40, 41, 42, 42, 42, 42, 42, 41, 40,
    40, 40, 40, 40, 40, 40, 40, 40, 40,
};

// Elephants can reach only the seven points with a value; the zeros elsewhere are never counted
// for a legal position.
constexpr SquareValues ELEPHANT_VALUES{
     0,  0, 25,  0,  0,  0, 25,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
    23,  0,  0,  0, 28,  0,  0,  0, 23,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0, 22,  0,  0,  0, 22,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
};

constexpr SquareValues ADVISOR_VALUES{
     0,  0,  0, 20,  0, 20,  0,  0,  0,
     0,  0,  0,  0, 22,  0,  0,  0,  0,
     0,  0,  0, 19,  0, 19,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
};

// Favours a king at home: stepping forward from the middle of the back rank costs 20, from 35 to
// 15, and the next step another 14.
constexpr SquareValues KING_VALUES{
     0,  0,  0, 30, 35, 30,  0,  0,  0,
     0,  0,  0, 15, 15, 15,  0,  0,  0,
     0,  0,  0,  1,  1,  1,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,
};
// clang-format on

/// By kind, side and square.
constexpr auto pieceValuesByLoc = [] {
    // Indexed by the number of the piece kind, so the order must follow that of the kinds. The
    // first entry, all zeros, belongs to no piece.
    constexpr std::array<SquareValues, KINDS> forBlack{
        SquareValues{}, PAWN_VALUES,     CANNON_VALUES,  CHARIOT_VALUES,
        HORSE_VALUES,   ELEPHANT_VALUES, ADVISOR_VALUES, KING_VALUES};

    std::array<std::array<SquareValues, SIDES>, KINDS> values{};
    for (int kind = 0; kind < KINDS; ++kind)
        for (const color side : {color::Black, color::Red})
            for (int square = 0; square < SQUARES; ++square)
                values[kind][indexOf(side)][square] = forBlack[kind][seenByBlack(square, side)];
    return values;
}();

// Walks the board's piece lists instead of all squares, so its cost follows the number of pieces
// left.
int placementOf(const Board& board, color side)
{
    int sum = 0;
    for (const piece kind : PIECE_KINDS)
        for (const int square : board.pieces(side, kind))
            sum += pieceValuesByLoc[indexOf(kind)][indexOf(side)][square];
    return sum;
}

} // namespace

const Evaluator Evaluator::theEvaluator;

// The lawyer must judge the same board. With 300 against 290 the balance is 10; it becomes 110 if
// the opponent is in check, and -90 if the side to move is. The opponent's check is tested first,
// and the two adjustments are never combined.
int Evaluator::evaluatePosition(const Board& board, const Lawyer& lawyer) const
{
    const color side = board.sideToMove();
    const int balance = placementOf(board, side) - placementOf(board, opponentOf(side));
    if (lawyer.inCheck(opponentOf(side)))
        return balance + CHECK_BONUS;
    return lawyer.inCheck(side) ? balance - CHECK_BONUS : balance;
}

// The signed sizes let a difference go below zero. One chariot more and one pawn fewer than the
// opponent give 90 - 10 = 80.
int Evaluator::evaluateMaterial(const Board& board) const
{
    const color side = board.sideToMove();
    int balance = 0;
    for (const piece kind : PIECE_KINDS)
        balance +=
            pieceValue(kind) * static_cast<int>(std::ssize(board.pieces(side, kind)) -
                                                std::ssize(board.pieces(opponentOf(side), kind)));
    return balance;
}

} // namespace kobal
