#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

namespace support {

/// For wxSetAssertHandler: an assertion of the toolkit fails the running test.
inline void FailOnAssertion(const wxString& file, int line, const wxString& /*function*/,
                            const wxString& condition, const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << condition.utf8_string() << ": " << message.utf8_string();
}

} // namespace support
