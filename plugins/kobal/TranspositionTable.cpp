/*
 * Keeps search results between searches, letting stale ones give way to shallower new ones. Each
 * entry made fresh, by store or by find, has its key noted, and flush ages just those.
 */
#include "TranspositionTable.h"

namespace kobal {

void TranspositionTable::store(const TNode& entry)
{
    HashTable<TNode>& table = tableFor(entry.key);
    const TNode& old = table.find(entry.key);
    if (!old.stale && entry.depth < old.depth)
        return;
    table.insert(entry.key, entry);
    if (!entry.stale)
        m_freshKeys.push_back(entry.key);
}

TNode TranspositionTable::find(const Board& board)
{
    const std::uint32_t key = board.primaryHash();
    TNode& entry = tableFor(key).find(key);
    // Different positions can share a slot, so both hashes must match.
    if (entry.key != key || entry.lock != board.secondaryHash())
        return {};
    if (entry.stale) {
        entry.stale = false;
        m_freshKeys.push_back(key);
    }
    return entry;
}

void TranspositionTable::flush()
{
    for (const std::uint32_t key : m_freshKeys)
        tableFor(key).find(key).stale = true;
    m_freshKeys.clear();
}

} // namespace kobal
