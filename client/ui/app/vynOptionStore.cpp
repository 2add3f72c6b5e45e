/*
 * Keeps the options as texts in a map, filled from the configuration by Load and written back by
 * Save. Both walk the table s_options, which gives each option its name and default. An option
 * that is set but missing from the table therefore lasts only until the program ends. Load has to
 * run before Save, because GetOption gives the empty text for a name that is not in the map, and
 * Save would store that.
 */
#include "ui/app/vynOptionStore.h"

#include <wx/colour.h>
#include <wx/confbase.h>

#include <array>

namespace {

struct Option
{
    const char* name;
    const char* defaultValue;
    // Marks a value that Load has to check by parsing it as a colour.
    bool isColour = false;

    /// The board's options are named by their whole key.
    wxString Key() const { return *name == '/' ? wxString(name) : wxString("/Options/") + name; }
};

constexpr std::array s_options{
    Option{vynOPTION_LANGUAGE, ""},
    Option{vynOPTION_SOUND, "1"},
    Option{vynOPTION_WELCOME, "1"},
    Option{vynOPTION_SHOW_TABLES, "1"},
    Option{vynOPTION_MOVE_MODE, "0"},
    Option{vynOPTION_DEFAULT_AI, ""},
    Option{vynOPTION_OPTIONS_PAGE, "0"},
    Option{vynOPTION_BOARD_IMAGE, ""},
    Option{vynOPTION_PIECE_SET, "1"},
    Option{.name = vynOPTION_BACKGROUND_COLOR, .defaultValue = "rgb(64, 64, 64)", .isColour = true},
    Option{
        .name = vynOPTION_FOREGROUND_COLOR, .defaultValue = "rgb(255, 255, 255)", .isColour = true},
};

} // namespace

void vynOptionStore::Load(const wxConfigBase& config)
{
    for (const Option& option : s_options) {
        const wxString value = config.Read(option.Key(), option.defaultValue);
        // Only colours are checked here. Other values are taken as they were stored, so their
        // readers must cope with any text.
        const bool isDamaged = option.isColour && !wxColour(value).IsOk();
        m_values[option.name] = isDamaged ? wxString(option.defaultValue) : value;
    }
}

void vynOptionStore::Save(wxConfigBase& config) const
{
    for (const Option& option : s_options)
        config.Write(option.Key(), GetOption(option.name));
}

wxString vynOptionStore::GetOption(const wxString& name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? wxString() : found->second;
}
