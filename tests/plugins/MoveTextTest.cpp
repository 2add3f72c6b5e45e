/*
 * Pins the text of a move: four digits, column before row, first for the start and then for the
 * destination.
 */
#include "common/MoveText.h"

#include <gtest/gtest.h>

TEST(MoveText, NamesColumnBeforeRow)
{
    const plugin::PointMove move{{1, 7}, {8, 9}};
    EXPECT_EQ(plugin::parseMoveText("1789"), move);
    EXPECT_EQ(plugin::formatMoveText(move), "1789");
}

TEST(MoveText, RefusesAnythingButTwoPointsOfTheBoard)
{
    // "9747" and "1797" fail because columns end at 8.
    for (const char* text : {"", "174", "17470", "9747", "1797", "1a47", "-747", "174\xff"})
        EXPECT_FALSE(plugin::parseMoveText(text)) << text;
}
