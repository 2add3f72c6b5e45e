#include "arvel/Engine.h"

#include "Notation.h"

#include <gmock/gmock.h>

#include <deque>
#include <limits>
#include <sstream>

namespace arvel::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr double NEVER = std::numeric_limits<double>::max();

/// An engine with a front end that has some commands waiting and keeps what it is told.
class ArvelSearch : public testing::Test, protected Engine
{
protected:
    ArvelSearch() { set_deadlines(NEVER, NEVER); }

    bool readable() override { return !m_commands.empty(); }
    std::string readline() override
    {
        std::string command = m_commands.front();
        m_commands.pop_front();
        return command;
    }
    void writeline(std::string_view line) override { m_lines.emplace_back(line); }

    void play(const std::string& moves)
    {
        std::istringstream words(moves);
        for (std::string move; words >> move;)
            ASSERT_TRUE(make_move(parse(move))) << move;
    }

    Move think(int depth_limit, const std::set<Move>& banned = {})
    {
        m_lines.clear();
        set_stop(false);
        set_depth_limit(depth_limit);
        return search(banned);
    }

    std::deque<std::string> m_commands;
    std::vector<std::string> m_lines;
};

TEST_F(ArvelSearch, ValuesAPositionByItsPiecesWhicheverWayItWasReached)
{
    EXPECT_EQ(value(), 4);
    play("h2e2");
    EXPECT_EQ(value(), -(101 - 96) + 4);

    play("h9g7 e2e6 g7e6 b2b9 a9b9");
    const int played = value();
    setxq(XQ(xq()));
    EXPECT_EQ(value(), played);
}

TEST_F(ArvelSearch, RefusesWithoutChangingAnything)
{
    const std::string pinned = "4k4/4r4/9/9/9/9/9/4N4/9/4K4 r";
    ASSERT_TRUE(load(pinned));
    EXPECT_FALSE(load("4k4 w"));
    EXPECT_FALSE(load("4k4/9/9/9/9/9/9/9/9/9 w"));
    for (const char* move : {"e2d4", "e8e7", "a0a1", "e0e2", "e0e0"})
        EXPECT_FALSE(make_move(parse(move))) << move;
    EXPECT_FALSE(make_move(MOVE_MASK));
    EXPECT_TRUE(xq() == board(pinned));
}

TEST_F(ArvelSearch, ScoresRepetitionsByWhoKeptChecking)
{
    constexpr int PLY = 3;
    const std::string red_ahead = "3k5/9/R8/9/9/9/9/9/9/4K4 w";

    ASSERT_TRUE(load(red_ahead));
    play("a7a9 d9d8 a9a8 d8d9");
    EXPECT_EQ(loop_value(PLY), NO_VALUE);
    play("a8a9");
    EXPECT_EQ(loop_value(PLY), 2001 - PLY);
    play("d9d8");
    EXPECT_EQ(loop_value(PLY), PLY - 2001);

    ASSERT_TRUE(load(red_ahead));
    play("a7b7 d9d8 b7a7 d8d9");
    EXPECT_EQ(loop_value(PLY), value() * 9 / 10);

    // Each move answers a check with a check.
    ASSERT_TRUE(load("9/5k3/4c4/9/4n4/9/5C3/3CK4/5R3/9 r"));
    play("f3e3 e5f7 e3f3 f7e5");
    EXPECT_EQ(loop_value(PLY), value() * 9 / 10);
}

TEST_F(ArvelSearch, RemembersRepetitionsAndSearchesHoweverLongTheGameGets)
{
    const std::string there_and_back = "b0c2 b9c7 c2b0 c7b9";
    play(there_and_back);
    for (int round = 0; round < 300; ++round) {
        for (const char* move : {"b0c2", "b9c7", "c2b0", "c7b9"}) {
            play(move);
            ASSERT_NE(loop_value(0), NO_VALUE) << round;
        }
        // With the stack almost full.
        if (round == 125) {
            EXPECT_NE(think(4), NO_MOVE);
        }
    }
    unmake_move();
    play("c7b9");
    EXPECT_TRUE(xq() == board(START));
}

TEST_F(ArvelSearch, IteratesBelowTheDepthLimitAndRestoresThePosition)
{
    const Move best = think(5);
    EXPECT_THAT(m_lines.front(), HasSubstr(" depth 1 "));
    EXPECT_THAT(m_lines.back(), HasSubstr("info move " + format(best) + " depth 4 score "));
    EXPECT_GT(statistics().hash_hits, 0U);
    EXPECT_GT(statistics().null_move_cuts, 0U);
    EXPECT_TRUE(xq() == board(START));
}

TEST_F(ArvelSearch, StopsDeepeningAtAForcedMate)
{
    ASSERT_TRUE(load("4k4/9/9/9/9/9/9/9/R8/1R1K5 w"));
    think(8);
    EXPECT_THAT(m_lines.back(), EndsWith("score 997"));
    EXPECT_THAT(m_lines, testing::Each(testing::Not(HasSubstr("depth 4"))));
}

TEST_F(ArvelSearch, PrefersAMateToAnyLeadInMaterial)
{
    ASSERT_TRUE(load("3k5/9/9/9/1PP2PPP1/9/9/1CN2ANC1/9/R1B1KAB1R w"));
    ASSERT_TRUE(make_move(think(5)));
    EXPECT_EQ(think(5), NO_MOVE);
}

TEST_F(ArvelSearch, GivesUpAPerpetualCheckEvenWhenAllElseIsWorse)
{
    ASSERT_TRUE(load("3k5/9/R8/9/9/9/9/7rr/9/4K4 w"));
    play("a7a9 d9d8 a9a8 d8d9");
    EXPECT_NE(format(think(3)), "a8a9");
}

TEST_F(ArvelSearch, DoesNotSearchWhenThereIsNoChoice)
{
    const struct
    {
        const char* name;
        const char* fen;
        std::set<Move> banned;
        Move expected;
    } cases[] = {
        {"one move", "3k5/9/9/9/9/9/9/9/9/4K4 b", {}, parse("d9d8")},
        {"the other one banned", "3k5/9/9/9/9/9/9/9/9/5K3 b", {parse("d9d8")}, parse("d9e9")},
        {"king capture", "3k4R/9/9/9/9/9/9/9/9/4K4 w", {}, parse("i9d9")},
        {"stalemate", "3k5/R8/9/9/9/9/9/9/9/4K4 b", {}, NO_MOVE},
    };
    for (const auto& [name, fen, banned, expected] : cases) {
        ASSERT_TRUE(load(fen)) << name;
        EXPECT_EQ(think(5, banned), expected) << name;
        EXPECT_EQ(statistics().full_nodes, 0U) << name;
    }
}

TEST_F(ArvelSearch, KeepsItsBestMoveWhenStopped)
{
    const auto expect_stopped_search = [this] {
        const Move best = think(MAX_SEARCH_PLY);
        EXPECT_THAT(m_lines, testing::Contains(HasSubstr("info move " + format(best))));
        EXPECT_TRUE(xq() == board(START));
    };

    m_commands = {"stop"};
    expect_stopped_search();

    set_deadlines(NEVER, now_time());
    expect_stopped_search();

    set_ponder(true);
    think(5);
    EXPECT_THAT(m_lines.back(), HasSubstr(" depth 4 "));
    m_commands = {"ponderhit"};
    expect_stopped_search();

    set_deadlines(now_time(), NEVER);
    EXPECT_EQ(think(5), NO_MOVE);
}

} // namespace
} // namespace arvel::test
