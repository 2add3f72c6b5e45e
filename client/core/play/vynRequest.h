#pragma once

#include "core/game/vynTypes.h"

#include <wx/object.h>

#include <map>

class wxEvtHandler;

/// A piece of work for a server or an engine: its kind and named text parameters. A request has one
/// owner at a time and is handed on as a std::unique_ptr.
class vynRequest : public wxObject
{
public:
    using Parameters = std::map<wxString, wxString>;

    explicit vynRequest(vynRequestType requestType, Parameters requestParameters = {},
                        wxEvtHandler* requestSender = nullptr);

    /// The empty text when the parameter is absent.
    wxString GetParameter(const wxString& key) const;

    /// "op=TYPE&key=value&..." in key order. Nothing is escaped here: whoever puts free text into a
    /// parameter applies vynUtil::EscapeURL first.
    wxString ToString() const;

    vynRequestType type;
    wxEvtHandler* sender; ///< Not owned; may be null.
    Parameters parameters;
};
