#include "corvane/Searcher.h"
#include "Setup.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>

namespace Corvane {
namespace {

class CorvaneSearch : public testing::Test
{
protected:
    std::string Search(PositionStruct& position, int depth, int seconds = 60)
    {
        testing::internal::CaptureStdout();
        m_move = Searcher(position, *m_tables).SearchMain(depth, seconds);
        m_output = testing::internal::GetCapturedStdout();
        return _corvane2vyn(m_move);
    }

    std::unique_ptr<SearchTables> m_tables = std::make_unique<SearchTables>();
    Move m_move = NO_MOVE;
    std::string m_output;
};

TEST_F(CorvaneSearch, ReportsEachIterationAndRestoresThePosition)
{
    PositionStruct position = PositionFrom(START);
    Search(position, 2);
    EXPECT_THAT(m_output,
                testing::MatchesRegex(
                    "SearchMain: Search depth DONE = \\[1]\\. elapse=\\[[0-9]+\\.[0-9]{2}]\n"
                    "SearchMain: Search depth START = \\[2]\\.\n"
                    "SearchMain: Search depth DONE = \\[2]\\. elapse=\\[[0-9]+\\.[0-9]{2}]\n"
                    "SearchMain: Search depth START = \\[3]\\.\n"
                    "SearchMain: Search depth = \\*\\*\\* \\[2]\\.\n"));
    EXPECT_EQ(position.Key(), PositionFrom(START).Key());
    EXPECT_EQ(position.Distance(), 0);
}

TEST_F(CorvaneSearch, StopsEarlyWhenOutOfTimeAtAMateAndWithoutAChoice)
{
    PositionStruct start = PositionFrom(START);
    Search(start, 5, -1);
    EXPECT_THAT(m_output, testing::EndsWith("*** [1].\n"));

    // Checks cost no depth, so two iterations see this mate in two.
    PositionStruct mating = PositionFrom("2R6/4k4/9/9/9/p8/9/9/1R7/3K5 w");
    EXPECT_EQ(Search(mating, 10), "1811");
    EXPECT_THAT(m_output, testing::ContainsRegex("\\* \\[[12]]"));

    PositionStruct forced = PositionFrom("R2k5/9/9/9/9/9/9/9/9/4K4 b");
    EXPECT_EQ(Search(forced, 10), "3031");
    EXPECT_EQ(m_output, "");

    PositionStruct mated = PositionFrom("R2k5/8R/9/9/9/9/9/9/9/4K4 b");
    Search(mated, 10);
    EXPECT_EQ(m_move, NO_MOVE);
    EXPECT_EQ(m_output, "SearchMain: Search depth = *** [1].\n");
}

TEST_F(CorvaneSearch, SeesTheRecaptureBeyondItsDepth)
{
    PositionStruct defended = PositionFrom("r2k5/9/h8/9/9/9/9/9/9/R4K3 w");
    EXPECT_NE(Search(defended, 1), "0902");
    PositionStruct hanging = PositionFrom("1r1k5/9/h8/9/9/9/9/9/9/R4K3 w");
    EXPECT_EQ(Search(hanging, 1), "0902");
}

TEST_F(CorvaneSearch, WhenBehindRepeatsQuietlyButNeverByPerpetualCheck)
{
    const char* const behind = "3k5/9/R8/9/7r1/8r/9/9/9/5K3 w";
    PositionStruct quiet = PositionFrom(behind, "0203 7464 0302 6474");
    EXPECT_EQ(Search(quiet, 1), "0203");
    PositionStruct checking = PositionFrom(behind, "0200 3031 0001 3130");
    EXPECT_NE(Search(checking, 1), "0100");
}

TEST_F(CorvaneSearch, VariesAmongNearlyEqualMoves)
{
    std::srand(1);
    std::set<std::string> answers;
    PositionStruct position = PositionFrom(START);
    for (int game = 0; game < 10; ++game)
        answers.insert(Search(position, 1));
    EXPECT_GT(answers.size(), 1U);
}

TEST_F(CorvaneSearch, PicksHashMoveThenKillersThenByHistory)
{
    const PositionStruct position = PositionFrom("3k5/9/9/9/9/9/9/9/4A4/4K4 w");
    m_tables->history[M("4959")] = 4;
    SortStruct picker(position, m_tables->history);
    picker.Init(M("4839"), {M("4947"), M("4857")});

    std::string order;
    for (Move move = picker.Next(); move != NO_MOVE; move = picker.Next())
        order += _corvane2vyn(move) + ' ';
    EXPECT_EQ(order, "4839 4857 4959 4837 4859 4939 ");
}

TEST_F(CorvaneSearch, TheHashTableAnswersOnlyWhatItHasProved)
{
    constexpr int NONE = HashTable::NO_VALUE;
    const Move some = M("7747");
    const struct
    {
        const char* name;
        Bound flag;
        int value;
        int depth;
        Move move;
        int answer;
        Move answerMove;
    } cases[] = {
        {"exact", Bound::Exact, 5, 3, some, 5, some},
        {"too shallow", Bound::Exact, 5, 2, some, NONE, some},
        {"lower bound at beta", Bound::Lower, 10, 3, some, 10, some},
        {"lower bound below beta", Bound::Lower, 9, 3, some, NONE, some},
        {"upper bound at alpha", Bound::Upper, 0, 3, NO_MOVE, 0, NO_MOVE},
        {"upper bound above alpha", Bound::Upper, 1, 3, NO_MOVE, NONE, NO_MOVE},
        {"mate comes nearer at any depth", Bound::Exact, 9995, 1, some, 9997, some},
        {"so does being mated", Bound::Exact, -9994, 1, some, -9996, some},
        {"ban gives only its move", Bound::Exact, 9895, 3, some, NONE, some},
    };
    // Stored two plies from the root, and asked for at the root.
    const PositionStruct stored = PositionFrom(START, "7747 7062");
    PositionStruct probed = stored;
    probed.BecomeRoot();
    HashTable& table = m_tables->hashTable;
    Move move = NO_MOVE;
    for (const auto& row : cases) {
        table.Clear();
        table.RecordHash(stored, row.flag, row.value, row.depth, row.move);
        EXPECT_EQ(table.ProbeHash(probed, 0, 10, 3, move), row.answer) << row.name;
        EXPECT_EQ(move, row.answerMove) << row.name;
    }

    table.RecordHash(stored, Bound::Exact, 1, 4, some);
    table.RecordHash(stored, Bound::Exact, 2, 3, some);
    table.RecordHash(stored, Bound::Upper, -9895, 5, NO_MOVE);
    EXPECT_EQ(table.ProbeHash(probed, 0, 10, 3, move), 1) << "a shallower entry or a bare ban won";
}

} // namespace
} // namespace Corvane
