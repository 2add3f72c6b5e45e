#pragma once

#include "core/site/vynOptions.h"

#include <map>

class wxConfigBase;

/// The user's options, in memory from start to exit. The application owns it. Main thread only.
class vynOptionStore : public vynOptions
{
public:
    /// A missing option, and a colour that cannot be read, take their default.
    void Load(const wxConfigBase& config);
    void Save(wxConfigBase& config) const;

    wxString GetOption(const wxString& name) const override;
    void SetOption(const wxString& name, const wxString& value) { m_values[name] = value; }
    void SetFlag(const wxString& name, bool on) { SetOption(name, on ? "1" : "0"); }

private:
    std::map<wxString, wxString> m_values;
};
