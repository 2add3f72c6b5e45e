#pragma once

#include "corvane/Book.h"
#include "corvane/HashTable.h"
#include "corvane/SortStruct.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace Corvane {

/// All the memory of a search, so that a search allocates nothing. Only the book outlasts a move.
struct SearchTables
{
    Move result = NO_MOVE; ///< The best move so far, which the root also tries first.
    History history{};
    std::array<Killers, LIMIT_DEPTH> killers{};
    HashTable hashTable;
    Book book;
};

/// One search for one move: the book, then an iteratively deepened principal-variation search with
/// null move, check extension and quiescence. It borrows all that it is given and runs on the
/// caller's thread.
class Searcher
{
public:
    Searcher(PositionStruct& position, SearchTables& tables, std::FILE* progress = stdout)
        : m_position(position),
          m_tables(tables),
          m_progress(progress)
    {}

    /// NO_MOVE when there is no legal move. The time is the processor's, in seconds, and is looked
    /// at only between iterations.
    Move SearchMain(int depthLimit, int timeLimit);

    std::uint64_t Nodes() const { return m_nodes; }

private:
    enum class NullMove
    {
        Allowed,
        Forbidden
    };

    int SearchRoot(int depth);
    int SearchFull(int alpha, int beta, int depth, NullMove nullMove = NullMove::Allowed);
    int SearchQuiesc(int alpha, int beta);
    void SetBestMove(Move move, int depth);

    Move _BookMove();
    int _CountLegalMoves();
    void _Deepen(int depthLimit, int timeLimit, std::clock_t start);
    std::optional<int> _ValueWithoutSearch() const;
    int _NullMoveValue(int beta, int depth);
    int _SearchMoves(int alpha, int beta, int depth, Move hashMove);
    int _SearchLaterMove(int alpha, int beta, int depth, NullMove inFullWindow);
    int _DepthAfterMove(int depth) const;
    int _MatedValue() const { return m_position.Distance() - MATE_VALUE; }

    PositionStruct& m_position;
    SearchTables& m_tables;
    std::FILE* m_progress;
    std::uint64_t m_nodes = 0;
};

} // namespace Corvane
