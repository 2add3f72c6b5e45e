/*
 * Loads positions and their moves from a text file into a map on construction, then answers each
 * lookup with a random pick from the stored list. Words that do not parse as moves are dropped, so
 * a known position may have an empty list.
 */
#include "OpeningBook.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

namespace kobal {

namespace {

std::vector<Move::Packed> readMoves(const std::string& text)
{
    std::vector<Move::Packed> moves;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        if (const Move move(word); !move.isNull())
            moves.push_back(move.pack());
    return moves;
}

} // namespace

OpeningBook::OpeningBook(const std::string& fileName)
{
    _read(fileName);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void OpeningBook::_read(const std::string& fileName)
{
    std::ifstream file(fileName);
    if (!file) {
        std::cerr << "Can't open " << fileName << '\n';
        return;
    }

    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            std::cerr << "Illegal book entry at line " << number << '\n';
        else
            m_moves.try_emplace(line.substr(0, colon), readMoves(line.substr(colon + 1)));
    }
    // Set once the file has opened, even if some lines were rejected.
    m_valid = true;
}

Move::Packed OpeningBook::getMove(const Board& board) const
{
    const auto entry = m_moves.find(board.getPosition());
    // An empty list must stop here, as the modulo below would divide by zero.
    if (entry == m_moves.end() || entry->second.empty())
        return 0;
    return entry->second[std::rand() % entry->second.size()];
}

} // namespace kobal
