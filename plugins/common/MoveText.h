// The program's board coordinates and its four-digit move text, as every adapter needs them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plugin {

inline constexpr int BOARD_COLUMNS = 9;
inline constexpr int BOARD_ROWS = 10;

/// A point in the program's coordinates: row 0 is Black's back rank.
struct Point
{
    int column = 0;
    int row = 0;

    constexpr bool isOnBoard() const
    {
        return column >= 0 && column < BOARD_COLUMNS && row >= 0 && row < BOARD_ROWS;
    }
    constexpr bool operator==(const Point&) const = default;
};

struct PointMove
{
    Point from;
    Point to;

    constexpr bool operator==(const PointMove&) const = default;
};

/// Nothing unless the text is exactly four digits that name two points of the board.
constexpr std::optional<PointMove> parseMoveText(std::string_view text)
{
    if (text.size() != 4)
        return std::nullopt;
    const PointMove move{{text[0] - '0', text[1] - '0'}, {text[2] - '0', text[3] - '0'}};
    if (!move.from.isOnBoard() || !move.to.isOnBoard())
        return std::nullopt;
    return move;
}

inline std::string formatMoveText(const PointMove& move)
{
    const auto digit = [](int value) { return static_cast<char>('0' + value); };
    return {digit(move.from.column), digit(move.from.row), digit(move.to.column),
            digit(move.to.row)};
}

} // namespace plugin
