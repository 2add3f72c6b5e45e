/*
 * Keeps a position in several forms that must agree: the squares, a list of squares for each piece
 * code, the kings' squares and two hash keys. Reading a position text and playing or taking back
 * moves all go through addPiece, removePiece, movePiece and switchSides, which update these forms
 * together. Observers are told last, when the board is consistent again. The random keys behind
 * the hashes are shared by all boards and must be drawn before the first piece is placed.
 */
#include "Board.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <unordered_set>

namespace kobal {

namespace {

/// Leaves the top bit to the side to move.
std::uint32_t _rand32()
{
    constexpr int HALF_WORD = 16;
    const auto high = static_cast<std::uint32_t>(std::rand());
    const auto low = static_cast<std::uint32_t>(std::rand());
    return ((high << HALF_WORD) ^ low) & ~PositionKeys::RED_TO_MOVE;
}

char letterOf(PieceCode code)
{
    const char letter = pieceChars[indexOf(kindOf(code))];
    return colorOf(code) == color::Red ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Searches through letterOf, so that reading and writing cannot disagree about a letter.
std::optional<PieceCode> readPiece(char letter)
{
    for (const color side : {color::Black, color::Red})
        for (const piece kind : PIECE_KINDS)
            if (letterOf(codeOf(side, kind)) == letter)
                return codeOf(side, kind);
    return std::nullopt;
}

std::optional<color> readSideToMove(std::string_view text)
{
    if (text.starts_with(" w") || text.starts_with(" r"))
        return color::Red;
    if (text.starts_with(" b"))
        return color::Black;
    return std::nullopt;
}

struct Layout
{
    std::array<PieceCode, SQUARES> squares{};
    color sideToMove = color::Red;
};

// Fills squares from row 0 on, then hands the rest of the text to readSideToMove. In the row
// "1c5c1" the count goes 1, 2, 7, 8, 9, so the following slash is accepted. Text that ends before
// the last square leaves no side to read and is rejected.
std::optional<Layout> readLayout(std::string_view text)
{
    Layout layout;
    int square = 0;
    int rowStart = 0;
    for (; !text.empty() && square < SQUARES; text.remove_prefix(1)) {
        const char next = text.front();
        if (next == '/') {
            if (square - rowStart != COLUMNS)
                return std::nullopt;
            rowStart = square;
        } else if (next >= '0' && next <= '9') {
            square += next - '0';
            if (square - rowStart > COLUMNS)
                return std::nullopt;
        } else if (const auto code = readPiece(next)) {
            layout.squares[square++] = *code;
        } else {
            return std::nullopt;
        }
    }

    const auto side = readSideToMove(text);
    if (!side)
        return std::nullopt;
    layout.sideToMove = *side;
    return layout;
}

// A run of empty points grows the digit already written, from 1 up to 9 for an empty row. The test
// on the column keeps a run from continuing out of the row before.
std::string rowText(const Board& board, int row)
{
    std::string text;
    for (int column = 0; column < COLUMNS; ++column) {
        const int square = squareAt(column, row);
        if (!board.isEmpty(square))
            text += letterOf(board.codeAt(square));
        else if (column > 0 && board.isEmpty(square - 1))
            ++text.back();
        else
            text += '1';
    }
    return text;
}

} // namespace

std::array<std::array<PositionKeys, PIECE_CODES>, SQUARES> Board::hashValues;
bool Board::hashValuesFilled = false;

Board::Board()
{
    if (!hashValuesFilled) {
        generateValues();
        hashValuesFilled = true;
    }
    resetBoard();
}

// The keys come first, because setPosition hashes each piece as it places it.
Board::Board(std::string_view position)
{
    generateValues();
    setPosition(position);
}

void Board::generateValues()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // Zero counts as drawn: it would make a piece invisible in the keys.
    std::unordered_set<std::uint32_t> drawn{0};
    // Redraws until the key is new. The set serves both tables, so no two entries drawn here are
    // equal.
    const auto drawKey = [&drawn] {
        std::uint32_t key = _rand32();
        while (!drawn.insert(key).second)
            key = _rand32();
        return key;
    };

