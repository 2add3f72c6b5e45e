/*
 * Scores a position from king-file safety and a table lookup of material. The scan of a king's
 * file starts at its home point and judges up to three pieces in front of it, and Red's scan can
 * stand for both kings. Evaluate sums the terms from Red's view and flips the sign for Black.
 */
#include "penorak/Evaluation.h"

namespace penorak {
namespace {

constexpr int KING_FILE = 4;
constexpr int ADVISOR_SHIELD = 10;
constexpr int FACING_CANNON = 30;
constexpr int PINNED_STRONG_PIECE = 20;
constexpr int PINNED_IN_PALACE_CENTRE = 10;

constexpr Square Home(Colour colour)
{
    return SquareAt(KING_FILE, colour == RED ? 0 : RANKS - 1);
}
constexpr Square PalaceCentre(Colour colour)
{
    return Home(colour) + Forward(colour);
}

/// A king, chariot, cannon or horse of either colour.
constexpr bool IsStrong(Piece piece)
{
    return NumberOf(piece) < ADVISOR;
}

constexpr int PinCost(Piece pinned, bool inPalaceCentre)
{
    return (IsStrong(pinned) ? PINNED_STRONG_PIECE : 0) +
           (inPalaceCentre ? PINNED_IN_PALACE_CENTRE : 0);
}

struct KingFile
{
    int safety = 0; ///< From the view of the king's side.
    bool coversBothKings = false;
};

/// Judges the file in front of a king on its home point by the first three pieces on it.
template <Colour OWN>
KingFile JudgeKingFile(const Position& position)
{
    constexpr Colour ENEMY = Opponent(OWN);
    // A king that has left its home point scores 0, with neither shield nor penalty.
    if (position.KingSquare(OWN) != Home(OWN))
        return {};
    int safety = Holds(position.At(PalaceCentre(OWN)), OWN, ADVISOR) ? ADVISOR_SHIELD : 0;

    const Square firstSquare = position.NextOccupied(Home(OWN), Forward(OWN));
    const Piece first = position.At(firstSquare);
    if (first == GUARD)
        return {safety};
    // An advisor on the palace centre would itself have been the first piece, so safety is still 0
    // here and the result is -30.
    if (Holds(first, ENEMY, CANNON))
        return {safety - FACING_CANNON};
    int pin = PinCost(first, firstSquare == PalaceCentre(OWN));

    const Square secondSquare = position.NextOccupied(firstSquare, Forward(OWN));
    const Piece second = position.At(secondSquare);
    if (second == GUARD)
        return {safety};
    // A lone piece between the kings burdens its owner. Red's file is judged first and counts it.
    if (OWN == RED && Holds(second, ENEMY, KING)) {
        // An enemy piece in between burdens Black, which is good for Red: a black horse makes pin
        // -20, and safety rises by 20.
        if (ColourOf(first) == ENEMY)
            pin = -PinCost(first, secondSquare == PalaceCentre(ENEMY));
        return {safety - pin, true};
    }
    // A chariot behind charges the pin at once, and a cannon behind it costs 20 more: own horse
    // outside the palace centre, enemy chariot, enemy cannon gives -20 - 20 = -40. Any other
    // strong second piece raises the pin to 40, charged only if an enemy cannon comes third.
    if (Holds(second, ENEMY, CHARIOT)) {
        safety -= pin;
        pin = PINNED_STRONG_PIECE;
    } else if (IsStrong(second)) {
        pin += PINNED_STRONG_PIECE;
    }

    const Piece third = position.At(position.NextOccupied(secondSquare, Forward(OWN)));
    return {Holds(third, ENEMY, CANNON) ? safety - pin : safety};
}

} // namespace

EvaluationTerms EvaluateTerms(const Position& position)
{
    const KingFile red = JudgeKingFile<RED>(position);
    const KingFile black = red.coversBothKings ? KingFile{} : JudgeKingFile<BLACK>(position);
    const std::uint32_t materialIndex = position.GetTally().materialIndex;
    return {red.safety, -black.safety, materialTable[SignatureOf(materialIndex, RED)],
            materialTable[SignatureOf(materialIndex, BLACK)]};
}

int Evaluate(const Position& position, Colour colour)
{
    const EvaluationTerms terms = EvaluateTerms(position);
    const int forRed =
        terms.redKingFile + terms.blackKingFile + terms.redMaterial - terms.blackMaterial;
    return colour == RED ? forRed : -forRed;
}

} // namespace penorak
