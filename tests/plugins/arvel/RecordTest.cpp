/*
 * Checks what a record of Arvel's hash table gives back: a value only where the stored bound and
 * depth settle the probe's window, but the move even where they do not. It also checks what counts
 * as a miss, and how long a deeper record holds its place against a shallower one. The tests store
 * through a record's own methods and read it back with probe.
 */
#include "Notation.h"
#include "arvel/HashTable.h"
#include "arvel/Score.h"

namespace arvel::test {
namespace {

constexpr Lock LOCK = 0x1234'5678'9ABC'DEF0;

class ArvelRecord : public testing::Test
{
protected:
    /// The move that a probe yields.
    Move remembered(const Record& record, Lock lock = LOCK) const
    {
        // Starts with a move that no test stores, so a result of NO_MOVE proves that the probe
        // wrote it on a miss.
        Move move = parse("i0i1");
        record.probe(m_xq, 0, 0, 0, 1, move, lock);
        return move;
    }

    const XQ m_xq = board(START);
    const Move m_move = parse("h2e2");
};

TEST_F(ArvelRecord, AnswersOnlyWhatItsBoundAndDepthProve)
{
    // Stored at depth 3 and ply 2; probed at ply 5 with the window (10, 20).
    const struct
    {
        const char* name;
        decltype(&Record::store_pv) store;
        int value;
        int depth;
        int expected;
    } cases[] = {
        {"exact", &Record::store_pv, 15, 3, 15},
        {"too shallow", &Record::store_pv, 15, 4, NO_VALUE},
        {"lower bound at beta", &Record::store_beta, 20, 3, 20},
        {"lower bound below beta", &Record::store_beta, 19, 3, NO_VALUE},
        {"upper bound at alpha", &Record::store_alpha, 10, 3, 10},
        {"upper bound above alpha", &Record::store_alpha, 11, 3, NO_VALUE},
        {"win, at any depth", &Record::store_beta, 995, 9, 992},
        {"loss, at any depth", &Record::store_alpha, -995, 9, -992},
        {"at most a win", &Record::store_alpha, 995, 3, NO_VALUE},
        {"at least a loss", &Record::store_beta, -995, 3, NO_VALUE},
        {"perpetual check suffered", &Record::store_pv, 1997, 3, NO_VALUE},
        {"perpetual check given", &Record::store_alpha, -1997, 3, NO_VALUE},
    };
    // Wins and losses count from the ply: 995 stored at ply 2 is 995 + 2 - 5 = 992 at ply 5, and a
    // loss mirrors this. They hold at any depth if the bound points the right way; values of
    // perpetual check are never given back.
    for (const auto& [name, store, value, depth, expected] : cases) {
        Record record;
        (record.*store)(3, 2, value, m_move, LOCK);
        Move move = NO_MOVE;
        EXPECT_EQ(record.probe(m_xq, depth, 5, 10, 20, move, LOCK), expected) << name;
        // Also checked where no value results, since the search can still try the move.
        EXPECT_EQ(move, m_move) << name;
    }
}

TEST_F(ArvelRecord, MissesWithAnotherLockOrAnImpossibleMove)
{
    Record record;
    record.store_pv(1, 0, 0, m_move, LOCK);
    EXPECT_EQ(remembered(record, LOCK ^ 1), NO_MOVE);
    // The shift binds tighter than the xor, so this flips the highest bit, as the line before
    // flips the lowest.
    EXPECT_EQ(remembered(record, LOCK ^ Lock{1} << 63), NO_MOVE);
    // The lock fits, but the chariot's way is blocked by its own pawn on a3, so the probe has to
    // test the move against the board.
    record.store_pv(1, 0, 0, parse("a0a5"), LOCK);
    EXPECT_EQ(remembered(record), NO_MOVE);
}

TEST_F(ArvelRecord, ResistsShallowerOnesForOneSearchAndServesTheNext)
{
    HashTable table(4);
    Record& record = table.record(5, Black);
    const Move other = parse("b2e2");
    record.store_pv(3, 0, 0, m_move, LOCK);
    // Depth 2 must not displace depth 3 within the same search.
    record.store_pv(2, 0, 0, other, LOCK);
    // Each side has its own record under the same index.
    EXPECT_EQ(remembered(table.record(5, Red)), NO_MOVE);

    // clear ages the records rather than emptying them: the old move can still be read, but a
    // shallower one may now replace it. A second clear without a new store ends a record, as the
    // last lines show.
    table.clear();
    EXPECT_EQ(remembered(record), m_move);
    record.store_pv(2, 0, 0, other, LOCK);

    table.clear();
    EXPECT_EQ(remembered(record), other);
    table.clear();
    EXPECT_EQ(remembered(record), NO_MOVE);
}

} // namespace
} // namespace arvel::test
