#include "penorak/Zobrist.h"

#include <cstdlib>

namespace penorak {
namespace {

constexpr int DISCARDED_DRAWS = 50;

constexpr bool IsEmptyCodeWord(int word)
{
    const int offset = word - Zobrist[EMPTY];
    return offset >= 0 && offset < SQUARES && offset % ROW <= FILES;
}

/// One value of the generator may have as few as 15 bits, so four are mixed.
std::uint32_t DrawWord()
{
    std::array<std::uint32_t, 4> draws{};
    for (std::uint32_t& draw : draws)
        draw = static_cast<std::uint32_t>(std::rand());
    return draws[0] + draws[1] / 100 + draws[2] * 138753 + draws[3] * 193;
}

} // namespace

std::array<std::uint32_t, ZOB_WORDS> Zob;

void DrawKeyWords()
{
    for (int draw = 0; draw < DISCARDED_DRAWS; ++draw)
        std::rand();
    for (int word = 0; word < ZOB_WORDS; ++word) {
        const std::uint32_t drawn = DrawWord();
        Zob[word] = IsEmptyCodeWord(word) ? 0 : drawn;
    }
}

} // namespace penorak
