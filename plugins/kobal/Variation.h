#pragma once

#include "Move.h"

#include <string>
#include <vector>

namespace kobal {

/// One move of a line of play.
struct PVEntry
{
    /// Why the line ends with this move.
    enum class Flag
    {
        Plain,
        FromTable,
        NullMoveCut,
        NoReply,
        KingLeftAttacked
    };

    Move move;
    Flag flag = Flag::Plain;
};

using Variation = std::vector<PVEntry>;

/// Does nothing to an empty line, such as the root's or that after a null move.
inline void markLastEntry(Variation& line, PVEntry::Flag flag)
{
    if (!line.empty())
        line.back().flag = flag;
}

inline void append(Variation& line, const Variation& continuation)
{
    line.insert(line.end(), continuation.begin(), continuation.end());
}

/// The moves, each followed by a blank, and the marker of the last entry's flag.
std::string variationText(const Variation& line);

} // namespace kobal
