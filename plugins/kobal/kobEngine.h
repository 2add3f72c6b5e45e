#pragma once

#include "Board.h"
#include "Evaluator.h"
#include "Killers.h"
#include "Lawyer.h"
#include "OpeningBook.h"
#include "Options.h"
#include "Settings.h"
#include "Timer.h"
#include "TranspositionTable.h"
#include "Variation.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace kobal {

// Scores are for the side to move.

/// Beyond every score. It is also that of a side which can take the king, so that the move before,
/// an illegal one, never becomes the best.
inline constexpr int INFINITE_SCORE = 3000;
/// A side without a legal move has lost.
inline constexpr int LOST_SCORE = -2000;

/// What a position is searched with; the defaults are the root's.
struct SearchNode
{
    int alpha = -INFINITE_SCORE;
    int beta = INFINITE_SCORE;
    int ply = 0;   ///< The distance from the root.
    int depth = 0; ///< The ply at which the search stops.
    bool legalOnly = false;
    bool nullMoveAllowed = true;
    bool verify = true; ///< A null move that fails high only shortens the search.

    int pliesLeft() const { return depth - ply; }

    /// The node after a move that is tried with the given window of this side's scores.
    SearchNode child(int lower, int upper) const
    {
        return {.alpha = -upper, .beta = -lower, .ply = ply + 1, .depth = depth, .verify = verify};
    }
};

/// KOBAL's search: by default fail-soft alpha-beta to a fixed depth, with verified null-move
/// pruning, a transposition table and killer moves. It follows the changes of the default Options.
///
/// The adapter owns it; the board and the lawyer must outlive it. It runs on the caller's thread
/// and plays its moves on the board, which nobody else may use meanwhile.
class kobEngine : public OptionsObserver
{
public:
    /// The book is opened here or never.
    kobEngine(Board& board, Lawyer& lawyer, const Settings& settings = {});
    ~kobEngine() override;

    kobEngine(const kobEngine&) = delete;
    kobEngine& operator=(const kobEngine&) = delete;

    /// Searches the board's position and returns its score. Fetch the move before the next call.
    int think();

    bool thinking() const { return m_state == State::Thinking; }
    bool doneThinking() const { return m_state == State::Done; }
    void endSearch() { m_state = State::Done; }

    /// The move found, or the null move when there is none. Readies the engine for a new search.
    Move getMove();

    void optionChanged(const std::string& name) override;

    const Settings& settings() const { return m_settings; }
    const Variation& variation() const { return m_variation; }
    int nodeCount() const { return m_nodeCount; }
    Timer& timer(color side) { return side == color::Red ? m_redTimer : m_blackTimer; }

    /// Searches the board's position as the given node and appends the best play to the line.
    int search(Variation& line, SearchNode node);

    /// Puts the table's move on the move-ordering list, and may narrow the node's window. Returns
    /// the entry when it can stand for the node's search, whether or not its score is exact.
    std::optional<TNode> tableSearch(SearchNode& node);
    void tableSet(const SearchNode& node, const Move& move, int score);

private:
    enum class State : std::int16_t
    {
        Thinking,
        Done,
        NewSearch
    };

    void openBook();
    void beginSearch();
    bool takeBookMove();
    int deepenIteratively(int guess);
    int searchRoot(Variation& line, int depth, int guess);
    int mtd(Variation& line, int depth, int guess);
    void post(int depth, int score) const;

    int searchInterior(Variation& line, const SearchNode& received);
    bool mayTryNullMove(const SearchNode& node) const;
    int searchAfterNullMove(const SearchNode& node, int reduction);
    int searchAfterMove(Move move, Variation& line, const SearchNode& child);
    MoveList sortedMoves(bool legalOnly);
    int searchMoves(Variation& line, const MoveList& moves, const SearchNode& node);
    int alphaBeta(Variation& line, const MoveList& moves, const SearchNode& node);
    int negaScout(Variation& line, const MoveList& moves, const SearchNode& node);
    template <class MoveSearch>
    int findBest(Variation& line, const MoveList& moves, int beta, MoveSearch searchMove);

    int quiescence(Variation& line, SearchNode node);
    MoveList leadingCaptures();
    int leafScore(int ply) const { return m_evaluator.evaluatePosition(m_board, m_lawyer) - ply; }

    Board& m_board;
    Lawyer& m_lawyer;
    const Evaluator& m_evaluator = Evaluator::defaultEvaluator();
    std::unique_ptr<OpeningBook> m_book;
    TranspositionTable m_table;
    Variation m_variation;
    State m_state = State::NewSearch;
    Settings m_settings;
    Killers m_killers;

    /// The moves to try first at the node entered last: the table's move, then the killers. All
    /// nodes share the list, so one that tries a null move gives up its table move and keeps what
    /// the last node below it left there.
    MoveList m_moveOrdering;

    bool m_stopped = false;
    Timer m_redTimer;
    Timer m_blackTimer;
    const Timer* m_currentTimer = &m_redTimer;
    int m_nodeCount = 0;
    std::chrono::steady_clock::time_point m_startTime;
};

} // namespace kobal
