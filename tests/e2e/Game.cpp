/*
 * Turns move texts into points and diagrams, so that tests know what the screen should show.
 * Diagrams come from replaying the moves without any check of the rules; only the legal moves come
 * from the referee.
 */
#include "e2e/Game.h"

#include "support/RefereedGame.h"

#include <algorithm>
#include <utility>

namespace e2e {

// Column, then row: "7747" starts at column 7, row 7.
Point FromPoint(const std::string& move)
{
    return {move.at(0) - '0', move.at(1) - '0'};
}

Point ToPoint(const std::string& move)
{
    return FromPoint(move.substr(2));
}

Diagram DiagramAfter(const Moves& moves)
{
    Diagram diagram{"rheakaehr", ".........", ".c.....c.", "p.p.p.p.p", ".........",
                    ".........", "P.P.P.P.P", ".C.....C.", ".........", "RHEAKAEHR"};
    for (const std::string& move : moves) {
        const Point from = FromPoint(move);
        const Point to = ToPoint(move);
        // Empties the starting point and overwrites the target, which also handles a capture.
        diagram[to.y][to.x] = std::exchange(diagram[from.y][from.x], '.');
    }
    return diagram;
}

Moves LegalMovesAfter(const Moves& moves)
{
    return support::RefereedGame(moves).LegalMoves();
}

Diagram Reversed(Diagram diagram)
{
    std::reverse(diagram.begin(), diagram.end());
    for (std::string& row : diagram)
        std::reverse(row.begin(), row.end());
    return diagram;
}

// Turns both points by 180 degrees: "7747" becomes "1242", since 8 - 7 = 1, 9 - 7 = 2 and 8 - 4 =
// 4.
std::string Reversed(const std::string& move)
{
    std::string text;
    for (const Point& point : {FromPoint(move), ToPoint(move)})
        text += std::to_string(COLUMNS - 1 - point.x) + std::to_string(ROWS - 1 - point.y);
    return text;
}

} // namespace e2e
