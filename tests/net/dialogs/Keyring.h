#pragma once

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

/// A D-Bus daemon of the test's own, on which a real gnome-keyring can come and go. The bus starts
/// nothing by itself.
class Keyring
{
public:
    Keyring()
    {
        setenv("DBUS_SESSION_BUS_ADDRESS", m_bus.ReadLine().c_str(), 1);
        for (const char* folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
            setenv(folder, m_home.Path().c_str(), 1);
    }

    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    ~Keyring()
    {
        if (m_daemon)
            kill(m_daemon->Id(), SIGKILL);
    }

    /// Unlocked, and ready on return.
    [[nodiscard]] bool Start()
    {
        m_daemon.emplace(
            std::vector<std::string>{
                "sh", "-c",
                "exec gnome-keyring-daemon --foreground --unlock --components=secrets <\"$0\"",
                m_home.Write("passphrase", "passphrase")},
            m_home.Path("keyring.log"));
        return support::ChildProcess(
                   {"gdbus", "wait", "--session", "--timeout", "60", "org.freedesktop.secrets"})
                   .Wait() == 0;
    }

    /// Nobody is there to ask for the passphrase, which is like a user who declines.
    [[nodiscard]] static bool Lock()
    {
        return support::ChildProcess({"gdbus", "call", "--session",
                                      "--dest=org.freedesktop.secrets",
                                      "--object-path=/org/freedesktop/secrets",
                                      "--method=org.freedesktop.Secret.Service.Lock",
                                      "['/org/freedesktop/secrets/collection/login']"})
                   .Wait() == 0;
    }

    /// It stays on the bus and answers nothing.
    void Hang() const { kill(m_daemon->Id(), SIGSTOP); }
    void Recover() const { kill(m_daemon->Id(), SIGCONT); }

private:
    static constexpr char BUS_CONFIGURATION[] = R"(
        <busconfig>
          <listen>unix:dir=.</listen>
          <policy context="default">
            <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
          </policy>
        </busconfig>)";

    support::ScratchFolder m_home;
    support::ChildProcess m_bus{{"dbus-daemon", "--print-address",
                                 "--address=unix:path=" + m_home.Path("bus"),
                                 "--config-file=" + m_home.Write("bus.conf", BUS_CONFIGURATION)},
                                m_home.Path("bus.log")};
    std::optional<support::ChildProcess> m_daemon;
};
