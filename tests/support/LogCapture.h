#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

namespace support {

/// Collects the warnings and errors logged while it exists, those of worker threads included.
class LogCapture : private wxLog
{
public:
    LogCapture() : m_previous(SetActiveTarget(this)) {}
    ~LogCapture() override
    {
        FlushActive();
        SetActiveTarget(m_previous);
    }

    /// In UTF-8, oldest first.
    const std::vector<std::string>& Messages()
    {
        FlushActive();
        return m_messages;
    }

private:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            m_messages.push_back(text.utf8_string());
    }

    wxLog* m_previous;
    std::vector<std::string> m_messages;
};

} // namespace support
