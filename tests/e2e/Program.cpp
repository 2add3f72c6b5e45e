/*
 * Runs the program under a window manager on a virtual desktop and works it from outside. Input
 * goes through xdotool, while results are read back from the accessibility tree, from screenshots
 * turned into diagrams, and from the log and files in the home folder. Nearly all waiting ends in
 * WaitUntil, which polls a condition and, on failure, throws a description of the screen. Files,
 * settings and a private data folder must be prepared before Launch, and whatever looks at widgets
 * needs a launched process.
 */
#include "e2e/Program.h"

#include "support/EventPump.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Ends in a slash because file names are appended directly; an empty name thus gives the folder
// itself.
constexpr char HOME_FOLDER[] = "Trần 棋/";
constexpr char CONFIGURATION_FILE[] = ".Vynmarch";
constexpr char OUTPUT_FILE[] = "program.log";
constexpr char DATA_FOLDER_VARIABLE[] = "WX_VYNMARCH_DATA_DIR";
constexpr char MAIN_TITLE[] = "Vynmarch";

/// Nothing tells a test that another process has changed the screen.
constexpr std::chrono::milliseconds LOOK_AGAIN{20};

/// Follows each click, so that no tooltip comes to cover what the test wants to see.
constexpr char POINTER_AWAY[] = " mousemove 9999 9999";

/// No click-to-focus: it freezes the pointer at each press, which garbles the movements after it.
constexpr char WINDOW_MANAGER_SETTINGS[] =
    R"(<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse/><keyboard/></openbox_config>)";

// The frame sits in the corner and its 1200 by 760 pixels fit the default screen of 1366 by 768,
// so that its widgets can be reached by the mouse.
const Settings s_settledUser{{"/Options/language", "en"},       {"/Options/welcome", "0"},
                             {"/Layout/Frame/position/x", "0"}, {"/Layout/Frame/position/y", "0"},
                             {"/Layout/Frame/size/x", "1200"},  {"/Layout/Frame/size/y", "760"}};

// The path is made absolute, because Launch changes the working directory before it runs the
// program. A path that does not exist throws here.
std::string ProgramPath()
{
    const char* other = std::getenv("VYN_PROGRAM");
    return fs::canonical(other != nullptr ? other : BUILT_PROGRAM);
}

// Starts with a space, as do the other pieces of a script, so that they can be joined without
// separators.
std::string MoveTo(const Point& pixel)
{
    return " mousemove " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

bool IsWindow(const Widget& widget)
{
    return widget.role == "frame" || widget.role == "dialog" || widget.role == "alert" ||
           widget.role == "file chooser";
}

// Looks for the words of GLib's criticals and of failed assertions, in exactly this case. A line
// that names the exempted function is passed over even if it contains them.
bool HasComplaint(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Any frame with a menu bar brings this one.
        const bool isNotOurs = Contains(line, "gtk_distribute_natural_allocation");
        if (!isNotOurs && (Contains(line, "CRITICAL") || Contains(line, "assert")))
            return true;
    }
    return false;
}

std::string Draw(const Diagram& diagram)
{
    std::string text;
    for (const std::string& row : diagram)
        text += "\n" + row;
    return text;
}

} // namespace

// Members are initialised in the order of their declaration, which matters here: the desktop comes
// before all that uses its home folder, and the path before the data folder and the board reader.
// The data folder is found relative to the program, so /opt/game/bin/program leads to
// /opt/game/share/Vynmarch.
Program::Program(const std::string& screenSize)
    : m_desktop(screenSize),
      m_windowManager({"openbox", "--sm-disable", "--startup", "echo ready", "--config-file",
                       m_desktop.Home().Write("openbox.xml", WINDOW_MANAGER_SETTINGS)},
                      m_desktop.Home().Path("openbox.log")),
      m_accessibility(m_desktop.Home()),
      m_path(ProgramPath()),
      m_dataFolder(fs::path(m_path).parent_path().parent_path() / "share/Vynmarch"),
      m_boardReader(m_dataFolder + "/pieces/1")
{
    // The window manager runs "echo ready" once it has started. Waiting for that line keeps the
    // program from opening its window before there is anyone to manage and focus it.
    while (m_windowManager.ReadLine() != "ready") {
        if (m_windowManager.HasEnded())
            throw std::runtime_error("openbox did not start: " +
                                     m_desktop.Home().Read("openbox.log"));
    }
    fs::create_directory(HomePath());

    // An earlier test of this process may have had data of its own.
    unsetenv(DATA_FOLDER_VARIABLE);
}

