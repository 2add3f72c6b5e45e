#pragma once

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <string>

namespace support {

/// A configuration without a file.
class MemoryConfig : public wxFileConfig
{
public:
    MemoryConfig() : wxFileConfig({}, {}, {}, {}, /*style=*/0) {}

    /// What its file would hold.
    std::string Text()
    {
        wxStringOutputStream file;
        Save(file);
        return file.GetString().utf8_string();
    }
};

} // namespace support
