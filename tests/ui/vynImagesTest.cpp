/*
 * Checks image loading through vynUtil: board geometry read from ini text, piece and board
 * pictures from the shipped sets, and the log output for an absent file. The geometry cases write
 * their own ini files to a scratch folder, while the picture tests depend on the installed images.
 */
#include "ui/vynImages.h"

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Images, BoardInfoKeepsTheDefaultOfWhatIsMissingOrUnusable)
{
    const struct
    {
        const char* name;
        const char* content;
        vynBoardImageInfo expected;
    } cases[] = {
        {"all keys", "borderX=1\nborderY = 2\r\ncellS=3px\n", {1, 2, 3}},
        {"comment and foreign key", "#borderX=1\nwidth=2\n", {40, 40, 56}},
        {"key without a value", "borderY\n", {40, 0, 56}},
        {"cell of zero", "cellS=0\n", {40, 40, 56}},
        {"negative cell", "cellS=-5\n", {40, 40, 56}},
    };
    const support::ScratchFolder folder;
    for (const auto& row : cases) {
        // A fresh info per row, so values from an earlier row cannot pass for defaults.
        vynBoardImageInfo info;
        EXPECT_TRUE(vynUtil::LoadBoardInfo(folder.Write("board.ini", row.content), info));
        EXPECT_EQ(info, row.expected) << row.name;
    }
}

TEST(Images, EveryShippedSetHasEveryPiece)
{
    for (const char* set : {"1", "large", "symbols"}) {
        for (int type = vynPIECE_KING; type <= vynPIECE_PAWN; ++type) {
            for (const vynColor color : {vynCOLOR_RED, vynCOLOR_BLACK}) {
                wxImage image;
                EXPECT_EQ(vynUtil::LoadPieceImage(set, vynPieceType(type), color, image), vynRC_OK);
            }
        }
    }
}

TEST(Images, EveryShippedBoardKeepsItsGridWhenTurned)
{
    for (const char* name : {"wood.png", "wood-large.png"}) {
        wxImage image;
        vynBoardImageInfo info;
        ASSERT_TRUE(vynUtil::LoadBoardImage(name, image, info));
        // Equal margins on both sides let a half turn map the grid onto itself; borderX 40 and
        // cellS 56 need a width of 528, give or take a pixel.
        EXPECT_NEAR(image.GetWidth(), 2 * info.borderX + 8 * info.cellS, 1) << name;
        EXPECT_NEAR(image.GetHeight(), 2 * info.borderY + 9 * info.cellS, 1) << name;
    }
}

TEST(Images, AMissingFileIsReportedOnce)
{
    // Must exist before the load to catch its message.
    support::LogCapture log;
    EXPECT_FALSE(vynUtil::LoadImage("absent.png").IsOk());
    EXPECT_THAT(log.Messages(),
                ElementsAre(AllOf(StartsWith("LoadImage: Failed to load Image from path ["),
                                  EndsWith("/images/absent.png]."))));
}
