/*
 * Checks the XML text that a saved game turns into, and what loading accepts, repairs or refuses.
 * The fixture's Save writes a fixed list of pieces with the given moves into a scratch folder;
 * Load first writes the given text to a file there and then reads it into the fixture's members.
 * The tests about failure look at the folder afterwards, since a save that fails must leave the
 * old content and no additional file behind.
 */
#include "core/game/vynSavedTable.h"

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SavedTable : public testing::Test
{
protected:
    bool Save(const std::string& name, const std::list<vynMove>& played)
    {
        return vynSavedTable(m_folder.Path(name))
            .SaveGameState(L"7 & \u8c61", played, m_standing, vynCOLOR_BLACK);
    }

    bool Load(const std::string& content)
    {
        return vynSavedTable(m_folder.Write("loaded.xml", content))
            .LoadGameState(m_moves, m_pieces, m_nextColor);
    }

    const std::list<vynPieceInfo> m_standing{{vynPIECE_CHARIOT, vynCOLOR_RED, {2, 9}},
                                             {vynPIECE_KING, vynCOLOR_BLACK, {4, 0}}};
    const std::list<vynMove> m_played{{{vynPIECE_CANNON, vynCOLOR_RED, {1, 7}}, {4, 7}},
                                      {{vynPIECE_CANNON, vynCOLOR_BLACK, {7, 2}}, {4, 2}}};
    support::ScratchFolder m_folder;
    support::LogCapture m_log;
    // Not empty at the start, so that a test can tell a load that replaces the list from one that
    // appends to it, and can see that a refused load leaves it alone.
    std::list<wxString> m_moves{"stale"};
    std::list<vynPieceInfo> m_pieces;
    vynColor m_nextColor = vynCOLOR_NONE;
};

