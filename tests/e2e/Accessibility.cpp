/*
 * Starts a private accessibility bus and asks a program over it what its windows show. The
 * constructor launches the daemon, reads the address it prints, puts that into the environment for
 * programs started later and connects to it. ShownWidgets() then finds the bus name that belongs
 * to a process and walks its tree of objects from the root, with several calls for each object.
 * Objects may vanish during the walk, so failed calls yield empty values instead of errors.
 */
#include "e2e/Accessibility.h"

#include <gio/gio.h>

#include <cstdlib>
#include <stdexcept>

namespace e2e {
namespace {

constexpr char ROOT_PATH[] = "/org/a11y/atspi/accessible/root";
constexpr char ACCESSIBLE[] = "org.a11y.atspi.Accessible";
constexpr char BUS[] = "org.freedesktop.DBus";
constexpr guint32 SCREEN_COORDINATES = 0;

/// Bits of the first word of an object's state.
enum State
{
    STATE_ACTIVE = 1,
    STATE_CHECKED = 4,
    STATE_EDITABLE = 7,
    STATE_FOCUSED = 12,
    STATE_SELECTED = 23,
    STATE_SENSITIVE = 24,
    STATE_SHOWING = 25
};

using Variant = std::unique_ptr<GVariant, decltype(&g_variant_unref)>;

// Takes over the caller's reference. A null value is fine, since unique_ptr does not call its
// deleter for one.
Variant Own(GVariant* value)
{
    return {value, &g_variant_unref};
}

// A call fails when its object has just gone. These make that read as an object without content.

Variant Child(const Variant& container, gsize index)
{
    // The child comes with a reference of its own, so it outlives a container that is only a
    // temporary. The index must be within the container.
    return Own(container ? g_variant_get_child_value(container.get(), index) : nullptr);
}

gsize Count(const Variant& container)
{
    return container ? g_variant_n_children(container.get()) : 0;
}

std::string AsText(const Variant& value)
{
    return value ? g_variant_get_string(value.get(), nullptr) : "";
}

guint32 AsNumber(const Variant& value)
{
    return value ? g_variant_get_uint32(value.get()) : 0;
}

struct Object
{
    std::string owner;
    std::string path;
};

} // namespace

class Accessibility::Connection
{
public:
    // The address leads straight to a message bus, so the connection must both authenticate as a
    // client and register there before it can make calls.
    explicit Connection(const std::string& address)
        : m_bus(g_dbus_connection_new_for_address_sync(
              address.c_str(),
              GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                   G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
              nullptr, nullptr, nullptr))
    {
        if (!m_bus)
            throw std::runtime_error("Cannot reach the accessibility bus at " + address);
    }

    /// The empty text while the program is not on the bus.
    std::string NameOf(pid_t program) const
    {
        const Object bus{BUS, "/"};
        const Variant names = _Call(bus, BUS, "ListNames");
        for (gsize index = 0; index < Count(names); ++index) {
            std::string name = AsText(Child(names, index));
            // A name whose owner cannot be told reads as process 0 and so matches no program.
            const Variant owner =
                _Call(bus, BUS, "GetConnectionUnixProcessID", g_variant_new("(s)", name.c_str()));
            if (static_cast<pid_t>(AsNumber(owner)) == program)
                return name;
        }
        return {};
    }

