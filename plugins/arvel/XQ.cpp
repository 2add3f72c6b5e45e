/*
 * Keeps a board as three views that must agree: the square of each piece, the piece on each square
 * and the bitmap of occupied points. A position text passes through _read_rows and _add_piece to
 * _put, which writes all three. do_move plays a move on the board first, then tests the mover's
 * king and goes back through _take_back if it is attacked; undo_move shares that path. A caller
 * that wants to undo must note coordinate(destination) before the move, since do_move does not
 * report what it captured.
 */
#include "XQ.h"

#include "MoveTables.h"
#include "Rules.h"

#include <cassert>

namespace arvel {

namespace {

// One letter for each type; both spellings are read, the first is written.
constexpr std::string_view LETTERS = "KABRNCPkabrncp";
constexpr std::string_view OTHER_LETTERS = "KGERHCPkgerhcp";

} // namespace

PieceType char_type(char letter)
{
    // The place in the string is the type's value, so both strings must keep the same order: 'n'
    // and 'h' both give 11.
    for (const std::string_view letters : {LETTERS, OTHER_LETTERS})
        if (const auto type = letters.find(letter); type != std::string_view::npos)
            return static_cast<PieceType>(type);
    return InvalidType;
}

char type_char(PieceType type)
{
    assert(type < EmptyType);
    return LETTERS[type];
}

void XQ::clear()
{
    m_bitmap.clear();
    m_pieces.fill(NO_SQUARE);
    m_coordinates.fill(EMPTY_INDEX);
    // NO_SQUARE reads as invalid, not as empty, so coordinate_is_empty is false for it.
    m_coordinates[NO_SQUARE] = INVALID_INDEX;
    m_player = EmptyColor;
}

bool XQ::set_fen(std::string_view fen)
{
    clear();
    const auto blank = fen.find(' ');
    const bool has_side = blank != std::string_view::npos && blank + 1 < fen.size();
    if (!has_side || !_read_rows(fen.substr(0, blank))) {
        clear();
        return false;
    }
    m_player = fen[blank + 1] == 'b' ? Black : Red;
    return true;
}

std::string XQ::get_fen() const
{
    if (m_player == EmptyColor)
        return {};

    std::string fen;
    for (int y = ROW_COUNT - 1; y >= 0; --y) {
        for (int x = 0; x < FILE_COUNT; ++x) {
            // An empty point with an empty left neighbour raises the digit just written: three
            // such points turn 1 into 2 and then 3.
            const Square square = square_at(x, y);
            if (!coordinate_is_empty(square))
                fen += type_char(g_piece_types[coordinate(square)]);
            else if (coordinate_is_empty(g_coordinate_lefts[square]))
                ++fen.back();
            else
                fen += '1';
        }
        fen += y > 0 ? '/' : ' ';
    }
    return fen + (m_player == Black ? 'b' : 'r');
}

bool XQ::do_move(Square source, Square destination)
{
    assert(coordinate_color(source) == m_player);
    const PieceIndex captured = coordinate(destination);
    // For a quiet move this is the slot of EMPTY_INDEX, which clear() has already set to
    // NO_SQUARE, so no branch is needed.
    m_pieces[captured] = NO_SQUARE;
    _put(coordinate(source), destination);
    m_coordinates[source] = EMPTY_INDEX;
    m_bitmap.reset(source);

    // m_player is still the mover here, so a refused move is taken back without touching the side.
    if (player_in_check(*this, m_player)) {
        _take_back(source, destination, captured);
        return false;
    }
    m_player = opponent(m_player);
    return true;
}

void XQ::undo_move(Square source, Square destination, PieceIndex captured)
{
    _take_back(source, destination, captured);
    m_player = opponent(m_player);
}

bool XQ::_read_rows(std::string_view rows)
{
    int x = 0;
    int y = ROW_COUNT - 1;
    for (const char character : rows) {
        if (character == '/') {
            if (x != FILE_COUNT || y == 0)
                return false;
            x = 0;
            --y;
        } else if (character >= '1' && character <= '9') {
            x += character - '0';
        } else {
            const PieceType type = char_type(character);
            if (type == InvalidType || !_add_piece(type, square_at(x, y)))
                return false;
            ++x;
        }
    }
    return x == FILE_COUNT && y == 0;
}

bool XQ::_add_piece(PieceType type, Square square)
{
    // The qualified name picks the flags of the point itself; the member of the same name gives
    // those of the piece on it.
    if ((arvel::coordinate_flag(square) & type_flag(type)) == 0)
        return false;
    for (PieceIndex index = g_type_begin_index[type]; index <= g_type_end_index[type]; ++index) {
        if (piece(index) == NO_SQUARE) {
            _put(index, square);
            return true;
        }
    }
    return false;
}

void XQ::_put(PieceIndex index, Square square)
{
    m_pieces[index] = square;
    m_coordinates[square] = index;
    m_bitmap.set(square);
}

void XQ::_take_back(Square source, Square destination, PieceIndex captured)
{
    // The mover's index is read from the destination, so this must precede the overwriting of that
    // entry.
    _put(coordinate(destination), source);
    m_coordinates[destination] = captured;
    if (captured == EMPTY_INDEX)
        m_bitmap.reset(destination);
    else
        m_pieces[captured] = destination;
}

} // namespace arvel
