/*
 * Turns the text of a server message into a command, and a command's payload into table records,
 * lines or moves. ParseCommand() splits the message into parameters; the other functions cut up
 * payload text, with a separator for each level: newline between records, semicolon between
 * fields, slash between moves.
 */
#include "net/kestrion/vynKestrionProtocol.h"

#include "core/game/vynUtil.h"

wxString vynCommand::GetParameter(const wxString& key) const
{
    const auto found = parameters.find(key);
    return found == parameters.end() ? wxString() : found->second;
}

namespace kestrion {

vynResult ParseCommand(const wxString& text, vynCommand& command)
{
    const std::size_t start = text.find(L"op=");
    if (start == wxString::npos)
        return vynRC_ERR;

    vynFieldReader fields(text.substr(start), '&', vynFieldReader::Empty::Keep);
    while (fields.HasMore()) {
        wxString value;
        // The split is at the first equals sign, so "content=a=b" gives the key "content" and the
        // value "a=b".
        wxString key = fields.GetNext().BeforeFirst('=', &value);
        if (key.Trim(false) == L"op") {
            command.type = vynUtil::StringToRequestType(value);
            if (command.type == vynREQUEST_UNKNOWN)
                return vynRC_NOT_SUPPORTED;
        } else {
            command.parameters[key] = value.Trim();
        }
    }
    return vynRC_OK;
}

vynNetworkTableInfo ParseNetworkTable(const wxString& text, std::list<wxString>* observerIds)
{
    _ContentTokenizer fields(text);
    vynNetworkTableInfo table(fields.GetNext());
    // Text other than "0", an empty field included, counts as private, and on the next line as
    // nonrated.
    table.group = fields.GetNext() == '0' ? vynGAME_GROUP_PUBLIC : vynGAME_GROUP_PRIVATE;
    table.gameType = fields.GetNext() == '0' ? vynGAME_TYPE_RATED : vynGAME_TYPE_NONRATED;
    table.initialTime = vynUtil::StringToTimeInfo(fields.GetNext());
    table.redTime = vynUtil::StringToTimeInfo(fields.GetNext());
    table.blackTime = vynUtil::StringToTimeInfo(fields.GetNext());
    table.redId = fields.GetNext();
    table.redScore = fields.GetNext();
    table.blackId = fields.GetNext();
    table.blackScore = fields.GetNext();

    // What follows the first ten fields is observer ids. Empty ones, such as a trailing semicolon
    // may leave, are skipped.
    while (observerIds != nullptr && fields.HasMore()) {
        if (wxString id = fields.GetNext(); !id.empty())
            observerIds->push_back(std::move(id));
    }
    return table;
}

std::list<wxString> ParseLines(const wxString& content)
{
    return vynFieldReader(content, '\n', vynFieldReader::Empty::Skip).GetRest();
}

std::list<wxString> ParseMovesString(const wxString& text)
{
    return vynFieldReader(text, '/', vynFieldReader::Empty::Skip).GetRest();
}

} // namespace kestrion