    // Goes depth first and adds a widget before its children, so each window is followed by its
    // controls.
    void CollectChildren(const Object& parent, bool inActiveWindow,
                         std::vector<Widget>& widgets) const
    {
        const Variant children = _Call(parent, ACCESSIBLE, "GetChildren");
        for (gsize index = 0; index < Count(children); ++index) {
            // Each entry pairs a bus name with a path. Only the path is taken; the child is
            // addressed under its parent's name.
            const Object child{parent.owner, AsText(Child(Child(children, index), 1))};
            const guint32 state = AsNumber(Child(_Call(child, ACCESSIBLE, "GetState"), 0));
            const auto has = [state](State bit) { return (state >> bit & 1) != 0; };
            // Drops the whole subtree, not just this object. A child that has just gone reads as
            // state 0 and is skipped here as well.
            if (!has(STATE_SHOWING))
                continue;

            Widget widget = _Describe(child);
            widget.enabled = has(STATE_SENSITIVE);
            widget.editable = has(STATE_EDITABLE);
            widget.checked = has(STATE_CHECKED);
            widget.selected = has(STATE_SELECTED);
            widget.focused = has(STATE_FOCUSED);
            // Only a direct child of the root, a window, is asked whether it is active; everything
            // below inherits the answer.
            widget.inActiveWindow = parent.path == ROOT_PATH ? has(STATE_ACTIVE) : inActiveWindow;
            widgets.push_back(widget);
            CollectChildren(child, widget.inActiveWindow, widgets);
        }
    }

private:
    struct Release
    {
        void operator()(GDBusConnection* bus) const
        {
            // Closes the connection before the reference is dropped. unique_ptr calls this only
            // for a connection that was made.
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
    };

    /// The first value of the reply; null on failure.
    Variant _Call(const Object& object, const char* interface, const char* method,
                  GVariant* arguments = nullptr) const
    {
        // The call consumes the floating arguments, so the caller must not free them. A timeout of
        // -1 means the library's default, and the reply is always a tuple, from which the first
        // value is taken.
        return Child(Own(g_dbus_connection_call_sync(
                         m_bus.get(), object.owner.c_str(), object.path.c_str(), interface, method,
                         arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr)),
                     0);
    }

    std::string _Property(const Object& object, const char* name) const
    {
        // Get wraps the property in a variant, so one more step is needed to reach the string.
        return AsText(Child(_Call(object, "org.freedesktop.DBus.Properties", "Get",
                                  g_variant_new("(ss)", ACCESSIBLE, name)),
                            0));
    }

    Widget _Describe(const Object& object) const
    {
        Widget widget;
        widget.role = AsText(_Call(object, ACCESSIBLE, "GetRoleName"));
        // These only lay out other controls. Returning early saves the further calls; name and
        // place stay empty, but the children are still collected.
        if (widget.role == "filler" || widget.role == "panel")
            return widget;

        widget.name = _Property(object, "Name");
        if (widget.name.empty())
            widget.name = _Property(object, "Description");
        if (widget.role == "text") {
            // From 0 to -1 means the whole text.
            widget.text = AsText(
                _Call(object, "org.a11y.atspi.Text", "GetText", g_variant_new("(ii)", 0, -1)));
        }
        if (const Variant extents = _Call(object, "org.a11y.atspi.Component", "GetExtents",
                                          g_variant_new("(u)", SCREEN_COORDINATES))) {
            Rect& place = widget.place;
            g_variant_get(extents.get(), "(iiii)", &place.x, &place.y, &place.width, &place.height);
        }
        return widget;
    }

    std::unique_ptr<GDBusConnection, Release> m_bus;
};

Accessibility::Accessibility(const support::ScratchFolder& folder)
    : m_daemon({"dbus-daemon", "--config-file=/usr/share/defaults/at-spi2/accessibility.conf",
                "--nofork", "--print-address", "--address=unix:path=" + folder.Path("a11y-bus")},
               folder.Path("a11y-bus.log"))
{
    const std::string address = m_daemon.ReadLine();
    // Must come before the program under test is started, because a process takes its environment
    // at its start.
    setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1);
    unsetenv("NO_AT_BRIDGE");
    m_connection = std::make_unique<Connection>(address);
}

// Defined here, where Connection is complete, as unique_ptr needs that to delete it. The
// connection is declared last and so closes before the daemon goes.
Accessibility::~Accessibility() = default;

std::vector<Widget> Accessibility::ShownWidgets(pid_t program) const
{
    std::vector<Widget> widgets;
    // A program that has not joined the bus yet shows no widgets, so a caller can simply ask
    // again.
    if (const std::string owner = m_connection->NameOf(program); !owner.empty())
        m_connection->CollectChildren({owner, ROOT_PATH}, false, widgets);
    return widgets;
}

} // namespace e2e
