/*
 * Finds a move by recursive alpha-beta search on one shared position. Search scores a node through
 * _Examine, which tries the cheap answers first and then either looks at captures alone or lets
 * _Deepen run _SearchMoves at growing depths. _SearchMove plays a move, calls Search with the
 * window negated and takes the move back. As each level undoes its changes to the position and to
 * m_level, the keys and tables used after a child's search are the node's own again. The clock is
 * read only at the root.
 */
#include "penorak/Searcher.h"

#include "penorak/Evaluation.h"
#include "penorak/Notation.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace penorak {
namespace {

// Marks the root, whose iterations really count up from 1 until _ConcludeRootIteration ends them.
constexpr int ROOT_DEPTH = 1000;
constexpr int TEMPO_BONUS = 3;
constexpr int NULL_MOVE_REDUCTION = 3;
constexpr int LAST_RANDOMIZED_PLY = 7;
constexpr int DRAW = 0;

/// A mate costs the loser one point less for each move that it lasts, so the score tells at which
/// depth it has been seen in full.
constexpr bool IsMateWithin(int score, int depth)
{
    // With WON at 10000, a win of 9999 counts as final from depth 1 and 9998 from depth 3; a loss
    // of -9999 does from depth 2 and -9998 from depth 4.
    return depth >= 2 * (WON - score) - 1 || depth >= 2 * (WON + score);
}

} // namespace

struct Searcher::Node
{
    int alpha;
    int beta;
    Pv pv;
    int nominalDepth;
    int staticScore;
    bool inCheck;

    bool IsRoot() const { return nominalDepth == ROOT_DEPTH; }
    int Depth() const { return nominalDepth + (inCheck ? 1 : 0); }
    // Nominal depths never fall below 0, so a node in check has at least depth 1 and gets all its
    // moves, not just captures.
    bool IsQuiescent() const { return Depth() <= 0; }

    /// Without a hash move, shallower iterations find one.
    int FirstIteration(bool hasHashMove) const
    {
        if (IsRoot())
            return 1;
        if (hasHashMove)
            return Depth();
        // Sharing the parity of the full depth lets steps of two end exactly on it: depth 6 runs
        // 2, 4, 6 and depth 5 runs 1, 3, 5.
        if (pv == Pv::First)
            return 2 - Depth() % 2;
        return Depth() > 2 ? 1 : Depth();
    }

    int IterationAfter(int depth) const
    {
        if (IsRoot())
            return depth + 1;
        // Without a hash move, a later node of depth 6 runs 1, 5, 6.
        return pv == Pv::First ? depth + 2 : std::max(depth + 1, Depth() - 1);
    }
};

struct Searcher::Best
{
    int score;
    Move move;
};

Searcher::Searcher(Position& position, HashTable& hashTable, SearchTables& tables,
                   const SearchSettings& settings, const TimeBudget& budget)
    : m_position(position),
      m_hashTable(hashTable),
      m_tables(tables),
      m_settings(settings),
      m_budget(budget)
{}

SearchResult Searcher::Run(Move last, int gamePlies)
{
    const auto random = static_cast<std::uint32_t>(std::rand());
    if (m_settings.Randomize && gamePlies <= LAST_RANDOMIZED_PLY)
        m_noiseSeed = random;
    m_tables.history.fill(0);
    m_result.score = Search(-WON, WON, last, Pv::Later, ROOT_DEPTH);
    return m_result;
}

int Searcher::Search(int alpha, int beta, Move last, Pv pv, int depth)
{
    ++m_result.nodeCnt;
    const Colour stm = m_position.SideToMove();
    const int staticScore = m_position.GetTally().difEval + Evaluate(m_position, stm) + TEMPO_BONUS;
    // Tested before m_level grows, so nodes use levels 1 to MAX_LEVEL and their move windows stay
    // inside moveStack.
    if (m_level == MAX_LEVEL)
        return staticScore;

    // A loss is a point smaller for each move that it is put off, which makes the engine delay
    // losses and hurry gains. The window moves down to allow for the point added on the way out.
    Node node{.alpha = alpha < staticScore ? alpha - 1 : alpha,
              .beta = beta <= staticScore ? beta - 1 : beta,
              .pv = pv,
              .nominalDepth = depth,
              .staticScore = staticScore,
              .inCheck = m_position.GaveCheck(last)};
    ++m_level;
    const int best = _Examine(node, last);
    --m_level;
    // A side without a legal move has -10000 and returns -9999; its opponent sees 9999, and the
    // loser one move earlier gets -9998. With alpha 50 and a static score of 55 the node works
    // with 49, since a raw 50 leaves as 51.
    return best < staticScore ? best + 1 : best;
}

