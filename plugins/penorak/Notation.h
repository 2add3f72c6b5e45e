// The engine's move text, such as "b0c2": file letter and rank digit of source and destination.
#pragma once

#include "penorak/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace penorak {

// Converts between move text and board squares in both directions. Parsing checks only length and
// range, so "a0a0" passes and legality is left to IsLegal.
inline constexpr std::size_t MOVE_TEXT_LENGTH = 4;

constexpr std::optional<Square> ParseSquare(char letter, char digit)
{
    const int file = letter - 'a';
    const int rank = digit - '0';
    if (file < 0 || file >= FILES || rank < 0 || rank >= RANKS)
        return std::nullopt;
    return SquareAt(file, rank);
}

constexpr std::optional<Move> ParseMove(std::string_view text)
{
    // The length is checked first because the characters are then read by index.
    if (text.size() != MOVE_TEXT_LENGTH)
        return std::nullopt;
    const std::optional<Square> from = ParseSquare(text[0], text[1]);
    const std::optional<Square> to = ParseSquare(text[2], text[3]);
    if (!from || !to)
        return std::nullopt;
    return Move(*from, *to);
}

// Undoes ParseMove for moves whose squares are on the board; ranks run from 0 to 9, so one digit
// is enough.
inline std::string FormatMove(Move move)
{
    const auto letter = [](Square square) { return static_cast<char>('a' + FileOf(square)); };
    const auto digit = [](Square square) { return static_cast<char>('0' + RankOf(square)); };
    return {letter(move.From()), digit(move.From()), letter(move.To()), digit(move.To())};
}

} // namespace penorak
