/*
 * Turns the text of a server's messages into commands, chat lines, player statistics and table
 * records. ParseIncomingCommand splits off the command word, ParseTableCommand does the same one
 * level deeper for commands at a table, and the other functions read what is left or single words
 * of it. Fields are read strictly in order, so an unneeded one must still be skipped or the later
 * ones shift.
 */
#include "net/chesscape/vynChesscapeMessages.h"

#include "core/game/vynUtil.h"

namespace chesscape {
namespace {

constexpr char RECORD_SEPARATOR = '\x11';
constexpr char COMPUTER_ID[] = "COMPUTER";

int NextSeconds(Fields& fields)
{
    constexpr int MILLISECONDS_PER_SECOND = 1000;
    // The server counts in milliseconds; a remainder is dropped, so 90500 gives 90.
    return fields.GetNextInt() / MILLISECONDS_PER_SECOND;
}

/// In settings a single space stands for an empty seat.
wxString NextSeatHolder(Fields& fields)
{
    const wxString id = fields.GetNext();
    return id == ' ' ? wxString() : id;
}

void SkipField(Fields& fields)
{
    fields.GetNext();
}

/// Names may hold spaces: words go to the name until a number or an empty word, the score.
void ReadRestOfSeat(vynFieldReader& words, wxString& id, wxString& score)
{
    // With id "Le" and the words "Roi 1500 black", id becomes "Le Roi" and score "1500", while
    // "black" is left for the next seat. If the words run out first, score keeps its value.
    while (words.HasMore()) {
        const wxString word = words.GetNext();
        if (long number = 0; word.empty() || word.ToLong(&number)) {
            score = word;
            return;
        }
        id << ' ' << word;
    }
}

/// "red 1500 black 1480"; a leading space stands for an empty Red seat.
void ParseTablePlayersString(const wxString& text, vynNetworkTableInfo& table)
{
    // Empty words are kept because they carry meaning: " black 1480" gives an empty Red seat with
    // score 0, then black with 1480.
    vynFieldReader words(text, ' ', vynFieldReader::Empty::Keep);
    if (!words.HasMore())
        return;

    table.redId = words.GetNext();
    if (table.redId.empty())
        table.redScore = "0";
    else
        ReadRestOfSeat(words, table.redId, table.redScore);

    // A Red player without a score is followed by padding.
    do {
        // For "red", three spaces and "black", the first empty word becomes Red's score and the
        // loop passes over the second. After a Red with a score, an empty word is an empty Black
        // seat and ends the loop.
        table.blackId = words.GetNext();
    } while (table.blackId.empty() && table.redScore.empty() && words.HasMore());
    ReadRestOfSeat(words, table.blackId, table.blackScore);
}

} // namespace

std::optional<Command> ParseIncomingCommand(std::string_view message)
{
    if (!message.starts_with(DLE))
        return std::nullopt;
    const wxString text = wxString::FromUTF8(message.data(), message.size());
    if (text.empty())
        return std::nullopt;

    Command command;
    // Only the first '=' divides, so the content may hold more of them; substr drops the leading
    // DLE.
    command.word = text.BeforeFirst('=', &command.content).substr(1);
    return command;
}

Command ParseTableCommand(const wxString& content)
{
    Command command;
    command.word = content.BeforeFirst(DLE, &command.content);
    // Without arguments, as in "OfferDraw" and DLE, the content is already empty and nothing is
    // removed.
    if (!command.content.empty() && command.content.Last() == DLE)
        command.content.RemoveLast();
    return command;
}

ChatLine ParseChatLine(const wxString& content)
{
    // From "<ann> hi there" and DLE come "ann" and "hi there".
    return {.senderId = content.AfterFirst('<').BeforeFirst('>'),
            .text = content.AfterFirst(' ').BeforeFirst(DLE)};
}

vynPlayerStats ParsePlayerStats(const wxString& content)
{
    Fields fields(content);
    vynPlayerStats stats;
    stats.id = fields.GetNext();
    if (fields.HasMore())
        stats.score = fields.GetNextInt();
    SkipField(fields);
    SkipField(fields);
    for (int* count : {&stats.wins, &stats.losses, &stats.draws})
        *count = fields.GetNextInt();
    return stats;
}

vynPlayerStatus StringToPlayerStatus(const wxString& code)
{
    if (code == 'P')
        return vynPLAYER_STATUS_PLAYING;
    if (code == 'O')
        return vynPLAYER_STATUS_OPEN;
    return code == 'S' ? vynPLAYER_STATUS_SOLO : vynPLAYER_STATUS_UNKNOWN;
}

vynGameType StringToGameType(const wxString& code)
{
    if (code == '0')
        return vynGAME_TYPE_RATED;
    if (code == '1')
        return vynGAME_TYPE_NONRATED;
    constexpr char FIRST_SOLO_CODE = '4';
    constexpr char LAST_SOLO_CODE = '8';
    const bool isSolo =
        code.length() == 1 && code[0] >= FIRST_SOLO_CODE && code[0] <= LAST_SOLO_CODE;
    return isSolo ? vynGAME_TYPE_SOLO : vynGAME_TYPE_UNKNOWN;
}

vynGameStatus StringToGameResult(const wxString& word)
{
    if (word == "RED_WINS")
        return vynGAME_STATUS_RED_WIN;
    if (word == "BLK_WINS")
        return vynGAME_STATUS_BLACK_WIN;
    return word == "DRAW" ? vynGAME_STATUS_DRAWN : vynGAME_STATUS_UNKNOWN;
}

vynNetworkTableInfo ParseTableInfoString(const wxString& text)
{
    Fields fields(text);
    vynNetworkTableInfo table(fields.GetNext());
    table.group = fields.GetNext() == '0' ? vynGAME_GROUP_PUBLIC : vynGAME_GROUP_PRIVATE;
    SkipField(fields); // The kind of timer.
    table.initialTime.nGame = NextSeconds(fields);
    table.initialTime.nFree = NextSeconds(fields);
    table.gameType = StringToGameType(fields.GetNext());
    ParseTablePlayersString(fields.GetNext(), table);

    // True when exactly one seat is free; a solo table with both seats empty or both taken stays
    // as it is.
    if (table.gameType == vynGAME_TYPE_SOLO && table.redId.empty() != table.blackId.empty()) {
        const bool isRedFree = table.redId.empty();
        (isRedFree ? table.redId : table.blackId) = COMPUTER_ID;
        (isRedFree ? table.redScore : table.blackScore) = "0";
    }
    return table;
}

vynNetworkTableInfoList ParseTableList(const wxString& content)
{
    vynNetworkTableInfoList tables;
    vynFieldReader records(content, RECORD_SEPARATOR, vynFieldReader::Empty::Skip);
    while (records.HasMore()) {
        vynNetworkTableInfo table = ParseTableInfoString(records.GetNext());
        if (!table.id.empty())
            tables.push_back(std::move(table));
    }
    return tables;
}

bool NamesTable(const wxString& content)
{
    // True for "12" followed by DLE and more, false for "0" or a word.
    long number = 0;
    return content.BeforeFirst(DLE).ToLong(&number) && number > 0;
}

void ApplySettings(const wxString& arguments, vynNetworkTableInfo& table)
{
    // Taken before the settings overwrite gameType, because the seats below are filled by the type
    // in the list.
    const bool isListedAsSolo = table.gameType == vynGAME_TYPE_SOLO;

    Fields fields(arguments);
    SkipField(fields);
    table.gameType = StringToGameType(fields.GetNext());
    SkipField(fields); // The kind of timer.
    table.initialTime.nGame = NextSeconds(fields);
    table.initialTime.nFree = table.redTime.nFree = table.blackTime.nFree = NextSeconds(fields);
    // An empty seat must arrive as a space: an empty field would be skipped and the next time read
    // as the name.
    table.redId = NextSeatHolder(fields);
    table.redTime.nGame = NextSeconds(fields);
    table.blackId = NextSeatHolder(fields);
    table.blackTime.nGame = NextSeconds(fields);

    for (wxString* id : {&table.blackId, &table.redId}) {
        if (isListedAsSolo && id->empty())
            *id = COMPUTER_ID;
    }
}

} // namespace chesscape
