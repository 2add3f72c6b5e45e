#pragma once

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

/// A display and a home folder of the test's own. It sets the environment so that the test and the
/// programs that it starts use them, and nothing of the developer's desktop.
class VirtualDesktop
{
public:
    explicit VirtualDesktop(const std::string& screenSize = "1366x768")
        : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screenSize + "x24"},
                   m_home.Path("display.log"))
    {
        const std::string display = m_server.ReadLine();
        if (display.empty())
            throw std::runtime_error("Xvfb did not start: " + m_home.Read("display.log"));

        _Set("DISPLAY", ":" + display);
        _Set("GDK_BACKEND", "x11");
        _Set("NO_AT_BRIDGE", "1");
        _Set("GSETTINGS_BACKEND", "memory");
        _Set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        _Set("LC_ALL", "C.UTF-8");
        for (const char* folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            _Set(folder, m_home.Path());
        for (const char* name : {"LANGUAGE", "GTK_THEME", "GDK_SCALE", "WAYLAND_DISPLAY"})
            unsetenv(name);
    }

    const ScratchFolder& Home() const { return m_home; }

private:
    static void _Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

    ScratchFolder m_home;
    ChildProcess m_server;
};

} // namespace support
