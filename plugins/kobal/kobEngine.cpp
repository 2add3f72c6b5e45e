// The thinking cycle and what happens at the root. The tree is searched in kobEngineSearch.cpp.
#include "kobEngine.h"

#include <iostream>
#include <utility>

namespace kobal {

namespace {

constexpr int TABLE_BITS = 18;
constexpr char BOOK_FILE[] = "book.dat";

} // namespace

kobEngine::kobEngine(Board& board, Lawyer& lawyer, const Settings& settings)
    : m_board(board),
      m_lawyer(lawyer),
      m_table(TABLE_BITS),
      m_settings(settings)
{
    if (m_settings.useBook)
        openBook();
    // Only later changes arrive this way; the starting values are those passed in.
    Options::defaultOptions().addObserver(*this);
}

kobEngine::~kobEngine()
{
    // Without this the options would go on notifying a destroyed engine.
    Options::defaultOptions().removeObserver(*this);
}

void kobEngine::openBook()
{
    m_book = std::make_unique<OpeningBook>(BOOK_FILE);
    if (!m_book->valid()) {
        std::cerr << "Can't open my book!\n";
        // A null book is what makes takeBookMove decline, so the engine searches instead.
        m_book.reset();
    }
}

void kobEngine::optionChanged(const std::string& name)
{
    m_settings.apply(name, Options::defaultOptions().getValue(name));
    // NewSearch also lifts the Done state, so think() may run again although the last move was not
    // fetched.
    if (name == option::ITERATIVE || name == option::COMPUTER_COLOR)
        m_state = State::NewSearch;
}

Move kobEngine::getMove()
{
    m_state = State::NewSearch;
    return m_variation.empty() ? Move::nullMove() : m_variation.front().move;
}

int kobEngine::think()
{
    if (doneThinking()) {
        std::cerr << "Shouldn't be happening: think()\n";
        return 0;
    }

    // The side to move at the root pays for the whole search, though moves of both sides are tried
    // in it. The timer is not started here: its time counts from the last startTimer.
    m_currentTimer = &timer(m_board.sideToMove());
    if (m_state == State::NewSearch)
        beginSearch();
    if (takeBookMove()) {
        endSearch();
        return 0;
    }

    // The static score is the first guess for mtd, and the result of deepening if not even one
    // depth is finished.
    int score = m_evaluator.evaluatePosition(m_board, m_lawyer);
    // A flag left from the previous search would make search() return 0 at once.
    m_stopped = false;
    if (m_settings.iterative) {
        score = deepenIteratively(score);
    } else {
        score = searchRoot(m_variation, m_settings.depth, score);
        post(m_settings.depth, score);
    }
    endSearch();
    return score;
}

void kobEngine::beginSearch()
{
    m_state = State::Thinking;
    m_variation.clear();
    // Old results stay usable as answers and for move ordering, but no longer keep their slots
    // against shallower ones.
    m_table.flush();
    m_killers.clear();
    m_startTime = std::chrono::steady_clock::now();
    m_nodeCount = 0;
}

bool kobEngine::takeBookMove()
{
    if (!m_book || !m_settings.useBook)
        return false;
    const Move move = Move::unpack(m_book->getMove(m_board));
    // A book move counts only if the lawyer accepts it on this board; otherwise the normal search
    // follows.
    if (move.isNull() || !m_lawyer.legalMove(move))
        return false;
    m_variation = {PVEntry{move}};
    return true;
}

int kobEngine::deepenIteratively(int guess)
{
    int score = guess;
    // beginSearch has emptied the line, so deepening starts at depth 1.
    const int firstDepth = static_cast<int>(m_variation.size()) + 1;
    for (int depth = firstDepth; depth <= m_settings.depth && !m_stopped; ++depth) {
        Variation line;
        const int result = searchRoot(line, depth, score);
        // An interrupted depth is discarded whole, and the line and score of the last finished one
        // remain. If depth 1 is interrupted, the line stays empty and getMove gives the null move.
        if (!m_stopped) {
            m_variation = std::move(line);
            score = result;
        }
        post(depth, score);
    }
    return score;
}

int kobEngine::searchRoot(Variation& line, int depth, int guess)
{
    return m_settings.mtd ? mtd(line, depth, guess) : search(line, {.depth = depth});
}

// Closes in on the score with searches whose window is one point wide, each of which raises the
// lower bound or drops the upper one. With a guess of 40, the window 39 to 40 may return 55, so
// lower is 55; then 55 to 56 returns 55, upper is 55 too, and the loop ends.
int kobEngine::mtd(Variation& line, int depth, int guess)
{
    int lower = -INFINITE_SCORE;
    int upper = INFINITE_SCORE;
    while (lower < upper) {
        // Testing a proven lower bound again could not move it and the loop might never end, so
        // the test goes one point higher.
        const int beta = guess == lower ? guess + 1 : guess;
        Variation passLine;
        const int score = search(passLine, {.alpha = beta - 1, .beta = beta, .depth = depth});
        if (m_stopped)
            break;

        // A pass that fails low proves nothing for its move, which is only better than none.
        if (score >= beta || line.empty())
            line = std::move(passLine);
        (score >= beta ? lower : upper) = score;
        guess = score;
    }
    return guess;
}

void kobEngine::post(int depth, int score) const
{
    if (!m_settings.post)
        return;

    using Hundredths = std::chrono::duration<std::int64_t, std::centi>;
    const auto elapsed =
        std::chrono::duration_cast<Hundredths>(std::chrono::steady_clock::now() - m_startTime);
    // The line printed belongs to the depth before: a stop during depth 5 shows "*4".
    if (m_stopped)
        std::cout << '*' << depth - 1;
    else
        std::cout << depth;
    std::cout << '\t' << score << '\t' << m_nodeCount << '\t' << elapsed.count() << '\t'
              << variationText(m_variation) << std::endl;
}

} // namespace kobal