/// Tries the ways to a score from the cheapest to the dearest.
int Searcher::_Examine(Node& node, Move last)
{
    // Even the worst score reaches beta once a quicker mate is known than this line could give.
    const int assured = node.IsQuiescent() ? node.staticScore : -WON;
    if (assured >= node.beta)
        return assured;

    HashEntry& slot = m_hashTable.SlotFor(m_position);
    const bool isHit = slot.IsFor(m_position);
    if (isHit && slot.Settles(node.alpha, node.beta, node.Depth()))
        return slot.score;
    // Copied now, because the null-move search below may store another position in this slot.
    const Move hashMove = isHit ? slot.GetMove() : Move();

    // The parent sees -WON, which cannot beat the score it starts from, so the illegal move is
    // never chosen.
    if (m_position.ExposedOwnKing(last))
        return WON;
    if (_NullMoveCutsOff(node))
        return node.beta;

    const MoveWindow window(&m_tables.moveStack[(m_level - 1) * WINDOW_SIZE], WINDOW_SIZE);
    const MoveList moves = node.IsQuiescent() ? GenerateCaptures(m_position, window)
                                              : GenerateMoves(m_position, window);
    if (moves.takesKing)
        return WON;
    MovePicker picker(moves, m_tables.killer[m_level]);
    const bool hasHashMove = picker.PromoteHashMove(hashMove);

    if (!node.IsQuiescent())
        return _Deepen(node, picker, hasHashMove, slot);
    // The side to move may decline every capture, so its static score is a floor for alpha and for
    // the result.
    node.alpha = std::max(node.alpha, node.staticScore);
    return _SearchMoves(node, picker, 1, node.staticScore).score;
}

// Gives the opponent a free move; if a shallower search still reaches beta, a real move is assumed
// to do so too. In check, a pass would only let the king be taken. The window is one point wide
// because only reaching beta matters. At depth 6 the reply is searched to 3, or to 2 after a late
// move.
bool Searcher::_NullMoveCutsOff(const Node& node)
{
    if (node.IsQuiescent() || node.inCheck || node.staticScore < node.beta)
        return false;
    const int reduction = NULL_MOVE_REDUCTION + (node.pv == Pv::AfterOrdering ? 1 : 0);
    const Position::Undo undo = m_position.Pass();
    const int score = -Search(-node.beta, 1 - node.beta, NULL_MOVE, Pv::Later,
                              std::max(0, node.Depth() - reduction));
    m_position.TakeBackPass(undo);
    return score >= node.beta;
}

// Returns the last iteration's score; the earlier ones improve the move order. With no legal move
// that is -WON, in check or not, so stalemate loses like mate.
int Searcher::_Deepen(const Node& node, MovePicker& picker, bool hasHashMove, HashEntry& slot)
{
    Best best{-WON, {}};
    for (int depth = node.FirstIteration(hasHashMove); depth <= node.Depth();
         depth = node.IterationAfter(depth)) {
        best = _SearchMoves(node, picker, depth, -WON);
        if (best.score < node.beta) {
            if (node.IsRoot() && _ConcludeRootIteration(node, best, depth))
                break;
            // At the root, an iteration that tlim2 cuts short has thus looked at the previous best
            // move first, so its partial result can replace the old one.
            if (depth < node.Depth())
                picker.MoveToFront(best.move);
        }
        if (node.nominalDepth > 0)
            _Store(slot, node, best, depth);
    }
    return best.score;
}

/// One iteration. `bestScore` is what the side to move has without making a move.
Searcher::Best Searcher::_SearchMoves(const Node& node, MovePicker& picker, int depth,
                                      int bestScore)
{
    Best best{bestScore, {}};
    int alpha = node.alpha;
    bool isFirst = true;
    picker.StartIteration();
    for (Move move = picker.Next(); !move.IsNone(); move = picker.Next(), isFirst = false) {
        const Pv laterPv = picker.PickedLateMove() ? Pv::AfterOrdering : Pv::Later;
        const int score = _SearchMove(node, move, alpha, isFirst ? Pv::First : laterPv, depth - 1);
        if (score > best.score) {
            best = {score, move};
            alpha = std::max(alpha, score);
            if (score >= node.beta) {
                _RewardCutOff(move, picker.PickedQuietMove(), depth);
                break;
            }
        }
        // Stopping before a playable move is known would resign a sound position.
        if (node.IsRoot() && !best.move.IsNone() && m_budget.Elapsed() > m_budget.tlim2)
            break;
    }
    return best;
}

