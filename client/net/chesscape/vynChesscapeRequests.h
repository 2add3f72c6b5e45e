// Writing requests for a Chesscape server.
#pragma once

#include "core/play/vynRequest.h"

#include <vector>

namespace chesscape {

/// The commands that say a request, in their order; a declined draw has none.
/// vynRC_NOT_SUPPORTED for a type that the server has no command for, and vynRC_ERR when a value to
/// be sent holds one of the framing's bytes.
vynResult EncodeRequest(const vynRequest& request, std::vector<wxString>& commandTexts);

/// One command as it goes on the wire.
wxString Frame(const wxString& commandText);

} // namespace chesscape
