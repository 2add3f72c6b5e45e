// Reading what a Kestrion server sends.
//
// A message is "op=TYPE&code=0&tid=7&content=PAYLOAD" in UTF-8, ended by a blank line. A payload's
// fields are separated by ";", the records of a list by newlines. The framing and the client's
// request lines are those of the socket layer's base classes.
#pragma once

#include "core/play/vynRecords.h"
#include "net/common/vynFieldReader.h"

#include <wx/object.h>

#include <list>
#include <map>

/// One message of a Kestrion server.
class vynCommand : public wxObject
{
public:
    /// The empty text when the parameter is absent.
    wxString GetParameter(const wxString& key) const;

    vynRequestType type = vynREQUEST_UNKNOWN;
    std::map<wxString, wxString> parameters;
};

namespace kestrion {

/// Reads the fields of a payload.
class _ContentTokenizer : public vynFieldReader
{
public:
    explicit _ContentTokenizer(const wxString& content) : vynFieldReader(content, ';', Empty::Keep)
    {}
};

/// vynRC_ERR for a text without "op=", vynRC_NOT_SUPPORTED for an unknown type.
vynResult ParseCommand(const wxString& text, vynCommand& command);

/// One table record. The ids of the watchers that follow it go to `observerIds`, if given.
vynNetworkTableInfo ParseNetworkTable(const wxString& text,
                                      std::list<wxString>* observerIds = nullptr);

/// The records of a list payload.
std::list<wxString> ParseLines(const wxString& content);

std::list<wxString> ParseMovesString(const wxString& text);

} // namespace kestrion
