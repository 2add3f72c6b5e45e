// Reading what a Chesscape server sends.
#pragma once

#include "core/play/vynRecords.h"
#include "net/chesscape/vynChesscapeFramer.h"
#include "net/common/vynFieldReader.h"

#include <optional>
#include <string_view>

namespace chesscape {

/// "word=content". The content keeps the frame's closing DLE.
struct Command
{
    wxString word;
    wxString content;
};

struct ChatLine
{
    wxString senderId;
    wxString text;
};

/// Reads the fields of a content. The protocol has no empty fields.
class Fields : public vynFieldReader
{
public:
    explicit Fields(const wxString& content) : vynFieldReader(content, DLE, Empty::Skip) {}
};

/// Nothing for a message that is not UTF-8 or does not begin with DLE.
std::optional<Command> ParseIncomingCommand(std::string_view message);

/// The sub-command of a "tCmd" and its arguments, without the closing DLE.
Command ParseTableCommand(const wxString& content);

/// "<sender> text"
ChatLine ParseChatLine(const wxString& content);

vynPlayerStats ParsePlayerStats(const wxString& content);

vynPlayerStatus StringToPlayerStatus(const wxString& code);
vynGameType StringToGameType(const wxString& code);

/// vynGAME_STATUS_UNKNOWN for a word that names no result.
vynGameStatus StringToGameResult(const wxString& word);

/// One table record. At a solo table with one player the other seat goes to "COMPUTER".
vynNetworkTableInfo ParseTableInfoString(const wxString& text);

/// The content of a "show", without the records that have no id.
vynNetworkTableInfoList ParseTableList(const wxString& content);

/// Whether the content of an "update" begins with a table's number.
bool NamesTable(const wxString& content);

/// Brings a listed table up to date with the arguments of the "Settings" that answer a join.
void ApplySettings(const wxString& arguments, vynNetworkTableInfo& table);

} // namespace chesscape