std::string Program::HomePath(const std::string& name) const
{
    return m_desktop.Home().Path(HOME_FOLDER + name);
}

void Program::WriteFile(const std::string& name, const std::string& content) const
{
    m_desktop.Home().Write(HOME_FOLDER + name, content);
}

std::string Program::ReadFile(const std::string& name) const
{
    return m_desktop.Home().Read(HOME_FOLDER + name);
}

void Program::Configure(Settings settings) const
{
    // Inserting leaves existing keys alone, so the test's settings win over the defaults.
    settings.insert(s_settledUser.begin(), s_settledUser.end());
    std::map<std::string, std::string> groups;
    for (const auto& [key, value] : settings) {
        // Splits at the last slash: "/Layout/Frame/size/x" with "1200" becomes the entry "x=1200"
        // in the group "Layout/Frame/size". A key therefore needs a leading slash and a group.
        // Collecting by group first lets each header be written once.
        const std::size_t slash = key.rfind('/');
        groups[key.substr(1, slash - 1)] += key.substr(slash + 1) + "=" + value + "\n";
    }

    std::ostringstream content;
    for (const auto& [group, entries] : groups)
        content << '[' << group << "]\n" << entries;
    WriteFile(CONFIGURATION_FILE, content.str());
}

// The reverse of Configure: "[Layout/Frame/size]" followed by "x=1200" gives the key
// "/Layout/Frame/size/x". The first equals sign divides a line, so a value may contain more of
// them. Lines without one are skipped, and values are taken as they stand in the file.
Settings Program::ReadConfiguration() const
{
    Settings settings;
    std::string group;
    std::istringstream lines(ReadFile(CONFIGURATION_FILE));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('['))
            group = "/" + line.substr(1, line.size() - 2) + "/";
        else if (const std::size_t sign = line.find('='); sign != std::string::npos)
            settings[group + line.substr(0, sign)] = line.substr(sign + 1);
    }
    return settings;
}

// Call it before Launch, which passes the environment on and starts in this folder's plugins, and
// only once, since copying onto files that exist throws.
std::string Program::UseOwnData()
{
    const std::string copy = m_desktop.Home().Path("data");
    fs::copy(m_dataFolder, copy, fs::copy_options::recursive);
    setenv(DATA_FOLDER_VARIABLE, copy.c_str(), 1);
    return m_dataFolder = copy;
}

void Program::Launch()
{
    // The shell gets both paths as arguments, so that no character in them needs quoting. It is
    // replaced through exec, which keeps the process id that Widgets and PressAtOnce rely on. Each
    // launch empties the log, so Output covers the latest run only.
    m_process.emplace(std::vector<std::string>{
        "env", "--chdir=" + m_dataFolder + "/plugins", "HOME=" + HomePath(), "LC_ALL=C",
        std::string("GTK_MODULES=") + QUIET_ACCESSIBILITY,
        std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + KNOWN_LEAKS, "sh", "-c",
        R"(exec "$0" >"$1" 2>&1)", m_path, m_desktop.Home().Path(OUTPUT_FILE)});
}

void Program::Start()
{
    Launch();
    AwaitMainWindow();
}

void Program::AwaitExit()
{
    WaitUntil("the program's end", [this] { return !IsRunning(); });
    const int status = m_process->Wait();
    if (status != 0 || HasComplaint(Output()))
        throw std::runtime_error("The program ended with status " + std::to_string(status) +
                                 " and said:\n" + Output());
}

// The key goes to whichever window has the keyboard, so the main window is awaited first. A dialog
// left open makes this fail.
void Program::Quit()
{
    AwaitMainWindow();
    Press("alt+x");
    AwaitExit();
}

std::string Program::Output() const
{
    return m_desktop.Home().Read(OUTPUT_FILE);
}

