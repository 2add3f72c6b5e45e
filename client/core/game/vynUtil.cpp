/*
 * Turns the program's enumerations, numbers, times and positions into text and, for several of
 * them, back again. Most enumerations share one mechanism: a keyword table in enumeration order,
 * which KeywordOf indexes and ValueOf searches, so a value without an entry becomes "UNKNOWN" and
 * a text without a match becomes the caller's unknown value. Pieces differ in being read back by
 * their first letter alone. URL escaping, position texts, resource paths and random numbers stand
 * apart from the tables.
 */
#include "core/game/vynUtil.h"

#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string_view>

namespace vynUtil {
namespace {

// Each table is indexed by its enumeration.
constexpr std::array s_colors{"Red", "Black", "None"};
// The first letters after INVALID must stay distinct, because PieceLetter writes them and
// StringToPiece reads by them. The chariot's R, for one, keeps clear of the cannon's C.
constexpr std::array s_pieces{"INVALID", "KING",  "ADVISOR", "ELEPHANT",
                              "ROOT",    "HORSE", "CANNON",  "PAWN"};
constexpr std::array s_gameStatuses{"open",    "ready",     "in_progress",
                                    "red_win", "black_win", "drawn"};
constexpr std::array s_gameTypes{"Rated", "Nonrated", "Solo", "Practice"};
constexpr std::array s_results{"OK", "ERR", "HANDLED", "CLOSED", "NOT_FOUND", "NOT_SUPPORTED"};
constexpr std::array s_requestTypes{"PLAYER_DATA", "LOGIN",         "LOGOUT",  "SHUTDOWN", "MOVE",
                                    "LIST",        "NEW",           "JOIN",    "LEAVE",    "UPDATE",
                                    "RESIGN",      "DRAW",          "RESET",   "E_JOIN",   "E_END",
                                    "E_SCORE",     "I_PLAYERS",     "I_TABLE", "I_MOVES",  "INVITE",
                                    "PLAYER_INFO", "PLAYER_STATUS", "MSG",     "AI_LEVEL"};
constexpr std::array s_resourceFolders{"/images/", "/sounds/", "/pieces/",
                                       "/boards/", "/locale/", "/plugins/"};

// Breaks the build when a request type is inserted without its keyword, but only while AI_LEVEL
// stays the last enumerator.
static_assert(s_requestTypes.size() == vynREQUEST_AI_LEVEL + 1);

struct Escape
{
    char character;
    const char* group;
};
constexpr std::array s_escapes{Escape{'%', "%25"}, Escape{'&', "%26"}, Escape{';', "%3B"}};
// Every group in the table must have this length, since UnescapeURL cuts pieces of this size to
// compare.
constexpr std::size_t ESCAPE_GROUP_LENGTH = 3;

constexpr int SECONDS_PER_MINUTE = 60;

using Keywords = std::span<const char* const>;

bool HasEntry(Keywords table, int value)
{
    return value >= 0 && static_cast<std::size_t>(value) < table.size();
}

const char* KeywordOf(Keywords table, int value)
{
    return HasEntry(table, value) ? table[value] : "UNKNOWN";
}

template <class Enum>
Enum ValueOf(Keywords table, const wxString& text, Enum unknown)
{
    const auto matches = [&text](std::string_view keyword) {
        // Compares the whole text, case included: "red" does not match "Red".
        return std::equal(keyword.begin(), keyword.end(), text.begin(), text.end());
    };
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? unknown : static_cast<Enum>(found - table.begin());
}

char PieceLetter(const vynPieceInfo& piece)
{
    const char letter = KeywordOf(s_pieces, piece.type)[0];
    // Upper case stands for Red and for any other colour that is not Black.
    return piece.color == vynCOLOR_BLACK ? static_cast<char>(std::tolower(letter)) : letter;
}

/// One row of a position text, from its letters with 0 for an empty point.
std::string CompressRow(const std::array<char, vynBOARD_COLUMNS>& letters)
{
    std::string row;
    for (const char letter : letters) {
        // A run of empty points is counted in the digit that ends the row, so three empty points,
        // a red king and five empty points give "3K5". Nine columns keep the count to one digit.
        if (letter != 0)
            row += letter;
        else if (!row.empty() && std::isdigit(row.back()))
            ++row.back();
        else
            row += '1';
    }
    return row;
}

} // namespace

wxString ColorToString(vynColor color)
{
    return KeywordOf(s_colors, color);
}

vynColor StringToColor(const wxString& text)
{
    return ValueOf(s_colors, text, vynCOLOR_UNKNOWN);
}

wxString PieceToString(vynPieceType type)
{
    return KeywordOf(s_pieces, type);
}

vynPieceType StringToPiece(const wxString& text)
{
    // Starts after INVALID, so that word gives no match before the end. The test for an empty text
    // guards the access to its first letter.
    for (int type = vynPIECE_KING; type <= vynPIECE_PAWN && !text.empty(); ++type) {
        if (text[0] == s_pieces[type][0])
            return static_cast<vynPieceType>(type);
    }
    return vynPIECE_INVALID;
}

wxString GameStatusToString(vynGameStatus status)
{
    return KeywordOf(s_gameStatuses, status);
}

vynGameStatus StringToGameStatus(const wxString& text)
{
    return ValueOf(s_gameStatuses, text, vynGAME_STATUS_UNKNOWN);
}

wxString GameTypeToString(vynGameType type)
{
    return KeywordOf(s_gameTypes, type);
}

wxString RequestTypeToString(vynRequestType type)
{
    return KeywordOf(s_requestTypes, type);
}

vynRequestType StringToRequestType(const wxString& text)
{
    return ValueOf(s_requestTypes, text, vynREQUEST_UNKNOWN);
}

const char* ResultToStr(vynResult result)
{
    return KeywordOf(s_results, result);
}

int StringToInt(const wxString& text)
{
    // Leading white space is skipped and reading stops at the first character that is no digit: "
    // 12x" gives 12, and a text without digits gives 0.
    auto next = std::find_if_not(text.begin(), text.end(),
                                 [](wxUniChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    const bool negative = next != text.end() && *next == '-';
    if (next != text.end() && (negative || *next == '+'))
        ++next;

    // The magnitude of INT_MIN is one more than INT_MAX, so it is negated as a long long.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    // Capping after each digit keeps the product within long long however long the text is; a
    // number too large ends at the limit.
    for (; next != text.end() && *next >= '0' && *next <= '9'; ++next)
        magnitude = std::min(limit, magnitude * 10 + (*next - '0'));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

wxString IntToString(int value)
{
    return std::to_wstring(value);
}

wxString TimeInfoToString(const vynTimeInfo& time)
{
    return wxString::Format("%d/%d/%d", time.nGame, time.nMove, time.nFree);
}

vynTimeInfo StringToTimeInfo(const wxString& text)
{
    // Empty fields keep their place, so "600//10" sets the move time to 0. Missing fields also
    // read as 0, and extra ones are ignored.
    wxStringTokenizer fields(text, "/", wxTOKEN_RET_EMPTY);
    vynTimeInfo time;
    for (int* field : {&time.nGame, &time.nMove, &time.nFree})
        *field = StringToInt(fields.GetNextToken());
    return time;
}

wxString FormatTime(int seconds)
{
    // Minutes are not folded into hours: 3725 seconds give "62:05".
    return wxString::Format("%d:%.02d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

wxString EscapeURL(const wxString& text)
{
    // "%" comes first in the table, so the groups made for the others are not escaped again.
    wxString escaped = text;
    for (const Escape& escape : s_escapes)
        escaped.Replace(escape.character, escape.group);
    return escaped;
}

wxString UnescapeURL(const wxString& text)
{
    wxString plain;
    // One pass, so that "%2526" becomes "%26" and is not decoded a second time to "&".
    for (std::size_t at = 0; at < text.length();) {
        if (text[at] != '%') {
            plain += text[at++];
            continue;
        }
        const wxString group = text.substr(at, ESCAPE_GROUP_LENGTH);
        const auto* escape = std::find_if(s_escapes.begin(), s_escapes.end(),
                                          [&group](const Escape& e) { return group == e.group; });
        // A group that is not in the table, or is cut short by the end of the text, is copied
        // unchanged.
        plain += escape == s_escapes.end() ? group : wxString(escape->character);
        at += group.length();
    }
    return plain;
}

std::string vynGameStateToFEN(const vynGameState& state)
{
    std::array<std::array<char, vynBOARD_COLUMNS>, vynBOARD_ROWS> letters{};
    for (const vynPieceInfo& piece : state.pieces) {
        // A point off the board would index outside the array, so such a piece is left out.
        if (piece.position.IsValid())
            letters[piece.position.y][piece.position.x] = PieceLetter(piece);
    }

    std::string text;
    // A compressed row is never empty, so an empty text marks the first row, Black's back rank,
    // which gets no slash before it.
    for (const auto& row : letters)
        text += (text.empty() ? "" : "/") + CompressRow(row);
    return text + (state.nextColor == vynCOLOR_RED ? " w" : " b");
}

wxString GetPath(vynResourceType type)
{
    if (!HasEntry(s_resourceFolders, type))
        return "__UNKNOWN__";
    // The folder name ends in a slash, so a file name can be appended directly.
    return wxStandardPaths::Get().GetDataDir() + s_resourceFolders[type];
}

int GenerateRandomNumber(unsigned int max)
{
    static bool s_bSeeded = false;
    // Seeds once per run; seeding on each call from a clock of whole seconds would repeat the same
    // number within a second.
    if (!s_bSeeded) {
        std::srand(static_cast<unsigned int>(std::time(nullptr)));
        s_bSeeded = true;
    }
    // Adding 1.0 makes the divisor a double and keeps the quotient below 1, so the result runs
    // from 1 to max: for 6, the lowest draw gives 1 and the highest 6.
    return static_cast<int>(std::rand() / (RAND_MAX + 1.0) * max) + 1;
}

wxString std2wx(const std::string& text)
{
    // Bytes that are not valid UTF-8 give an empty string.
    return wxString::FromUTF8(text);
}

std::string wx2std(const wxString& text)
{
    return text.ToStdString(wxConvLibc);
}

} // namespace vynUtil
