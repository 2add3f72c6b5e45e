// The engine's search of the game tree.
#include "CompareMovesInBoard.h"
#include "kobEngine.h"

#include <algorithm>

namespace kobal {

namespace {

/// By how many plies a node is shortened while its null move is being verified.
constexpr int VERIFICATION_REDUCTION = 2;

/// Checks can answer checks for ever, so even the capture search needs a horizon.
constexpr int MAX_QUIESCENCE_PLIES = 16;

/// Room for the moves of nearly every position, so that a list is allocated once.
constexpr std::size_t USUAL_MOVE_COUNT = 80;

TNode::Flag flagOf(int score, const SearchNode& node)
{
    if (score < node.alpha)
        return TNode::Flag::UpperBound;
    return score < node.beta ? TNode::Flag::Exact : TNode::Flag::LowerBound;
}

void narrowWindow(SearchNode& node, const TNode& entry)
{
    if (entry.flag == TNode::Flag::Exact || entry.score <= node.alpha || entry.score >= node.beta)
        return;
    (entry.flag == TNode::Flag::UpperBound ? node.beta : node.alpha) = entry.score;
    node.nullMoveAllowed = false;
}

int answerFromTable(Variation& line, const TNode& entry)
{
    line.push_back({Move::unpack(entry.move), PVEntry::Flag::FromTable});
    return entry.score;
}

int cutByNullMove(Variation& line, int score)
{
    markLastEntry(line, PVEntry::Flag::NullMoveCut);
    return score;
}

} // namespace

int kobEngine::search(Variation& line, SearchNode node)
{
    if (m_stopped)
        return 0;
    if (!m_currentTimer->haveTimeLeftForMove()) {
        m_stopped = true;
        return -INFINITE_SCORE;
    }

    m_moveOrdering.clear();
    ++m_nodeCount;

    if (m_lawyer.inCheck(opponentOf(m_board.sideToMove()))) {
        markLastEntry(line, PVEntry::Flag::KingLeftAttacked);
        return INFINITE_SCORE;
    }
    if (node.pliesLeft() > 0)
        return searchInterior(line, node);
    return m_settings.quiescence ? quiescence(line, node) : leafScore(node.ply);
}

int kobEngine::searchInterior(Variation& line, const SearchNode& received)
{
    SearchNode node = received;
    if (const auto entry = tableSearch(node))
        return answerFromTable(line, *entry);

    node.verify = node.verify && m_settings.verifyNullMove;
    bool verifying = false;
    if (mayTryNullMove(node)) {
        const int score = searchAfterNullMove(node, m_settings.nullMoveReduction);
        if (score > node.beta) {
            if (!node.verify)
                return cutByNullMove(line, score);
            node.depth -= VERIFICATION_REDUCTION;
            node.verify = false;
            verifying = true;
        }
    }

    m_killers.setUpKillers(m_moveOrdering, node.ply);
    const MoveList moves = sortedMoves(node.legalOnly);
    if (moves.empty()) {
        markLastEntry(line, PVEntry::Flag::NoReply);
        return LOST_SCORE + node.ply;
    }

    Variation best;
    int score = searchMoves(best, moves, node);
    if (verifying && score < node.beta && !m_stopped) {
        // No move was as good as passing, so the null move cannot be trusted here.
        best.clear();
        ++node.depth;
        node.verify = true;
        score = searchMoves(best, moves, node);
    }

    if (!best.empty() && !m_stopped) {
        if (score > node.beta)
            m_killers.newKiller(best.front().move, node.ply);
        SearchNode searched = received;
        searched.depth = node.depth;
        tableSet(searched, best.front().move, score);
    }
    append(line, best);
    return score;
}

bool kobEngine::mayTryNullMove(const SearchNode& node) const
{
    return node.ply > 0 && !node.legalOnly && node.nullMoveAllowed && m_settings.nullMove &&
           (!node.verify || node.pliesLeft() > VERIFICATION_REDUCTION);
}

/// Asks only whether passing is good enough to beat beta.
int kobEngine::searchAfterNullMove(const SearchNode& node, int reduction)
{
    SearchNode child = node.child(node.beta - 1, node.beta);
    child.depth -= reduction;
    child.nullMoveAllowed = false;
    Variation unused;
    m_board.makeNullMove();
    const int score = -search(unused, child);
    m_board.unmakeNullMove();
    return score;
}

/// Leaves the move and the best play after it in the line.
int kobEngine::searchAfterMove(Move move, Variation& line, const SearchNode& child)
{
    line.assign(1, {move});
    m_board.makeMove(move);
    const int score = -search(line, child);
    m_board.unmakeMove();
    return score;
}

MoveList kobEngine::sortedMoves(bool legalOnly)
{
    MoveList moves;
    moves.reserve(USUAL_MOVE_COUNT);
    m_lawyer.generateMoves(moves, legalOnly);
    CompareMovesInBoard(m_board, m_moveOrdering).sort(moves);
    return moves;
}

int kobEngine::searchMoves(Variation& line, const MoveList& moves, const SearchNode& node)
{
    return m_settings.variant == Settings::Variant::NegaScout ? negaScout(line, moves, node)
                                                              : alphaBeta(line, moves, node);
}

/// Scores the moves with searchMove(move, its line, the best score so far) until one reaches beta,
/// and appends the best one's line. Of equal moves the first wins.
template <class MoveSearch>
int kobEngine::findBest(Variation& line, const MoveList& moves, int beta, MoveSearch searchMove)
{
    int best = -INFINITE_SCORE;
    Variation bestLine;
    Variation moveLine;
    for (auto move = moves.begin(); move != moves.end() && best < beta; ++move) {
        const int score = searchMove(*move, moveLine, best);
        // The score of an unfinished search means nothing; the move may not even be legal.
        if (m_stopped)
            break;
        if (score > best) {
            best = score;
            bestLine.swap(moveLine);
        }
    }
    if (best == -INFINITE_SCORE)
        return LOST_SCORE;
    append(line, bestLine);
    return best;
}

int kobEngine::alphaBeta(Variation& line, const MoveList& moves, const SearchNode& node)
{
    return findBest(line, moves, node.beta, [&](const Move& move, Variation& moveLine, int best) {
        return searchAfterMove(move, moveLine, node.child(std::max(node.alpha, best), node.beta));
    });
}

int kobEngine::negaScout(Variation& line, const MoveList& moves, const SearchNode& node)
{
    return findBest(line, moves, node.beta, [&](const Move& move, Variation& moveLine, int best) {
        if (move == moves.front())
            return searchAfterMove(move, moveLine, node.child(node.alpha, node.beta));

        const int bound = searchAfterMove(move, moveLine, node.child(best, best + 1));
        if (bound > best && bound < node.beta && node.pliesLeft() > 1)
            return searchAfterMove(move, moveLine, node.child(bound, node.beta));
        return bound;
    });
}

int kobEngine::quiescence(Variation& line, SearchNode node)
{
    if (node.ply >= node.depth + MAX_QUIESCENCE_PLIES)
        return leafScore(node.ply);

    // To the table, every node beyond the depth is one with no plies left.
    SearchNode leaf = node;
    leaf.depth = node.ply;
    if (m_settings.tableInQuiescence) {
        SearchNode probe = leaf;
        if (const auto entry = tableSearch(probe))
            return answerFromTable(line, *entry);
    }

    // Passing between the captures too would make the tree a hundred times larger.
    const bool inCheck = m_lawyer.inCheck();
    if (m_settings.nullMoveInQuiescence && node.nullMoveAllowed && node.pliesLeft() == 0 &&
        !inCheck) {
        const int score = searchAfterNullMove(node, 0);
        if (score > node.beta)
            return cutByNullMove(line, score);
    }

    // A side in check cannot leave things as they are, and may answer with any move.
    const int standing = inCheck ? -INFINITE_SCORE : leafScore(node.ply);
    if (standing >= node.beta)
        return standing;

    const MoveList moves = inCheck ? sortedMoves(false) : leadingCaptures();
    node.alpha = std::max(node.alpha, standing);
    Variation best;
    const int score = alphaBeta(best, moves, node);
    if (score <= standing)
        return standing;

    if (m_settings.tableInQuiescence && !best.empty() && !m_stopped)
        tableSet(leaf, best.front().move, score);
    append(line, best);
    return score;
}

/// The captures at the head of the sorted moves, which leaves out the king's.
MoveList kobEngine::leadingCaptures()
{
    const auto isQuiet = [this](const Move& move) { return m_board.isEmpty(move.destination()); };
    // A quiet move from the table would come first and hide them.
    std::erase_if(m_moveOrdering, isQuiet);
    MoveList moves = sortedMoves(false);
    moves.erase(std::ranges::find_if(moves, isQuiet), moves.end());
    return moves;
}

std::optional<TNode> kobEngine::tableSearch(SearchNode& node)
{
    if (!m_settings.useTable)
        return std::nullopt;
    const TNode entry = m_table.find(m_board);
    if (entry.flag == TNode::Flag::Empty)
        return std::nullopt;

    if (m_settings.adjustBounds)
        narrowWindow(node, entry);
    m_moveOrdering.push_back(Move::unpack(entry.move));

    if (entry.depth <= node.pliesLeft() || (node.ply == 0 && entry.flag != TNode::Flag::Exact))
        return std::nullopt;
    return entry;
}

void kobEngine::tableSet(const SearchNode& node, const Move& move, int score)
{
    if (!m_settings.useTable)
        return;
    TNode entry;
    entry.key = m_board.primaryHash();
    entry.lock = m_board.secondaryHash();
    entry.move = move.pack();
    entry.score = score;
    entry.flag = flagOf(score, node);
    entry.depth = node.pliesLeft();
    m_table.store(entry);
}

} // namespace kobal
