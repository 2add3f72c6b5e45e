/*
 * Reads the reference files into memory for their users. Each file is parsed on first use and kept
 * for the rest of the run; a missing file or a short row throws.
 */
#include "ReferenceData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace reference {
namespace {

// An empty text gives no fields and a final separator adds none, but gaps inside count: "a//b"
// gives "a", "" and "b", while "a/" gives just "a".
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

std::vector<std::string> ReadLines(const std::string& name)
{
    std::ifstream file(REFERENCE_DATA_DIR "/" + name);
    if (!file)
        throw std::runtime_error("Cannot open the reference file " + name);
    std::ostringstream content;
    content << file.rdbuf();
    return Split(content.str(), '\n');
}

std::vector<Position> ReadPositions()
{
    std::vector<Position> positions;
    int lineNumber = 0;
    for (const std::string& line : ReadLines("positions.txt")) {
        // Comment lines count too, so the number in a name matches the line in the file.
        ++lineNumber;
        if (line.starts_with('#'))
            continue;
        const std::vector<std::string> fields = Split(line, '|');
        positions.push_back({.name = fields.at(0) + "_" + std::to_string(lineNumber),
                             .kind = fields.at(0),
                             .pastMoves = Split(fields.at(1), '/'),
                             .text = fields.at(2),
                             .legalMoves = Split(fields.at(3), '/'),
                             .sequencesOfTwo = std::stoull(fields.at(4)),
                             .sequencesOfThree = std::stoull(fields.at(5))});
    }
    return positions;
}

} // namespace

const std::vector<Position>& Positions()
{
    // Initialised once, even with several threads. If reading throws, the next call tries again.
    static const std::vector<Position> positions = ReadPositions();
    return positions;
}

const std::vector<std::string>& LongGame()
{
    static const std::vector<std::string> moves = Split(ReadLines("long-game.txt").at(0), '/');
    return moves;
}

} // namespace reference