TEST_F(SavedTable, WritesTheStoredFormatAndReadsItBack)
{
    ASSERT_TRUE(Save("game.xml", m_played));
    // A move is written as the four digits of its two positions, so {1, 7} to {4, 7} gives 1747,
    // with a slash between moves. A piece's first coordinate goes to Row and its second to Col:
    // {2, 9} gives Row 2 and Col 9.
    EXPECT_EQ(m_folder.Read("game.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<TABLE id="7 &amp; 象">
 <Moves value="1747/7242"/>
 <NextColor value="Black"/>
 <Pieces>
  <ROOT Color="Red" Row="2" Col="9"/>
  <KING Color="Black" Row="4" Col="0"/>
 </Pieces>
</TABLE>
)");

    ASSERT_TRUE(Load(m_folder.Read("game.xml")));
    EXPECT_THAT(m_moves, ElementsAre("1747", "7242"));
    EXPECT_EQ(m_pieces, m_standing);
    EXPECT_EQ(m_nextColor, vynCOLOR_BLACK);

    // No moves must come back as an empty list, not as one empty move, and must also clear the two
    // moves of the load before.
    ASSERT_TRUE(Save("game.xml", {}));
    ASSERT_TRUE(Load(m_folder.Read("game.xml")));
    EXPECT_THAT(m_moves, IsEmpty());
}

TEST_F(SavedTable, ATableIdThatXmlCannotCarryLeavesTheFileReadable)
{
    // XML 1.0 has no way to write U+0001 or U+FFFE, so both are dropped. A tab is allowed, but a
    // parser turns a bare one in an attribute into a space, hence the reference &#x9; in the file.
    const wxString id = wxString("1") + wxUniChar(0x01) + "\t2" + wxUniChar(0xFFFE);
    ASSERT_TRUE(vynSavedTable(m_folder.Path("game.xml"))
                    .SaveGameState(id, m_played, m_standing, vynCOLOR_BLACK));
    EXPECT_THAT(m_folder.Read("game.xml"), HasSubstr(R"(<TABLE id="1&#x9;2">)"));
    ASSERT_TRUE(Load(m_folder.Read("game.xml")));
    EXPECT_THAT(m_moves, ElementsAre("1747", "7242"));
}

TEST_F(SavedTable, AFailedSaveKeepsTheFileThatItWasReplacing)
{
    m_folder.Write("game.xml", "precious");

    // A limit on the size of files stands in for a disk that fills up half-way.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to less than the saved text needs. The hard limit stays,
    // because a process without privileges could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // By default the signal for passing the limit kills the process. Once it is ignored, the write
    // fails with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Save("game.xml", m_played);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(m_folder.Read("game.xml"), "precious");
    // The one entry is game.xml itself; a half-written leftover would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
    EXPECT_FALSE(Save("no-such-folder/game.xml", m_played));
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

TEST_F(SavedTable, SavingOntoAFolderFailsAndLeavesNothingBehind)
{
    m_folder.Write("taken/file", "");
    EXPECT_FALSE(Save("taken", m_played));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

TEST_F(SavedTable, SavingThroughALinkReplacesTheFileBehindIt)
{
    m_folder.Write("games/game.xml", "old");
    // A relative link target counts from the folder of the link, not from the working directory.
    std::filesystem::create_symlink("games/game.xml", m_folder.Path("link.xml"));
    ASSERT_TRUE(Save("link.xml", m_played));
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder.Path("link.xml")));
    EXPECT_THAT(m_folder.Read("games/game.xml"), StartsWith("<?xml"));
}

TEST_F(SavedTable, AWriteProtectedFileIsNotReplaced)
{
    using std::filesystem::perms;
    // With the folder open to everyone, another file could be put in the place of game.xml, so the
    // refusal has to come from the mode of the file itself.
    std::filesystem::permissions(m_folder.Path(), perms::all);
    std::filesystem::permissions(m_folder.Write("game.xml", "precious"), perms::owner_read);

    // No file is protected from root.
    constexpr uid_t NOBODY = 65534;
    const uid_t usual = getuid();
    // Only the real and the effective user change. The saved user stays root, which is what allows
    // the way back below.
    if (usual == 0 && setresuid(NOBODY, NOBODY, usual) != 0)
        GTEST_SKIP() << "There is no user but root.";
    EXPECT_FALSE(Save("game.xml", m_played));
    // Shows that the folder is writable for this user, so the refusal above was about the file.
    EXPECT_TRUE(Save("other.xml", m_played));
    // Has to come before the file is read: it is readable for its owner only, which under root is
    // not the user switched to.
    ASSERT_EQ(setresuid(usual, usual, usual), 0);

    EXPECT_EQ(m_folder.Read("game.xml"), "precious");
}

TEST_F(SavedTable, ReadsLeniently)
{
    EXPECT_TRUE(Load(R"(<TABLE><Pieces>text<!--note--><Knight Row="260" Col="x"/></Pieces>
        <Moves value="/1747//7242"/><Other/><Moves value="junk"/><NextColor/></TABLE>)"));
    // The moves of both elements are joined, empty parts between slashes are skipped, and the text
    // of a move is not checked here.
    EXPECT_THAT(m_moves, ElementsAre("1747", "7242", "junk"));
    // Knight counts as a king because of its first letter, and the missing Color gives the unknown
    // color. Row 260 becomes -1 instead of wrapping round to 4, which would be on the board; the
    // unreadable Col becomes 0.
    EXPECT_THAT(m_pieces, ElementsAre(vynPieceInfo{vynPIECE_KING, vynCOLOR_UNKNOWN, {-1, 0}}));
    EXPECT_EQ(m_nextColor, vynCOLOR_UNKNOWN);
}

TEST_F(SavedTable, RefusesDamagedAndForeignFiles)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "LoadGameState: Fail to load the content of file ["},
        {"<TABLE><Moves", "LoadGameState: Fail to load the content of file ["},
        {"\x89PNG\r\n", "LoadGameState: Fail to load the content of file ["},
        {"<html/>", "LoadGameState: Need to save game id first as a root."},
    };
    for (const auto& [content, warning] : cases) {
        support::LogCapture log;
        EXPECT_FALSE(Load(content));
        EXPECT_THAT(log.Messages(), Contains(StartsWith(warning))) << content;
        EXPECT_THAT(m_moves, ElementsAre("stale"));
    }

    // The root is right, but there is no NextColor element; in ReadsLeniently even an empty one
    // was enough.
    EXPECT_FALSE(Load("<TABLE><Moves/><Pieces/></TABLE>"));
}

TEST_F(SavedTable, RefusesAFileNestedTooDeeplyToTakeApart)
{
    // The elements are never closed, so the text is malformed at either depth. What counts is that
    // Load comes back with false instead of running out of stack.
    for (const int depth : {43'000, 500'000}) {
        std::string content = "<TABLE>";
        for (int level = 0; level < depth; ++level)
            content += "<a>";
        EXPECT_FALSE(Load(content));
    }
}

} // namespace
