#include "Setup.h"
#include "corvane/Searcher.h"
#include "corvane/book/BookMaker.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace Corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<BookRecord> RecordsOf(const std::string& openings)
{
    std::istringstream lines(openings);
    return MakeBook(lines);
}

std::string BytesOf(const std::vector<BookRecord>& records)
{
    std::ostringstream bytes;
    WriteBook(bytes, records);
    return bytes.str();
}

class CorvaneBook : public testing::Test
{
protected:
    /// Returns what the loading printed.
    std::string LoadFile(const std::string& path)
    {
        testing::internal::CaptureStdout();
        m_book.LoadBook(path);
        return testing::internal::GetCapturedStdout();
    }

    std::string Load(const std::string& bytes) { return LoadFile(m_folder.Write("book", bytes)); }

    void LoadFor(const PositionStruct& position, const char* move)
    {
        Load(BytesOf({{position.Key().lock1, M(move), 1}}));
    }

    support::ScratchFolder m_folder;
    std::unique_ptr<SearchTables> m_tables = std::make_unique<SearchTables>();
    Book& m_book = m_tables->book;
};

TEST_F(CorvaneBook, HasLittleEndianRecordsOfEightBytesUpToALimit)
{
    EXPECT_EQ(BytesOf({{0x64636261, 0x6665, 0x6867}}), "abcdefgh");
    EXPECT_EQ(Load("abcdefghabcdefg"), "LoadBook: Success opening book Size = [1 (of 8)].\n");
    EXPECT_THAT(Load(std::string(8 * 16385, 'x')), HasSubstr("[16384 "));
}

TEST_F(CorvaneBook, SurvivesAFileThatCannotBeRead)
{
    LoadFor(PositionFrom(START), "7747");
    EXPECT_EQ(LoadFile(m_folder.Path("missing")), "");
    EXPECT_EQ(LoadFile(m_folder.Path()), "");
    EXPECT_EQ(m_book.SearchBook(PositionFrom(START)), M("7747"));
}

TEST_F(CorvaneBook, FollowsALineAndItsMirrorImage)
{
    Load(BytesOf(RecordsOf("# A comment\n\nC2=5 H8+7 H2+3 R9=8 P7+1 C2-1 # another")));
    EXPECT_EQ(m_book.SearchBook(PositionFrom(START, "7747")), M("7062"));
    EXPECT_EQ(m_book.SearchBook(PositionFrom(START, "1747")), M("1022"));
    EXPECT_EQ(m_book.SearchBook(PositionFrom(START, "7747 7062 7967 8070 2625")), M("1211"));
    EXPECT_EQ(m_book.SearchBook(PositionFrom(START, "0605")), NO_MOVE);
}

TEST_F(CorvaneBook, ChoosesByHowManyLinesPlayAMove)
{
    Load(BytesOf(RecordsOf("C2=5\nE3+5\nC2=5 H8+7\nC2=5 C8=5")));
    std::srand(1);
    const PositionStruct start = PositionFrom(START);
    std::map<Move, int> chosen;
    for (int game = 0; game < 1000; ++game)
        ++chosen[m_book.SearchBook(start)];
    EXPECT_NEAR(chosen[M("7747")], 750, 75);
    EXPECT_EQ(chosen[M("7747")] + chosen[M("6947")], 1000);
}

TEST_F(CorvaneBook, PassesOverRecordsThatCannotBePlayed)
{
    const PositionStruct start = PositionFrom(START);
    const std::uint32_t lock = start.Key().lock1;
    const Square corner = SquareOf({0, 9});
    Load(BytesOf({{lock, M("7747"), 0},
                  {lock, M("7062"), 5},
                  {lock, MoveOf(corner, corner - 1), 5},
                  {lock, 0xFFFF, 5}}));
    EXPECT_EQ(m_book.SearchBook(start), NO_MOVE);
}

TEST_F(CorvaneBook, TheSearchRefusesAMoveThatExposesTheKingOrRepeatsAThirdTime)
{
    PositionStruct pinned = PositionFrom("3k5/9/9/4r4/9/9/9/4R4/9/4K4 w");
    LoadFor(pinned, "4707");
    EXPECT_EQ(Searcher(pinned, *m_tables).SearchMain(1, 60), M("4743"));

    // The book's move ignores a free horse, which the search takes.
    PositionStruct position = PositionFrom("3k5/9/h8/9/9/9/9/9/9/R4K3 w");
    LoadFor(position, "5958");
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(Searcher(position, *m_tables).SearchMain(1, 60), M("5958")) << cycle;
        PlayLine(position, "5958 3031 5859 3130");
    }
    EXPECT_EQ(Searcher(position, *m_tables).SearchMain(1, 60), M("0902"));
}

TEST(CorvaneBookMaker, NamesTheLineOfAMoveThatItCannotPlay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C2=5\nC2=5 H8+6", "line 2: H8+6 is not a legal move"},
        {"C2=5 P1+1 C5+4 A4+5", "line 1: A4+5 is not a legal move"},
        {"C2+2 P1+1 C8=2 P1+1 C2=5", "line 1: C2=5 is ambiguous"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { RecordsOf(row.first); }, ThrowsMessage<std::runtime_error>(row.second));
}

} // namespace
} // namespace Corvane
