#pragma once

#include "Square.h"

namespace arvel {

/// Which points are occupied, kept once by rows and once by files, so that whatever slides along
/// a line is answered by a table look-up.
class Bitmap
{
public:
    /// The occupied positions nearest to a point of a line, four bits each. One that is missing
    /// lies off the board.
    struct LineInfo
    {
        std::uint16_t bits;

        constexpr int before_1() const { return bits & 0xF; }
        constexpr int before_2() const { return (bits >> 4) & 0xF; }
        constexpr int after_1() const { return (bits >> 8) & 0xF; }
        constexpr int after_2() const { return bits >> 12; }
    };

    void clear()
    {
        m_lines.fill(0);
        m_lines[BLOCKED_LINE] = FULL_LINE;
    }

    void set(Square square)
    {
        m_lines[row_line(square)] |= 1U << g_xs[square];
        m_lines[file_line(square)] |= 1U << g_ys[square];
    }

    void reset(Square square)
    {
        m_lines[row_line(square)] &= ~(1U << g_xs[square]);
        m_lines[file_line(square)] &= ~(1U << g_ys[square]);
    }

    LineInfo row_info(Square square) const
    {
        return s_line_infos[g_xs[square]][m_lines[row_line(square)]];
    }

    LineInfo file_info(Square square) const
    {
        return s_line_infos[g_ys[square]][m_lines[file_line(square)]];
    }

    /// The number of pieces between two squares; 10 when they are equal or share no line.
    int distance(Square a, Square b) const { return s_bit_counts[_between(a, b)]; }
    bool distance_is_0(Square a, Square b) const { return _between(a, b) == 0; }

    bool operator==(const Bitmap&) const = default;

private:
    static constexpr int LINE_BITS = ROW_COUNT;
    static constexpr int PATTERN_COUNT = 1 << LINE_BITS;
    static constexpr std::uint16_t FULL_LINE = PATTERN_COUNT - 1;

    /// Follows the rows and the files and is always full: it joins the squares that no line does.
    static constexpr int BLOCKED_LINE = ROW_COUNT + FILE_COUNT;

    using LineInfos = std::array<LineInfo, PATTERN_COUNT>;

    static constexpr int row_line(Square square) { return g_ys[square]; }
    static constexpr int file_line(Square square) { return ROW_COUNT + g_xs[square]; }

    unsigned _between(Square a, Square b) const
    {
        const unsigned info = s_distance_infos[a][b];
        return m_lines[info >> LINE_BITS] & info;
    }

    /// [position on the line][occupied positions]
    static const std::array<LineInfos, LINE_BITS> s_line_infos;
    /// The line that joins two squares, above the mask of the positions between them.
    static const SquarePairTable<std::uint16_t> s_distance_infos;
    static const std::array<std::uint8_t, PATTERN_COUNT> s_bit_counts;

    std::array<std::uint16_t, BLOCKED_LINE + 1> m_lines{};
};

} // namespace arvel