void Program::WaitUntil(const std::string& what, const std::function<bool()>& condition) const
{
    const auto deadline = std::chrono::steady_clock::now() + support::PATIENCE;
    for (;;) {
        // Decided before the condition is tried, so that the condition always gets one more look
        // after the program has ended or the time has run out. What came true just before that
        // still counts.
        const bool isLastLook = !IsRunning() || std::chrono::steady_clock::now() > deadline;
        if (condition())
            return;
        if (isLastLook)
            throw std::runtime_error("Waited in vain for " + what + "\n" + _DescribeScreen());
        std::this_thread::sleep_for(LOOK_AGAIN);
    }
}

std::string Program::_DescribeScreen() const
{
    std::ostringstream text;
    text << (IsRunning() ? "On the screen:" : "The program has ended.");
    for (const Widget& widget : Widgets()) {
        // Widgets with neither name nor text would only lengthen the report. Windows start at the
        // margin and their contents are indented.
        if (!widget.name.empty() || !widget.text.empty()) {
            text << (IsWindow(widget) ? "\n" : "\n  ") << widget.role << " '" << widget.name << "' "
                 << widget.text << (widget.enabled ? "" : " (disabled)")
                 << (IsWindow(widget) && widget.inActiveWindow ? " (active)" : "");
        }
    }
    if (const auto board = m_boardReader.Read(m_screen.Capture()))
        text << Draw(board->diagram);
    text << "\nThe program said:\n" << Output();
    return text.str();
}

std::vector<Widget> Program::Widgets() const
{
    return m_accessibility.ShownWidgets(m_process->Id());
}

Widget Program::Await(const std::string& what,
                      const std::function<bool(const Widget&)>& isWanted) const
{
    // Holds a copy, as the list of widgets is gone after each look. The first match wins.
    Widget found;
    WaitUntil(what, [&] {
        const std::vector<Widget> widgets = Widgets();
        const auto match = std::find_if(widgets.begin(), widgets.end(), isWanted);
        if (match != widgets.end())
            found = *match;
        return match != widgets.end();
    });
    return found;
}

Widget Program::Await(const std::string& role, const std::string& name) const
{
    return Await(role + " '" + name + "'", [&](const Widget& widget) {
        return widget.role == role && widget.name == name && widget.inActiveWindow;
    });
}

Widget Program::AwaitWindow(const std::string& title) const
{
    return Await("the window '" + title + "'", [&](const Widget& widget) {
        return IsWindow(widget) && widget.name == title && widget.inActiveWindow;
    });
}

Widget Program::AwaitMainWindow() const
{
    return Await("frame", MAIN_TITLE);
}

// Searches all the shown widgets, not just those of the active window. A label may carry its words
// as its name, hence the second test.
void Program::AwaitText(const std::string& part) const
{
    Await("the text '" + part + "'", [&](const Widget& widget) {
        return Contains(widget.text, part) ||
               (widget.role == "label" && Contains(widget.name, part));
    });
}

// The script is split at white space, so no single argument may contain a space. One xdotool
// process performs all of it, without a pause for starting another between the steps.
void Program::_SendInput(const std::string& script) const
{
    std::vector<std::string> command{"xdotool"};
    std::istringstream words(script);
    for (std::string word; words >> word;)
        command.push_back(word);
    if (support::ChildProcess(command).Wait() != 0)
        throw std::runtime_error("xdotool failed at" + script);
}

void Program::Press(const std::string& key) const
{
    _SendInput(" key " + key);
}

void Program::Type(const std::string& text) const
{
    // The text stays one argument, which preserves its spaces, and "--" lets it begin with a dash.
    if (support::ChildProcess({"xdotool", "type", "--", text}).Wait() != 0)
        throw std::runtime_error("xdotool failed to type " + text);
}

void Program::PressAtOnce(const std::string& keys) const
{
    // A stopped program cannot read its events, so they queue up until SIGCONT and it then finds
    // all of them waiting.
    kill(m_process->Id(), SIGSTOP);
    Press(keys);
    kill(m_process->Id(), SIGCONT);
}

