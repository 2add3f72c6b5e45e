// What a board view works out without a window.

#include "core/site/vynSiteFlags.h"
#include "ui/board/vynClocks.h"
#include "ui/board/vynGameReview.h"
#include "ui/board/vynGridGeometry.h"
#include "ui/board/vynTableState.h"

#include <gtest/gtest.h>

#include <climits>

// Column 2, row 3 lies at 40 + 2 * 45 = 130 and 30 + 3 * 45 = 165. A third of the cell is 15, and
// the reach runs from 15 pixels before the point to 14 after it, so 115 and 144 still hit while
// 114 and, downwards, 180 do not.
TEST(GridGeometry, APointAttractsWithinAThirdOfACell)
{
    const vynGridGeometry grid{.borderX = 40, .borderY = 30, .cell = 45};
    const struct
    {
        const char* name;
        wxPoint pixel;
        vynPosition expected;
    } cases[] = {
        {"on the point", {130, 165}, {2, 3}},
        {"first pixel of its reach", {115, 150}, {2, 3}},
        {"last pixel of its reach", {144, 179}, {2, 3}},
        {"one too far left", {114, 165}, {}},
        {"one too far down", {130, 180}, {}},
        {"in the border by the corner", {25, 15}, {0, 0}},
        {"a whole cell outside", {-5, 30}, {}},
        {"a tenth column", {445, 30}, {}},
        {"so far that a byte would wrap", {40 + 256 * 45, 30}, {}},
    };
    // The far cases guard the range check: -5 is column -1, 445 is column 9 where 8 is the last,
    // and 256 cells along would become column 0 if it were narrowed to a byte before the check.
    for (const auto& row : cases)
        EXPECT_EQ(grid.FindPosition(row.pixel), row.expected) << row.name;
}

TEST(GridGeometry, TurningNeverMakesAPointOfNone)
{
    // Turning maps column c to 8 - c and row r to 9 - r, so row 2 becomes 7 while the middle
    // column 4 stays. An empty position has to stay empty and not be computed into some other
    // value.
    EXPECT_EQ(vynGridGeometry::Turn({4, 2}), vynPosition(4, 7));
    EXPECT_EQ(vynGridGeometry::Turn({0, 9}), vynPosition(8, 0));
    EXPECT_EQ(vynGridGeometry::Turn({}), vynPosition());
}

TEST(GameReview, AMoveDuringAReviewWaitsItsTurn)
{
    const vynMove first{.newPosition = {1, 1}};
    const vynMove second{.newPosition = {2, 2}};
    vynGameReview review;
    // Stepping with nothing recorded must leave the review live, or the first move would be hidden
    // on arrival.
    review.StepBack();
    review.StepForward();
    review.Record(first);
    EXPECT_TRUE(review.IsLive());
    EXPECT_EQ(review.GetFirstHidden(), nullptr);

    review.StepBack();
    // The first move is hidden at this point, so the second queues up behind it and nothing is
    // shown yet.
    review.Record(second);
    EXPECT_EQ(review.GetLastShown(), nullptr);

    review.StepForward();
    // Stops the test before the pointers are dereferenced, as a live review has no hidden move to
    // point to.
    ASSERT_FALSE(review.IsLive());
    EXPECT_EQ(*review.GetLastShown(), first);
    EXPECT_EQ(*review.GetFirstHidden(), second);

    review.StepForward();
    EXPECT_TRUE(review.IsLive());
}

