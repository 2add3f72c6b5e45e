#pragma once

#include "e2e/Accessibility.h"
#include "e2e/BoardReader.h"
#include "support/VirtualDesktop.h"

#include <functional>
#include <map>
#include <optional>

namespace e2e {

/// Keys of the configuration file, such as "/Options/sound", and their values.
using Settings = std::map<std::string, std::string>;

/// The real program on a desktop of its own, and a user who works it with the mouse and the
/// keyboard and sees only what a user could. The environment variable VYN_PROGRAM names another
/// copy than the build tree's, such as an installed one.
///
/// Every step first waits for what it needs. When that does not come it throws, with a list of
/// what is on the screen. One at a time, since the desktop is named in the environment.
class Program
{
public:
    explicit Program(const std::string& screenSize = "1366x768");

    // Before a start.

    /// The user's home folder. Its name is not ASCII, and the program runs without a locale.
    std::string HomePath(const std::string& name = {}) const;
    void WriteFile(const std::string& name, const std::string& content) const;
    std::string ReadFile(const std::string& name) const;

    /// Replaces the configuration by these settings and, where they are silent, those of a user who
    /// has chosen English, wants no welcome and has a frame with room for a table.
    void Configure(Settings settings = {}) const;
    Settings ReadConfiguration() const;

    /// Gives the program a copy of its data folder that the test may change, and returns its path.
    std::string UseOwnData();

    // Starting and ending.

    /// As scripts/run does. Returns before any window is up.
    void Launch();
    /// Returns when the main window has the keyboard.
    void Start();
    /// Throws unless the status is 0 and no toolkit has complained.
    void AwaitExit();
    void Quit();
    bool IsRunning() const { return m_process && !m_process->HasEnded(); }
    /// Standard output and standard error.
    std::string Output() const;

    // Looking.

    void WaitUntil(const std::string& what, const std::function<bool()>& condition) const;
    std::vector<Widget> Widgets() const;
    Widget Await(const std::string& what, const std::function<bool(const Widget&)>& isWanted) const;
    /// A widget of the window that has the keyboard.
    Widget Await(const std::string& role, const std::string& name) const;
    /// Until that window has the keyboard.
    Widget AwaitWindow(const std::string& title) const;
    Widget AwaitMainWindow() const;
    /// Until a label, a text field or a wall contains the text.
    void AwaitText(const std::string& part) const;
    const Screen& GetScreen() const { return m_screen; }

    // Input.

    /// Keys by xdotool's names, such as "ctrl+p" or "Return".
    void Press(const std::string& key) const;
    /// Keys, separated by spaces, that all reach the program before it can act on the first.
    void PressAtOnce(const std::string& keys) const;
    void Type(const std::string& text) const;
    void Click(const Point& pixel) const;
    void RightClick(const Point& pixel) const;
    void Drag(const Point& from, const Point& to) const;
    /// The same, step by step, for a control that follows only a drag whose start it has seen,
    /// such as a sash.
    void DragStepwise(const Point& from, const Point& to) const;
    /// Waits until the widget is enabled.
    void Click(const std::string& role, const std::string& name) const;
    void ClickButton(const std::string& name) const { Click("push button", name); }
    void ChooseMenuItem(const std::string& menu, const std::string& item) const;

    // The board. Its moves and diagrams are as on the screen, so mind a reversed view.

    /// The set that the program is expected to show from now on; "1" at first.
    void ExpectPieceSet(const std::string& name);
    SeenBoard AwaitBoard(const Diagram& diagram) const;
    void DragPiece(const std::string& move) const;
    void ClickPiece(const std::string& move) const;
    /// Waits for a legal move after these to be shown, and returns it.
    std::string AwaitReply(const Moves& moves) const;

private:
    SeenBoard _AwaitBoard(const std::string& what,
                          const std::function<bool(const Diagram&)>& isWanted) const;
    SeenBoard _AwaitPieceAt(const Point& point) const;
    void _SendInput(const std::string& script) const;
    std::string _DescribeScreen() const;

    support::VirtualDesktop m_desktop;
    support::ChildProcess m_windowManager;
    Screen m_screen;
    Accessibility m_accessibility;
    std::string m_path;
    std::string m_dataFolder;
    BoardReader m_boardReader;
    std::optional<support::ChildProcess> m_process;
};

} // namespace e2e
