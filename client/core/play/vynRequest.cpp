/*
 * Builds requests and reads them back, by key or as one line of text.
 */
#include "core/play/vynRequest.h"

#include "core/game/vynUtil.h"

vynRequest::vynRequest(vynRequestType requestType, Parameters requestParameters,
                       wxEvtHandler* requestSender)
    : type(requestType),
      sender(requestSender),
      parameters(std::move(requestParameters))
{}

wxString vynRequest::GetParameter(const wxString& key) const
{
    const auto found = parameters.find(key);
    return found == parameters.end() ? wxString() : found->second;
}

wxString vynRequest::ToString() const
{
    wxString text = "op=" + vynUtil::RequestTypeToString(type);
    // The map is sorted, so insertion order does not matter: "tid" 5 and "pid" A give
    // "&pid=A&tid=5".
    for (const auto& [key, value] : parameters)
        text << '&' << key << '=' << value;
    return text;
}
