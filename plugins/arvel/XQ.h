#pragma once

#include "Bitmap.h"
#include "Piece.h"

#include <span>
#include <string>
#include <string_view>

namespace arvel {

/// InvalidType for a character that names no piece.
PieceType char_type(char letter);
char type_char(PieceType type);

/// Arvel's board, a small plain value: the square of each piece, the piece on each square, the
/// occupied points of each line and the side to move.
class XQ
{
public:
    XQ() { clear(); }

    /// Leaves no piece and no side to move.
    void clear();

    /// Reads a position text. One that is malformed, has too many pieces of a type or has a piece
    /// where it could never stand leaves the board cleared.
    bool set_fen(std::string_view fen);

    /// Empty for a cleared board.
    std::string get_fen() const;

    Color player() const { return m_player; }
    Square piece(PieceIndex index) const { return m_pieces[index]; }
    Square king(Color color) const { return pieces(color, King).front(); }

    /// The squares of all pieces of one type, NO_SQUARE for those that are off the board.
    std::span<const std::uint8_t> pieces(Color color, Kind kind) const
    {
        // Red's indices give the count for both colours, as a constant where the kind is one.
        const std::size_t count = g_type_end_index[kind] - g_type_begin_index[kind] + 1;
        return {&m_pieces[g_type_begin_index[make_type(color, kind)]], count};
    }

    PieceIndex coordinate(Square square) const { return m_coordinates[square]; }
    Color coordinate_color(Square square) const { return g_piece_colors[coordinate(square)]; }
    TypeFlags coordinate_flag(Square square) const { return g_piece_flags[coordinate(square)]; }
    bool coordinate_is_empty(Square square) const { return coordinate(square) == EMPTY_INDEX; }

    // The nearest and the second nearest occupied square in each direction, or NO_SQUARE.
    Square nonempty_left_1(Square at) const { return on_row(at, _row(at).before_1()); }
    Square nonempty_left_2(Square at) const { return on_row(at, _row(at).before_2()); }
    Square nonempty_right_1(Square at) const { return on_row(at, _row(at).after_1()); }
    Square nonempty_right_2(Square at) const { return on_row(at, _row(at).after_2()); }
    Square nonempty_down_1(Square at) const { return on_file(at, _file(at).before_1()); }
    Square nonempty_down_2(Square at) const { return on_file(at, _file(at).before_2()); }
    Square nonempty_up_1(Square at) const { return on_file(at, _file(at).after_1()); }
    Square nonempty_up_2(Square at) const { return on_file(at, _file(at).after_2()); }

    /// The number of pieces between two squares; 10 when they are equal or share no line.
    int distance(Square a, Square b) const { return m_bitmap.distance(a, b); }
    bool distance_is_0(Square a, Square b) const { return m_bitmap.distance_is_0(a, b); }

    /// Moves a piece of the side to move, unless that leaves its king in check.
    bool do_move(Square source, Square destination);
    void undo_move(Square source, Square destination, PieceIndex captured);

    void do_null() { m_player = opponent(m_player); }
    void undo_null() { m_player = opponent(m_player); }

    bool operator==(const XQ&) const = default;

private:
    static Square on_row(Square of, int x) { return g_xys[x][g_ys[of]]; }
    static Square on_file(Square of, int y) { return g_xys[g_xs[of]][y]; }

    Bitmap::LineInfo _row(Square square) const { return m_bitmap.row_info(square); }
    Bitmap::LineInfo _file(Square square) const { return m_bitmap.file_info(square); }

    bool _read_rows(std::string_view rows);
    bool _add_piece(PieceType type, Square square);
    void _put(PieceIndex index, Square square);
    void _take_back(Square source, Square destination, PieceIndex captured);

    Bitmap m_bitmap;
    PieceTable<std::uint8_t> m_pieces{};
    SquareTable<std::uint8_t> m_coordinates{};
    Color m_player = EmptyColor;
};

} // namespace arvel
