#pragma once

#include "Record.h"

#include <vector>

namespace arvel {

/// Chooses a position's record. It leaves out the side to move.
using Key = std::uint32_t;

/// The records of one engine, in one table for each side to move.
class HashTable
{
public:
    /// Allocates two to the given power records in all.
    explicit HashTable(int size_bits);

    Record& record(Key key, Color player) { return m_tables[player][key & m_mask]; }

    /// Starts a new search by ageing every record.
    void clear();

private:
    Key m_mask;
    std::array<std::vector<Record>, 2> m_tables;
};

} // namespace arvel
