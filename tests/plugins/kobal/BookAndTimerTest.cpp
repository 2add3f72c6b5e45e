#include "Game.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace kobal::test {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Runs in an empty working directory, which is where an engine looks for its book.
class KobalBook : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::current_path(m_folder.Path()); }
    void TearDown() override { std::filesystem::current_path(m_home); }

private:
    std::filesystem::path m_home = std::filesystem::current_path();
    support::ScratchFolder m_folder;
};

TEST_F(KobalBook, PicksAmongTheReadableMovesOfAPositionsFirstLine)
{
    Game opened;
    opened.play("h2e2");
    std::ofstream("book.dat") << opened.board.getPosition() << ":\nno colon\n"
                              << Board::defaultPosition << ": h2e2 z9z9  C3C4\r\n"
                              << Board::defaultPosition << ":a0a1\n";
    CaptureStderr();
    const OpeningBook book("book.dat");
    EXPECT_EQ(GetCapturedStderr(), "Illegal book entry at line 2\n");
    EXPECT_TRUE(book.valid());

    const Board start;
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i)
        picked.insert(Move::unpack(book.getMove(start)).getText());
    EXPECT_THAT(picked, testing::ElementsAre("c3c4", "h2e2"));

    EXPECT_EQ(book.getMove(opened.board), 0);
    opened.play("h7e7");
    EXPECT_EQ(book.getMove(opened.board), 0);
}

TEST_F(KobalBook, SparesTheSearchWhenAskedForAndLegal)
{
    const struct
    {
        bool useBook;
        const char* move;
        bool played;
    } cases[] = {{true, "i3i4", true}, {true, "i3i5", false}, {false, "i3i4", false}};
    for (const auto& row : cases) {
        std::ofstream("book.dat") << Board::defaultPosition << ':' << row.move;
        Player player({.useBook = row.useBook});
        EXPECT_EQ(player.answer() == Move(row.move), row.played) << row.move;
        EXPECT_EQ(player.engine.nodeCount() == 0, row.played) << row.move;
    }
}

TEST_F(KobalBook, MissingFileIsReportedAndTheEngineSearches)
{
    CaptureStderr();
    Player player({.useBook = true});
    EXPECT_EQ(GetCapturedStderr(), "Can't open book.dat\nCan't open my book!\n");
    EXPECT_FALSE(player.answer().isNull());
}

std::time_t now = 0;

/// The seconds that the timer grants a move started now.
std::time_t allowance(Timer& timer)
{
    const std::time_t start = now;
    timer.startTimer();
    while (timer.haveTimeLeftForMove())
        ++now;
    return now - start;
}

void spend(Timer& timer, std::time_t seconds)
{
    timer.startTimer();
    now += seconds;
    timer.stopTimer();
    timer.moveMade();
}

TEST(KobalTimer, SharesThePeriodOutAmongItsMoves)
{
    Timer timer([] { return now; });
    now = 1'000'000;
    EXPECT_TRUE(timer.haveTimeLeftForMove());

    timer.setupTimer(40, 1200, 0);
    EXPECT_EQ(allowance(timer), 29);
    EXPECT_EQ(timer.timeLeft(), 1171);

    timer.setupTimer(0, 60, 0);
    EXPECT_EQ(allowance(timer), 59);

    timer.setupTimer(2, 100, 5);
    spend(timer, 30);
    EXPECT_EQ(allowance(timer), 74 + 5);
    spend(timer, 80);
    EXPECT_EQ(allowance(timer), 49 + 5) << "a new period";

    spend(timer, 100);
    EXPECT_FALSE(timer.surpasedTime());
    spend(timer, 11);
    EXPECT_TRUE(timer.surpasedTime());
}

/// Lets the side to move search so many nodes: its clock ticks whenever it is read.
void limitNodes(Player& player, int nodes)
{
    Timer& timer = player.engine.timer(player.board.sideToMove());
    timer = Timer([] { return now++; });
    timer.setupTimer(1, nodes + 2, 0);
    timer.startTimer();
}

TEST(KobalTimer, StoppedSearchNeverOffersAnUntriedMove)
{
    // Black is in check, and most of its moves ignore that.
    const char* const position = "r3k3r/9/9/9/9/9/9/4R4/9/3K5 b";
    Player player({.depth = 3, .useTable = false}, position);
    const Move unhurried = player.answer();
    const int allNodes = player.engine.nodeCount();

    Move move;
    for (int nodes = 0; nodes <= allNodes; ++nodes) {
        player.board.setPosition(position);
        limitNodes(player, nodes);
        move = player.answer();
        ASSERT_EQ(player.engine.nodeCount(), nodes);
        ASSERT_TRUE(move.isNull() || player.lawyer.legalMove(move)) << nodes;
        ASSERT_EQ(player.board.getPosition(), position);
    }
    EXPECT_EQ(move, unhurried);
}

TEST(KobalTimer, DeepeningKeepsAndPostsTheLastFinishedDepth)
{
    Player player({.depth = 9, .post = true, .iterative = true});
    limitNodes(player, 1000);
    testing::internal::CaptureStdout();
    const Move move = player.answer();
    const std::string output = testing::internal::GetCapturedStdout();

    Player shallow({.depth = 2, .iterative = true});
    EXPECT_EQ(move, shallow.answer());
    EXPECT_EQ(player.score, shallow.score);
    const std::string score = '\t' + std::to_string(shallow.score) + '\t';
    const std::string rest = "\t[0-9]+\t" + variationText(shallow.engine.variation()) + '\n';
    EXPECT_THAT(output, testing::MatchesRegex("1\t[0-9]+\t45\t[0-9]+\t.... \n2" + score + "[0-9]+" +
                                              rest + "\\*2" + score + "1000" + rest));
}

} // namespace
} // namespace kobal::test