    for (const auto table : {&PositionKeys::primary, &PositionKeys::secondary})
        for (auto& keysOfSquare : hashValues)
            for (const color side : {color::Black, color::Red})
                for (const piece kind : PIECE_KINDS)
                    keysOfSquare[codeOf(side, kind)].*table = drawKey();
}

bool Board::setPosition(std::string_view position)
{
    const auto layout = readLayout(position);
    if (!layout)
        return false;

    // Nothing is cleared until the text has been read in full, which is what keeps the old
    // position after a failure. addPiece then rebuilds the lists, kings and keys from nothing.
    m_squares = {};
    m_kings = {};
    m_pieces = {};
    m_keys = {};
    for (int square = 0; square < SQUARES; ++square)
        if (layout->squares[square] != NO_PIECE)
            addPiece(square, layout->squares[square]);

    // Cleared keys stand for Black to move. Going through switchSides for Red sets the side bit in
    // both keys along with the side.
    m_sideToMove = color::Black;
    if (layout->sideToMove == color::Red)
        switchSides();

    m_history.clear();
    m_positionText = position;
    notifyObservers(BoardChange::PositionSet);
    return true;
}

std::string Board::getPosition() const
{
    std::string text = rowText(*this, 0);
    for (int row = 1; row < ROWS; ++row)
        text += '/' + rowText(*this, row);
    return text + (m_sideToMove == color::Red ? " r" : " b");
}

// A move that ends where it starts only passes the turn. Otherwise the captured piece is noted and
// removed first: movePiece overwrites the square, and would leave the victim in its list and in
// the keys.
void Board::makeMove(Move& move)
{
    if (move.origin() != move.destination()) {
        move.setCapturedPiece(codeAt(move.destination()));
        if (move.capturedPiece() != NO_PIECE)
            removePiece(move.destination());
        movePiece(move.origin(), move.destination());
    }
    m_history.push_back(move);
    switchSides();
    notifyObservers(BoardChange::MoveMade);
}

void Board::unmakeMove()
{
    // A copy, since pop_back destroys the entry. The mover then goes back before the captured
    // piece returns, as both use the destination square.
    const Move move = m_history.back();
    m_history.pop_back();
    if (move.origin() != move.destination()) {
        movePiece(move.destination(), move.origin());
        if (move.capturedPiece() != NO_PIECE)
            addPiece(move.destination(), move.capturedPiece());
    }
    switchSides();
    notifyObservers(BoardChange::MoveUnmade);
}

void Board::makeNullMove()
{
    Move pass = Move::nullMove();
    makeMove(pass);
}

void Board::notifyObservers(BoardChange change) const
{
    for (BoardObserver* observer : m_observers)
        observer->boardChanged(*this, change);
}

// XOR undoes itself, so one call adds a piece to the keys and a second takes it out. It reads the
// piece from the square, so it must run while the piece stands there: after the write in addPiece,
// before the clearing in removePiece.
void Board::alterHashes(int square)
{
    const PositionKeys& keysOfPiece = hashValues[square][codeAt(square)];
    m_keys.primary ^= keysOfPiece.primary;
    m_keys.secondary ^= keysOfPiece.secondary;
}

void Board::addPiece(int square, PieceCode code)
{
    m_squares[square] = code;
    m_pieces[code].push_back(square);
    if (kindOf(code) == piece::King)
        m_kings[indexOf(colorOf(code))] = square;
    alterHashes(square);
}

void Board::removePiece(int square)
{
    alterHashes(square);
    std::erase(m_pieces[codeAt(square)], square);
    m_squares[square] = NO_PIECE;
}

void Board::movePiece(int from, int to)
{
    const PieceCode code = codeAt(from);
    alterHashes(from);
    if (kindOf(code) == piece::King)
        m_kings[indexOf(colorOf(code))] = to;
    // Replaced in place, so that moving a piece and taking the move back leave its list in the
    // same order.
    std::ranges::replace(m_pieces[code], from, to);
    m_squares[to] = code;
    m_squares[from] = NO_PIECE;
    alterHashes(to);
}

void Board::switchSides()
{
    m_sideToMove = opponentOf(m_sideToMove);
    m_keys.primary ^= PositionKeys::RED_TO_MOVE;
    m_keys.secondary ^= PositionKeys::RED_TO_MOVE;
}

std::ostream& operator<<(std::ostream& out, const Board& board)
{
    for (int row = 0; row < ROWS; ++row) {
        // Row 0 is labelled 9 and the last row 0, so ranks count up from Red's side.
        out << ROWS - 1 - row;
        for (int column = 0; column < COLUMNS; ++column)
            out << ' ' << letterOf(board.codeAt(squareAt(column, row)));
        out << '\n';
    }
    return out << "  a b c d e f g h i\n";
}

} // namespace kobal
