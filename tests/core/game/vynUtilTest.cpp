/*
 * Pins down the conversions between text and the game's values: keywords, numbers, times, the
 * escaping of request text and the notation of a position. The cases lean towards odd input, which
 * has to give a definite result such as an unknown value, zero or a clamped number.
 */
#include "core/game/vynUtil.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace {

using namespace vynUtil;

TEST(Keywords, RequestTypesReadBackInTheirOrder)
{
    wxString all;
    // Steps through the enumeration by number, so a new request type in the middle changes the
    // text expected below.
    for (int value = vynREQUEST_UNKNOWN; value <= vynREQUEST_AI_LEVEL; ++value) {
        const wxString keyword = RequestTypeToString(vynRequestType(value));
        EXPECT_EQ(StringToRequestType(keyword), value);
        all << keyword << ' ';
    }
    EXPECT_EQ(all,
              "UNKNOWN PLAYER_DATA LOGIN LOGOUT SHUTDOWN MOVE LIST NEW JOIN LEAVE UPDATE RESIGN "
              "DRAW RESET E_JOIN E_END E_SCORE I_PLAYERS I_TABLE I_MOVES INVITE PLAYER_INFO "
              "PLAYER_STATUS MSG AI_LEVEL ");
}

TEST(Keywords, WhatIsOutsideATableIsUnknown)
{
    EXPECT_EQ(StringToColor("red"), vynCOLOR_UNKNOWN);
    EXPECT_EQ(StringToColor("Redder"), vynCOLOR_UNKNOWN);
    EXPECT_EQ(StringToGameStatus(""), vynGAME_STATUS_UNKNOWN);
    // The casts here and below make numbers that have no keyword.
    EXPECT_EQ(GameTypeToString(vynGameType(4)), "UNKNOWN");
    EXPECT_STREQ(ResultToStr(vynRC_UNKNOWN), "UNKNOWN");
    EXPECT_EQ(GetPath(vynResourceType(6)), "__UNKNOWN__");
}

TEST(Keywords, APieceIsKnownByItsFirstLetter)
{
    // R alone decides for the chariot and K for the king, whatever follows. Case matters, so the
    // lower-case king is invalid.
    EXPECT_EQ(StringToPiece("Rook"), vynPIECE_CHARIOT);
    EXPECT_EQ(StringToPiece("KNIGHT"), vynPIECE_KING);
    for (const char* text : {"", "X", "INVALID", "king"})
        EXPECT_EQ(StringToPiece(text), vynPIECE_INVALID) << text;
}

TEST(Numbers, ReadLikeAtoiButSaturate)
{
    // Leading white space and one sign are skipped, then digits count up to the first other
    // character. 2147483648 is one more than an int holds and is clamped.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 0},
        {L"x1", 0},
        {L" \t\n42abc", 42},
        {L"+7", 7},
        {L"-007", -7},
        {L"- 7", 0},
        {L"+-7", 0},
        {L"12\u4e09", 12},
        {L"2147483647", INT_MAX},
        {L"2147483648", INT_MAX},
        {L"-2147483648", INT_MIN},
        {L"-99999999999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringToInt(text), number) << text;
}

TEST(Times, ReadFieldByField)
{
    // A field that is empty or unreadable is 0 but keeps its place, so 10//5 has its 5 in the
    // third field. A fourth field is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"1200/240/20", "1200/240/20"}, {"300", "300/0/0"}, {"10//5", "10/0/5"}, {"a/b/c", "0/0/0"},
        {"1/2/3/4", "1/2/3"},           {"/2", "0/2/0"},
    };
    for (const auto& [text, meaning] : cases)
        EXPECT_EQ(TimeInfoToString(StringToTimeInfo(text)), meaning);

    EXPECT_EQ(FormatTime(65), "1:05");
    EXPECT_EQ(FormatTime(3600), "60:00");
    // The minutes come out as 0 and the seconds carry the sign.
    EXPECT_EQ(FormatTime(-5), "0:-05");
}

TEST(Escaping, TouchesOnlyTheThreeReservedCharacters)
{
    EXPECT_EQ(EscapeURL("a&b;c%d=e\n"), "a%26b%3Bc%25d=e\n");
    for (const wchar_t* text : {L"%26", L"%%%", L";&%", L"\u5c06\u519b & 50%"})
        EXPECT_EQ(UnescapeURL(EscapeURL(text)), text);

    // Only the three sequences that escaping produces are turned back. Others stay as they are,
    // including the lower-case %3b and a sequence cut short at the end.
    const std::pair<const char*, const char*> foreign[] = {
        {"%41%26", "%41&"}, {"50%", "50%"}, {"%2", "%2"}, {"%3b", "%3b"}, {"%%26", "%%26"}};
    for (const auto& [text, meaning] : foreign)
        EXPECT_EQ(UnescapeURL(text), meaning);
}

TEST(PositionText, LeavesOutAPieceOffTheBoard)
{
    // Columns run from 0 to 8, so 9 is just outside. Column 260 would land on 4 if it were cut to
    // a byte.
    const vynGameState state{{{vynPIECE_KING, vynCOLOR_BLACK, {4, 0}},
                              {vynPIECE_PAWN, vynCOLOR_RED, {9, 0}},
                              {vynPIECE_PAWN, vynCOLOR_RED, {260, 1}}}};
    EXPECT_EQ(vynGameStateToFEN(state), "4k4/9/9/9/9/9/9/9/9/9 b");
}

TEST(RandomNumbers, CoverOneToMax)
{
    std::set<int> seen;
    // With 1000 draws from three values, the chance of missing one is negligible.
    for (int draw = 0; draw < 1000; ++draw)
        seen.insert(GenerateRandomNumber(3));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(GenerateRandomNumber(0), 1);
}

} // namespace