int Searcher::_SearchMove(const Node& node, Move move, int alpha, Pv pv, int depth)
{
    const Colour mover = m_position.SideToMove();
    // Every other illegal move is found out by the next node, from the move alone.
    const bool needsFullTest = node.inCheck || move.From() == m_position.KingSquare(mover);

    const Position::Undo undo = m_position.Play(move, node.inCheck);
    m_hashTable.Prefetch(m_position);
    // Play negates the balance at each ply, so the noise keeps favouring the same side down the
    // line, and TakeBack drops it with the rest of the tally.
    if (node.IsRoot())
        m_position.AddToBalance(_OpeningNoise());

    // A plain repetition is a draw and is not searched. Repeating by perpetual check counts as an
    // illegal move, while a line in which the opponent does the checking is searched as usual.
    const Repetition repetition = m_position.FindRepetition();
    const bool isForbidden =
        repetition == Repetition::MoverChecks ||
        (needsFullTest && m_position.StupidInCheck(mover, m_position.KingSquare(mover)));
    int score = DRAW;
    if (isForbidden)
        score = -WON;
    else if (repetition != Repetition::Plain)
        score = -Search(-node.beta, -alpha, move, pv, depth);

    m_position.TakeBack(move, undo);
    return score;
}

void Searcher::_RewardCutOff(Move move, bool isQuiet, int depth)
{
    Killers& killers = m_tables.killer[m_level];
    // Keeps the two killers different: with A and B stored, a cut-off by C leaves C and A, and one
    // by A changes nothing.
    if (isQuiet && killers[0] != move)
        killers = {move, killers[0]};
    m_tables.history[move.Id()] += depth * depth;
}

void Searcher::_Store(HashEntry& slot, const Node& node, const Best& best, int depth) const
{
    slot.checkWord = m_position.GetTally().hashKeyH;
    slot.score = static_cast<std::int16_t>(best.score);
    slot.from = best.move.From();
    slot.to = best.move.To();
    slot.depth = depth - (node.inCheck ? 1 : 0);
    // In a window from 10 to 20, a score of 15 gets both flags and is exact, 25 is only a lower
    // bound and 10 only an upper one.
    slot.flags = (best.score > node.alpha ? HashEntry::LOWER_BOUND : 0) |
                 (best.score < node.beta ? HashEntry::UPPER_BOUND : 0);
}

/// Notes the iteration's result and tells whether it is final.
bool Searcher::_ConcludeRootIteration(const Node& node, const Best& best, int depth)
{
    // Recorded before the stopping tests, so the last iteration counts as well.
    m_result.move = best.move;
    m_result.score = best.score;
    m_result.depth = depth;
    if (m_settings.Post)
        _PrintProgress(node);
    std::fflush(stdout);
    return m_budget.Elapsed() > m_budget.tlim || depth >= m_settings.MaxDepth ||
           IsMateWithin(best.score, depth);
}

void Searcher::_PrintProgress(const Node& node) const
{
    constexpr int MILLISECONDS_PER_CENTISECOND = 10;
    const auto centiseconds = static_cast<int>(m_budget.Elapsed() / MILLISECONDS_PER_CENTISECOND);
    const Position::Tally& tally = m_position.GetTally();
    const auto [p1, p2, p3, p4] = EvaluateTerms(m_position);
    std::printf("%2d %6d %6d %10" PRIu64 " %s {%d,%d(%d,%d,%d,%d)%x}\n", m_result.depth,
                m_result.score, centiseconds, m_result.nodeCnt, FormatMove(m_result.move).c_str(),
                node.staticScore, tally.difEval, p1, p2, p3, p4, tally.materialIndex);
}

/// From -8 to 7, and the same for a position in every iteration of one search.
int Searcher::_OpeningNoise() const
{
    constexpr std::uint32_t MULTIPLIER = 756195691;
    constexpr int SHIFT = 27;
    constexpr int RANGE = 16;
    if (!m_noiseSeed)
        return 0;
    // The product wraps at 32 bits and its top five bits give 0 to 31; 21, for example, becomes 5
    // and then -3.
    const std::uint32_t mixed = (*m_noiseSeed ^ m_position.GetTally().hashKeyL) * MULTIPLIER;
    return static_cast<int>(mixed >> SHIFT) % RANGE - RANGE / 2;
}

} // namespace penorak
