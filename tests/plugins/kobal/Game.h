/*
 * Builds the fixtures that the kobal tests share: a board with its lawyer, and the same with an
 * engine on top. Moves and squares are written as text, and a position or move that is refused
 * throws std::invalid_argument, so a mistyped test stops at once.
 */
#pragma once

#include "kobal/Board.h"
#include "kobal/Lawyer.h"
#include "kobal/kobEngine.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kobal::test {

inline MoveList movesOf(const std::string& texts)
{
    MoveList moves;
    std::istringstream words(texts);
    for (std::string word; words >> word;)
        moves.emplace_back(word);
    return moves;
}

/// Such as "e0" for the square of Red's king.
inline int squareOf(const std::string& text)
{
    // Doubling the text gives a move from the square to itself, such as "e0e0", so Move does the
    // parsing.
    return Move(text + text).origin();
}

/// A board with its lawyer.
struct Game
{
    explicit Game(std::string_view position = Board::defaultPosition)
    {
        if (!board.setPosition(position))
            throw std::invalid_argument(std::string(position));
    }

    void play(const std::string& texts)
    {
        // Moves before an illegal one stay on the board when this throws.
        for (Move move : movesOf(texts)) {
            if (!lawyer.legalMove(move))
                throw std::invalid_argument(move.getText());
            board.makeMove(move);
        }
    }

    MoveList moves(bool legalOnly)
    {
        MoveList list;
        lawyer.generateMoves(list, legalOnly);
        return list;
    }

    Board board;
    // Declared after the board because it is built from it.
    Lawyer lawyer{board};
};

/// A game with an engine.
struct Player : Game
{
    explicit Player(const Settings& settings = {},
                    std::string_view position = Board::defaultPosition)
        : Game(position),
          engine(board, lawyer, settings)
    {}

    Move answer()
    {
        // After think() the move has to be fetched before the engine will think again.
        score = engine.think();
        return engine.getMove();
    }

    kobEngine engine;
    int score = 0;
};

} // namespace kobal::test
