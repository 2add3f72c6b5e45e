#pragma once

#include "Board.h"
#include "HashTable.h"
#include "Move.h"

#include <cstdint>
#include <vector>

namespace kobal {

/// What a search found out about a position.
struct TNode : HashNode
{
    enum class Flag : std::uint8_t
    {
        Empty,
        Exact,
        UpperBound,
        LowerBound
    };

    Move::Packed move = 0;
    std::int32_t score = 0;
    Flag flag = Flag::Empty;
    int depth = -1;    ///< The plies searched below the position.
    bool stale = true; ///< Not found since it was stored or the table was flushed.
};

/// The results of earlier searches, in one table for each side to move. The engine owns it.
class TranspositionTable
{
public:
    explicit TranspositionTable(int bits) : m_red(bits), m_black(bits) {}

    /// Replaces what is in the entry's slot, unless that is deeper and not stale.
    void store(const TNode& entry);

    /// The entry of the board's position, which is then no longer stale; else an empty entry.
    TNode find(const Board& board);

    /// Marks every entry stale. They can still be found.
    void flush();

private:
    HashTable<TNode>& tableFor(std::uint32_t key)
    {
        return (key & PositionKeys::RED_TO_MOVE) != 0 ? m_red : m_black;
    }

    HashTable<TNode> m_red;
    HashTable<TNode> m_black;

    /// Leads to every entry that is not stale. A pass over both tables at each flush would take
    /// longer than a search at the default depth.
    std::vector<std::uint32_t> m_freshKeys;
};

} // namespace kobal
