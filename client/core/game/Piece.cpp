#include "core/game/Piece.h"

#include "core/game/Board.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace BoardInfoAPI {
namespace {

struct Step
{
    int dx;
    int dy;

    bool operator==(const Step&) const = default;
};

constexpr std::array<Step, 4> s_straightSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
constexpr std::array<Step, 4> s_advisorSteps{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
constexpr std::array<Step, 4> s_elephantSteps{{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}};
constexpr std::array<Step, 8> s_horseSteps{
    {{-1, -2}, {-1, 2}, {-2, -1}, {-2, 1}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}};

Step StepBetween(const vynPosition& from, const vynPosition& to)
{
    return {to.x - from.x, to.y - from.y};
}

bool IsOneOf(std::span<const Step> steps, const vynPosition& from, const vynPosition& to)
{
    return std::find(steps.begin(), steps.end(), StepBetween(from, to)) != steps.end();
}

/// The point that blocks a jump: an elephant's eye, a horse's leg.
vynPosition BlockingPoint(const vynPosition& from, const vynPosition& to)
{
    const Step step = StepBetween(from, to);
    return {from.x + step.dx / 2, from.y + step.dy / 2};
}

bool AreOnOneLine(const vynPosition& from, const vynPosition& to)
{
    return (from.x == to.x) != (from.y == to.y);
}

void AppendSteps(std::span<const Step> steps, const vynPosition& from, PositionList& positions)
{
    for (const Step& step : steps)
        positions.emplace_back(from.x + step.dx, from.y + step.dy);
}

void AppendLines(const vynPosition& from, PositionList& positions)
{
    for (int x = 0; x < vynBOARD_COLUMNS; ++x) {
        if (x != from.x)
            positions.emplace_back(x, from.y);
    }
    for (int y = 0; y < vynBOARD_ROWS; ++y) {
        if (y != from.y)
            positions.emplace_back(from.x, y);
    }
}

} // namespace

bool Piece::IsValidMove(const vynPosition& to) const
{
    if (!CanMoveTo(to))
        return false;
    const Piece* occupant = m_board->GetPieceAt(to);
    return occupant == nullptr || occupant->GetColor() != GetColor();
}

bool Piece::DoesNextMoveExist() const
{
    PositionList candidates;
    GetPotentialNextPositions(candidates);
    return std::any_of(candidates.begin(), candidates.end(),
                       [this](const vynPosition& to) { return _IsLegalMove(to); });
}

void Piece::GetAvailableNextMoves(std::vector<vynMove>& moves) const
{
    PositionList candidates;
    GetPotentialNextPositions(candidates);
    for (const vynPosition& to : candidates) {
        if (_IsLegalMove(to))
            moves.push_back({.piece = m_info, .newPosition = to});
    }
}

void Piece::GetPotentialNextPositions(PositionList& /*positions*/) const {}

bool Piece::_IsLegalMove(const vynPosition& to) const
{
    return m_board->Simulation_IsValidMove({.piece = m_info, .newPosition = to});
}

bool KingPiece::CanMoveTo(const vynPosition& to) const
{
    return IsOneOf(s_straightSteps, GetPosition(), to) && to.IsInsidePalace(GetColor());
}

void KingPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendSteps(s_straightSteps, GetPosition(), positions);
}

bool AdvisorPiece::CanMoveTo(const vynPosition& to) const
{
    return IsOneOf(s_advisorSteps, GetPosition(), to) && to.IsInsidePalace(GetColor());
}

void AdvisorPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendSteps(s_advisorSteps, GetPosition(), positions);
}

bool ElephantPiece::CanMoveTo(const vynPosition& to) const
{
    return IsOneOf(s_elephantSteps, GetPosition(), to) && to.IsInsideCountry(GetColor()) &&
           GetBoard().GetPieceAt(BlockingPoint(GetPosition(), to)) == nullptr;
}

void ElephantPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendSteps(s_elephantSteps, GetPosition(), positions);
}

bool ChariotPiece::CanMoveTo(const vynPosition& to) const
{
    return AreOnOneLine(GetPosition(), to) && GetBoard().CountPiecesBetween(GetPosition(), to) == 0;
}

void ChariotPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendLines(GetPosition(), positions);
}

bool HorsePiece::CanMoveTo(const vynPosition& to) const
{
    return IsOneOf(s_horseSteps, GetPosition(), to) &&
           GetBoard().GetPieceAt(BlockingPoint(GetPosition(), to)) == nullptr;
}

void HorsePiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendSteps(s_horseSteps, GetPosition(), positions);
}

bool CannonPiece::CanMoveTo(const vynPosition& to) const
{
    if (!AreOnOneLine(GetPosition(), to))
        return false;
    const int screens = GetBoard().CountPiecesBetween(GetPosition(), to);
    const Piece* target = GetBoard().GetPieceAt(to);
    return target == nullptr ? screens == 0 : screens == 1 && target->GetColor() != GetColor();
}

void CannonPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendLines(GetPosition(), positions);
}

bool PawnPiece::CanMoveTo(const vynPosition& to) const
{
    if (GetColor() != vynCOLOR_RED && GetColor() != vynCOLOR_BLACK)
        return false;
    const Step step = StepBetween(GetPosition(), to);
    const Step forward{0, GetColor() == vynCOLOR_RED ? -1 : 1};
    const bool sideways = step.dy == 0 && std::abs(step.dx) == 1;
    return step == forward || (sideways && !to.IsInsideCountry(GetColor()));
}

void PawnPiece::GetPotentialNextPositions(PositionList& positions) const
{
    AppendSteps(s_straightSteps, GetPosition(), positions);
}

} // namespace BoardInfoAPI