// The three numbers are game, move and free time. Game and move time fall together, and free time
// starts to fall in the very tick that brings the game time to 0: {1, 5, 3} becomes {0, 4, 2}.
// Times that are already 0 stay there and do not turn negative.
TEST(Clocks, FreeTimeRunsOnceTheGameTimeIsGone)
{
    const struct
    {
        const char* name;
        vynTimeInfo before;
        vynTimeInfo after;
    } cases[] = {
        {"game time left", {10, 5, 3}, {9, 4, 3}},
        {"its last second", {1, 5, 3}, {0, 4, 2}},
        {"no move time", {0, 0, 3}, {0, 0, 2}},
        {"nothing left", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& row : cases) {
        // Both sides start with the same times, so that the last check shows a tick for Black
        // leaving Red's clock alone.
        vynClocks clocks({}, row.before, row.before);
        clocks.Tick(vynCOLOR_BLACK);
        EXPECT_EQ(clocks.GetTime(vynCOLOR_BLACK), row.after) << row.name;
        EXPECT_EQ(clocks.GetTime(vynCOLOR_RED), row.before) << row.name;
    }
}

// The move and free time of the side that is next are reset to their initial values, and its game
// time stays at 200. The mover gains the free time as an increment only if the initial move time
// is 0: 100 + 30 gives 130. Where the sum would exceed INT_MAX, it stops at INT_MAX.
TEST(Clocks, AMoveRefillsTheOpponentsTurnAndMayEarnAnIncrement)
{
    const struct
    {
        const char* name;
        vynTimeInfo initial;
        vynTimeInfo mover;
        vynTimeInfo opponent;
    } cases[] = {
        {"with a move time", {1500, 300, 30}, {100, 7, 8}, {200, 300, 30}},
        {"without one", {1200, 0, 30}, {130, 7, 8}, {200, 0, 30}},
        {"an increment that overflows", {1200, 0, INT_MAX}, {INT_MAX, 7, 8}, {200, 0, INT_MAX}},
    };
    for (const auto& row : cases) {
        vynClocks clocks(row.initial, {100, 7, 8}, {200, 1, 2});
        clocks.OnMove(vynCOLOR_RED);
        EXPECT_EQ(clocks.GetTime(vynCOLOR_RED), row.mover) << row.name;
        EXPECT_EQ(clocks.GetTime(vynCOLOR_BLACK), row.opponent) << row.name;
    }
}

namespace {

/// R, B and W: the owner sits Red, sits Black or watches; r, b and x: the other player sits or
/// leaves; 1 and 2: Red or Black moves; e: the game ends; 0: it is reset.
vynTableState StateAfter(std::string_view story, unsigned int features)
{
    const vynPlayerInfo me("me", vynPLAYER_TYPE_LOCAL, 1500);
    const vynPlayerInfo other("other", vynPLAYER_TYPE_REMOTE, 1600);
    vynTableState state("me", features);
    // A character that is not listed above counts as a move by Black, so stories have to keep to
    // the list.
    for (const char step : story) {
        if (step == 'R' || step == 'r')
            state.OnPlayerJoin(step == 'R' ? me : other, vynCOLOR_RED);
        else if (step == 'B' || step == 'b')
            state.OnPlayerJoin(step == 'B' ? me : other, vynCOLOR_BLACK);
        else if (step == 'W')
            state.OnPlayerJoin(me, vynCOLOR_NONE);
        else if (step == 'x')
            state.OnPlayerLeave("other");
        else if (step == 'e')
            state.OnGameOver(vynGAME_STATUS_DRAWN);
        else if (step == '0')
            state.OnGameReset();
        else
            state.OnMove(step == '1' ? vynCOLOR_RED : vynCOLOR_BLACK);
    }
    return state;
}

std::string Allowed(const vynTableState& state)
{
    // The order here is the order in which the expected texts must name the actions.
    const std::pair<bool, const char*> actions[] = {
        {state.AcceptsMoves(), "move"},
        {state.CanTakeSeat(vynCOLOR_RED), "sit-red"},
        {state.CanTakeSeat(vynCOLOR_BLACK), "sit-black"},
        {state.CanLeaveSeat(vynCOLOR_RED), "leave-red"},
        {state.CanLeaveSeat(vynCOLOR_BLACK), "leave-black"},
        {state.CanResignOrDraw(), "resign"},
        {state.CanReset(), "reset"},
        {state.CanChangeSettings(), "settings"},
    };
    std::string text;
    for (const auto& [allowed, name] : actions) {
        if (allowed)
            text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

} // namespace

TEST(TableState, SeatsAndStatusDecideWhatTheUserMayDo)
{
    // In "Rb12" both sit down and the table is ready, Red's move leaves it so, and Black's puts
    // the game in progress, which takes away leaving, reset and settings and brings resigning. A
    // lone Black may change the settings, but not once Red is taken. Moves are accepted according
    // to the status, even for an owner who has stood up.
    const struct
    {
        const char* name;
        const char* story;
        vynGameStatus status;
        const char* allowed;
        // The last two rows grant a single feature, to show that an action goes when the site
        // lacks it although seat and status would allow it.
        unsigned int features = vynBOARD_FEATURE_ALL;
    } cases[] = {
        {"one seat free", "Wr", vynGAME_STATUS_OPEN, "sit-black"},
        {"changing seats frees the first", "RB", vynGAME_STATUS_OPEN, "leave-black reset settings"},
        {"standing up", "RbW", vynGAME_STATUS_OPEN, "sit-red"},
        {"Red decides the settings", "Br", vynGAME_STATUS_READY, "move leave-black reset"},
        {"Red's move starts nothing", "Rb1", vynGAME_STATUS_READY, "move leave-red reset settings"},
        {"Black's does", "Rb12", vynGAME_STATUS_IN_PROGRESS, "move resign"},
        {"but not at an open table", "R12", vynGAME_STATUS_OPEN, "leave-red reset settings"},
        {"leaving before the game", "Rbx", vynGAME_STATUS_OPEN, "leave-red reset settings"},
        {"leaving during it", "Rb12xW", vynGAME_STATUS_IN_PROGRESS, "move"},
        {"after the game", "Rb12ex", vynGAME_STATUS_DRAWN, "leave-red reset"},
        {"after a reset", "Rb12e0", vynGAME_STATUS_READY, "move leave-red reset settings"},
        {"a site without leaving", "R", vynGAME_STATUS_OPEN, "reset settings",
         vynBOARD_FEATURE_RESET},
        {"a site without reset", "R", vynGAME_STATUS_OPEN, "leave-red settings",
         vynBOARD_FEATURE_LEAVE_SEAT},
    };
    for (const auto& row : cases) {
        const vynTableState state = StateAfter(row.story, row.features);
        EXPECT_EQ(state.GetStatus(), row.status) << row.name;
        EXPECT_EQ(Allowed(state), row.allowed) << row.name;
    }
}
