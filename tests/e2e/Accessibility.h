#pragma once

#include "e2e/Geometry.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e {

/// A window or control, as a screen reader is told of it.
struct Widget
{
    std::string role; ///< Such as "frame", "dialog", "push button", "menu item" or "text".
    std::string name; ///< Its title or label, else its tooltip.
    std::string text; ///< The content of a text field or wall.
    Rect place;
    bool enabled = false;
    bool editable = false;
    bool checked = false;
    bool selected = false;
    bool focused = false;
    bool inActiveWindow = false; ///< Its window has the keyboard.
};

/// An accessibility bus of the test's own, which the programs started after it join. Controls that
/// the toolkit draws itself (the board, the sites tree, lists with columns) show no content on it.
class Accessibility
{
public:
    explicit Accessibility(const support::ScratchFolder& folder);
    ~Accessibility();

    /// What the program shows just now, each window followed by its controls. It is the program's
    /// main thread that answers.
    std::vector<Widget> ShownWidgets(pid_t program) const;

private:
    class Connection;

    support::ChildProcess m_daemon;
    std::unique_ptr<Connection> m_connection;
};

} // namespace e2e