void Program::Click(const Point& pixel) const
{
    _SendInput(MoveTo(pixel) + " mousedown 1 mouseup 1" + POINTER_AWAY);
}

// Leaves the pointer where it clicked, unlike a left click.
void Program::RightClick(const Point& pixel) const
{
    _SendInput(MoveTo(pixel) + " mousedown 3 mouseup 3");
}

void Program::Drag(const Point& from, const Point& to) const
{
    // Gives the program a movement between the ends while the button is down: a drag from (100,
    // 200) to (300, 200) passes (200, 200).
    const Point halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
    _SendInput(MoveTo(from) + " mousedown 1" + MoveTo(halfway) + MoveTo(to) + " mouseup 1" +
               POINTER_AWAY);
}

void Program::DragStepwise(const Point& from, const Point& to) const
{
    const Point halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // Each step is an xdotool process of its own, and the time it takes to start lets the program
    // handle the step before.
    for (const std::string& step :
         {MoveTo(from), std::string(" mousedown 1"), MoveTo(halfway), MoveTo(to),
          std::string(" mouseup 1"), std::string(POINTER_AWAY)})
        _SendInput(step);
}

void Program::Click(const std::string& role, const std::string& name) const
{
    // Besides being enabled, the widget must lie within the screen, as a click on its centre could
    // otherwise miss it.
    const Widget target =
        Await("the enabled " + role + " '" + name + "'", [&](const Widget& widget) {
            return widget.role == role && widget.name == name && widget.enabled &&
                   widget.inActiveWindow && m_screen.Area().Contains(widget.place);
        });
    Click(target.place.Centre());
}

void Program::ChooseMenuItem(const std::string& menu, const std::string& item) const
{
    Click("menu", menu);
    Click("menu item", item);
}

void Program::ExpectPieceSet(const std::string& name)
{
    m_boardReader = BoardReader(m_dataFolder + "/pieces/" + name);
}

// A screenshot in which no board is recognised counts as not yet, so the result always holds a
// board once the wait has returned.
SeenBoard Program::_AwaitBoard(const std::string& what,
                               const std::function<bool(const Diagram&)>& isWanted) const
{
    std::optional<SeenBoard> board;
    WaitUntil(what, [&] {
        board = m_boardReader.Read(m_screen.Capture());
        return board && isWanted(board->diagram);
    });
    return *board;
}

SeenBoard Program::AwaitBoard(const Diagram& diagram) const
{
    return _AwaitBoard("the board" + Draw(diagram),
                       [&](const Diagram& seen) { return seen == diagram; });
}

SeenBoard Program::_AwaitPieceAt(const Point& point) const
{
    // A dot marks an empty point, and the row comes first in the index. Any piece will do, so a
    // caller who needs a certain position must await that board beforehand.
    return _AwaitBoard("a piece to move",
                       [&](const Diagram& seen) { return seen[point.y][point.x] != '.'; });
}

void Program::DragPiece(const std::string& move) const
{
    const SeenBoard board = _AwaitPieceAt(FromPoint(move));
    Drag(board.PixelOf(FromPoint(move)), board.PixelOf(ToPoint(move)));
}

// Both clicks use the pixels of one reading, so the view must not turn between them.
void Program::ClickPiece(const std::string& move) const
{
    const SeenBoard board = _AwaitPieceAt(FromPoint(move));
    Click(board.PixelOf(FromPoint(move)));
    Click(board.PixelOf(ToPoint(move)));
}

std::string Program::AwaitReply(const Moves& moves) const
{
    // Maps the board after each legal reply to that reply. Two different moves from one position
    // never give the same board, so the board seen identifies the move. Without any legal reply
    // the map stays empty and the wait fails. The diagrams are those of the normal view.
    std::map<Diagram, std::string> replies;
    for (const std::string& reply : LegalMovesAfter(moves)) {
        Moves longer = moves;
        longer.push_back(reply);
        replies[DiagramAfter(longer)] = reply;
    }
    const SeenBoard board =
        _AwaitBoard("a legal move on" + Draw(DiagramAfter(moves)),
                    [&](const Diagram& seen) { return replies.contains(seen); });
    return replies.at(board.diagram);
}

} // namespace e2e
