#pragma once

#include "penorak/GameClock.h"
#include "penorak/HashTable.h"
#include "penorak/MovePicker.h"

#include <array>
#include <optional>

namespace penorak {

/// The working memory of a search besides the hash table, so that a search allocates nothing.
struct SearchTables
{
    static constexpr int KILLER_LEVELS = 500;

    std::array<Move, MAX_LEVEL * WINDOW_SIZE> moveStack;
    std::array<Killers, KILLER_LEVELS> killer;
    /// Cut-offs by move, weighted by depth. Move ordering does not consult it at present.
    std::array<int, Move::IDS> history{};

    /// The descending comparison by history.
    bool historyComp(Move left, Move right) const
    {
        return history[left.Id()] > history[right.Id()];
    }
};

struct SearchSettings
{
    int MaxDepth = 60;
    bool Post = false;      ///< Print a progress line after each iteration of the root.
    bool Randomize = false; ///< Vary the first moves of a game.
};

struct SearchResult
{
    Move move; ///< None when every move is illegal or a perpetual check.
    int score = 0;
    int depth = 0; ///< Of the last iteration.
    std::uint64_t nodeCnt = 0;
};

/// One search for one move: alpha-beta with a hash table, null move, check extension and iterative
/// deepening in every node. It borrows all that it is given and runs on the caller's thread.
class Searcher
{
public:
    Searcher(Position& position, HashTable& hashTable, SearchTables& tables,
             const SearchSettings& settings, const TimeBudget& budget);

    /// `last` led to the position, and `gamePlies` have been played in the game.
    SearchResult Run(Move last, int gamePlies);

private:
    /// Where in its parent's order the move that led to a node came.
    enum class Pv
    {
        First,
        Later,
        AfterOrdering
    };

    struct Node;
    struct Best;

    int Search(int alpha, int beta, Move last, Pv pv, int depth);
    int _Examine(Node& node, Move last);
    bool _NullMoveCutsOff(const Node& node);
    int _Deepen(const Node& node, MovePicker& picker, bool hasHashMove, HashEntry& slot);
    Best _SearchMoves(const Node& node, MovePicker& picker, int depth, int bestScore);
    int _SearchMove(const Node& node, Move move, int alpha, Pv pv, int depth);
    void _RewardCutOff(Move move, bool isQuiet, int depth);
    void _Store(HashEntry& slot, const Node& node, const Best& best, int depth) const;
    bool _ConcludeRootIteration(const Node& node, const Best& best, int depth);
    void _PrintProgress(const Node& node) const;
    int _OpeningNoise() const;

    Position& m_position;
    HashTable& m_hashTable;
    SearchTables& m_tables;
    const SearchSettings m_settings;
    const TimeBudget m_budget;
    int m_level = 0; ///< 1 at the root.
    std::optional<std::uint32_t> m_noiseSeed;
    SearchResult m_result;
};

} // namespace penorak
