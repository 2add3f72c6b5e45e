/*
 * Converts moves to and from four-character text; a wrong length or a square outside the board
 * leaves the move at its default, the null move.
 */
#include "Move.h"

#include <optional>
#include <ostream>

namespace kobal {

namespace {

constexpr std::size_t TEXT_LENGTH = 4;

std::optional<int> readSquare(char file, char rank)
{
    const int column = file - (file >= 'a' ? 'a' : 'A');
    // Ranks count down as rows go up: "h2" gives column 7 and row 7, thus square 70.
    const int row = '9' - rank;
    if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS)
        return std::nullopt;
    return squareAt(column, row);
}

std::string squareText(int square)
{
    return {static_cast<char>('a' + columnOf(square)), static_cast<char>('9' - rowOf(square))};
}

} // namespace

const Move Move::_null;

Move::Move(std::string_view text)
{
    if (text.size() != TEXT_LENGTH)
        return;
    const auto from = readSquare(text[0], text[1]);
    const auto to = readSquare(text[2], text[3]);
    if (from && to)
        *this = Move(*from, *to);
}

std::string Move::getText() const
{
    return squareText(m_origin) + squareText(m_destination);
}

std::ostream& operator<<(std::ostream& out, const Move& move)
{
    return out << move.getText();
}

} // namespace kobal
