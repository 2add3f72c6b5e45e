/*
 * Gives each table 2^(size_bits - 1) records, a power of two, so that masking picks one.
 */
#include "HashTable.h"

namespace arvel {

HashTable::HashTable(int size_bits) : m_mask((Key{1} << (size_bits - 1)) - 1)
{
    for (auto& table : m_tables)
        table.resize(m_mask + 1);
}

void HashTable::clear()
{
    for (auto& table : m_tables)
        for (Record& each : table)
            each.age();
}

} // namespace arvel
