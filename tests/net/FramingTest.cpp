/*
 * Checks that two framers cut a byte stream into the right messages and hand them to a sink. One
 * template feeds the stream in two parts, divided at every possible place, and takes a new framer
 * for each cut because a framer keeps unfinished input between calls to Feed. The other tries the
 * size limit from both sides.
 */
#include "net/chesscape/vynChesscapeFramer.h"
#include "net/socket/vynFraming.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Texts = std::vector<std::string>;

/// Bytes of a stream, and the message that the last of them completes.
struct Piece
{
    std::string bytes;
    std::string message;
};

/// Cuts the stream in two at every byte. The first part must give exactly the messages that end
/// within it, and both parts all.
template <class Framer>
void ExpectAtEveryCut(const std::vector<Piece>& pieces)
{
    std::string stream;
    Texts all;
    std::vector<std::size_t> ends;
    for (const Piece& piece : pieces) {
        stream += piece.bytes;
        all.push_back(piece.message);
        ends.push_back(stream.size());
    }

    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        Framer framer;
        Texts messages;
        const vynMessageSink sink = [&](std::string_view text) { messages.emplace_back(text); };

        ASSERT_TRUE(framer.Feed(stream.substr(0, cut), sink));
        // Counts the messages whose last byte lies within the first part. With ends at 3 and 8, a
        // cut at 2 gives 0 and a cut at 3 gives 1.
        const auto complete = std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin();
        EXPECT_EQ(messages, Texts(all.begin(), all.begin() + complete)) << "cut at " << cut;
        ASSERT_TRUE(framer.Feed(stream.substr(cut), sink));
        EXPECT_EQ(messages, all) << "cut at " << cut;
    }
}

// The second newline of an ending also counts as the first of the next. So "X" follows a leftover
// newline and gives "\nX\nY", and a single further "\n" already completes an empty message.
TEST(Framing, BlankLinesEndMessagesWhereverTheStreamIsCut)
{
    ExpectAtEveryCut<vynBlankLineFramer>(
        {{"A\n\n", "A"}, {"X\nY\n\n", "\nX\nY"}, {"\n", ""}, {"将\n\n", "\n将"}});
}

TEST(Framing, FramesAreFoundWhereverTheStreamIsCut)
{
    ExpectAtEveryCut<vynChesscapeFramer>({{"\2\20a=1\20\3", "\20a=1\20"},
                                          {"noise\2\20half\2\20b=将\20\3", "\20b=将\20"},
                                          {"unopened\3", "unopened"}});
}

template <class Framer>
void ExpectLimitPerMessage(const std::string& ending)
{
    const std::string largest(vynMAX_MESSAGE_SIZE, 'x');
    std::size_t received = 0;
    const vynMessageSink sink = [&](std::string_view message) { received = message.size(); };

    Framer framer;
    EXPECT_TRUE(framer.Feed(largest + ending, sink));
    EXPECT_EQ(received, largest.size());
    // This byte stays pending, so the next message comes to one byte over the limit and Feed must
    // refuse it.
    EXPECT_TRUE(framer.Feed("x", sink));
    EXPECT_FALSE(framer.Feed(largest + ending, sink));
}

TEST(Framing, TheSizeLimitIsForOneMessage)
{
    ExpectLimitPerMessage<vynBlankLineFramer>("\n\n");
    ExpectLimitPerMessage<vynChesscapeFramer>("\3");
}

} // namespace
