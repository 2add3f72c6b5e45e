// The main frame's menu bar, toolbar, accelerators and context menu.

#include "ui/app/MyFrame.h"

#include "core/site/vynSite.h"
#include "ui/app/MyApp.h"
#include "ui/app/vynBuiltinImages.h"
#include "ui/app/vynCommandIds.h"
#include "ui/app/vynSitesUI.h"
#include "ui/vynImages.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>

#include <array>

namespace {

/// A command that both the File menu and the context menu offer.
struct Command
{
    // The same id is used by the File menu, the context menu and, where there is one, the tool bar
    // button, so one event handler can serve them together.
    int id;
    const char* label;
    unsigned int siteAction = 0; ///< The site's flag that puts it into the context menu.

    // wxTRANSLATE only marks a text for the catalogs. The lookup happens here, at each call,
    // because the constants below exist before a language has been chosen.
    wxString Label() const { return wxGetTranslation(label); }
    void AppendTo(wxMenu& menu) const { menu.Append(id, Label()); }
};

// The part of a label after the tab is the shortcut, which the toolkit reads from the text, so a
// translation has to keep it.
constexpr Command CONNECT{vynID_CONNECT_SERVER, wxTRANSLATE("Connect Server...\tCtrl-L"),
                          vynSITE_ACTION_CONNECT};
constexpr Command DISCONNECT{vynID_DISCONNECT_SERVER, wxTRANSLATE("&Disconnect Server\tCtrl-D"),
                             vynSITE_ACTION_DISCONNECT};
constexpr Command LIST_TABLES{vynID_LIST_TABLES, wxTRANSLATE("List &Tables\tCtrl-T"),
                              vynSITE_ACTION_LIST};
constexpr Command NEW_TABLE{vynID_NEW_TABLE, wxTRANSLATE("&New Table\tCtrl-N"), vynSITE_ACTION_NEW};
constexpr Command PRACTICE{vynID_PRACTICE, wxTRANSLATE("&Practice with Computer\tCtrl-P"),
                           vynSITE_ACTION_PRACTICE};
constexpr Command OPEN_SAVED{vynID_OPEN_SAVED_TABLE, wxTRANSLATE("Open Saved Table..."),
                             vynSITE_ACTION_OPEN};
// Has no site flag, because FillContextMenu offers it for a selected table and not by the flags of
// a site.
constexpr Command CLOSE_TABLE{vynID_CLOSE_TABLE, wxTRANSLATE("&Close Table\tCtrl-W")};

// The order here is the order of the entries in the context menu. CLOSE_TABLE stays out, since its
// zero flag would match nothing.
constexpr std::array s_siteCommands{CONNECT,   DISCONNECT, LIST_TABLES,
                                    NEW_TABLE, PRACTICE,   OPEN_SAVED};

// Builds a new menu at each call, which belongs to the caller until it is appended to a bar. Close
// and Save are present only with a table, so a frame without one does not show them.
wxMenu* CreateFileMenu(bool withTable)
{
    auto* menu = new wxMenu;
    MyFrame::Add_Menu_Item(menu, CONNECT.id, CONNECT.Label(), {},
                           vynGetBuiltinImage(vynBuiltinImage::MenuConnect));
    DISCONNECT.AppendTo(*menu);
    menu->AppendSeparator();

    LIST_TABLES.AppendTo(*menu);
    NEW_TABLE.AppendTo(*menu);
    if (withTable)
        CLOSE_TABLE.AppendTo(*menu);
    menu->AppendSeparator();

    PRACTICE.AppendTo(*menu);
    if (withTable) {
        MyFrame::Add_Menu_Item(menu, vynID_SAVE_TABLE, _("&Save Table..."), {},
                               vynGetBuiltinImage(vynBuiltinImage::MenuSave));
    }
    OPEN_SAVED.AppendTo(*menu);
    menu->AppendSeparator();

    menu->Append(wxID_EXIT, _("&Exit\tAlt-X"));
    MyFrame::Add_Menu_Item(menu, wxID_PREFERENCES, _("&Options...\tCtrl-O"), {},
                           vynUtil::LoadImage("preferences-system.png"));
    return menu;
}

wxMenu* CreateViewMenu()
{
    auto* menu = new wxMenu;
    menu->AppendCheckItem(vynID_SITES_VIEW, _("Site&s View\tCtrl-S"));
    return menu;
}

wxMenu* CreateHelpMenu()
{
    auto* menu = new wxMenu;
    menu->Append(vynID_CHECK_UPDATES, _("&Check for Updates..."));
    menu->AppendSeparator();
    MyFrame::Add_Menu_Item(menu, wxID_ABOUT, _("&About Vynmarch...\tF1"), {},
                           vynGetBuiltinImage(vynBuiltinImage::MenuHelp));
    return menu;
}

// Offers Close alone for a selected table, the commands whose flags are set for a selected site,
// and Connect when nothing is selected. A site with the flags for listing and new tables, for
// example, gets List Tables and then New Table. The menu stays empty when no flag matches.
void FillContextMenu(wxMenu& menu, const vynSitesUI& tree)
{
    std::shared_ptr<vynTable> table;
    // A selected table also yields its site, so the table has to be tested first; otherwise its
    // menu would be that of the site.
    const vynSite* site = tree.GetSelectedSite(table);
    if (table) {
        CLOSE_TABLE.AppendTo(menu);
        return;
    }

    // Without a site there are no flags to ask for, so Connect's own flag stands in and lets the
    // loop below pick it.
    const unsigned int actions = site ? site->GetCurrentActionFlags() : CONNECT.siteAction;
    for (const Command& command : s_siteCommands) {
        if ((actions & command.siteAction) != 0)
            command.AppendTo(menu);
    }
}

// wxTextEntry is a base class beside wxObject and not derived from it, so only a dynamic cast can
// cross over. The result is null for an object that is no text field, and for null.
wxTextEntry* AsTextField(wxObject* object)
{
    return dynamic_cast<wxTextEntry*>(object);
}

} // namespace

// Every call makes a complete set of menus, because a menu can belong to one bar only. The bar
// owns the menus appended to it.
wxMenuBar* MyFrame::Create_Menu_Bar(bool withTable)
{
    auto* bar = new wxMenuBar;
    bar->Append(CreateFileMenu(withTable), _("&File"));
    bar->Append(CreateViewMenu(), _("&View"));
    bar->Append(CreateHelpMenu(), _("&Help"));
    return bar;
}

void MyFrame::Add_Menu_Item(wxMenu* menu, int id, const wxString& label, const wxString& help,
                            const wxBitmap& bitmap)
{
    auto* item = new wxMenuItem(menu, id, label, help);
    // The bitmap is set before the item joins the menu, since some ports of the toolkit ignore one
    // that is set later.
    item->SetBitmap(bitmap);
    menu->Append(item);
}

void MyFrame::InitToolBar(wxToolBar* toolBar)
{
    using enum vynBuiltinImage;
    // The label is passed on as it stands, while the help, which becomes the tooltip, arrives
    // translated.
    const auto addTool = [toolBar](int id, const char* label, vynBuiltinImage image,
                                   const wxString& help) {
        toolBar->AddTool(id, label, vynGetBuiltinImage(image), help);
    };

    addTool(vynID_CONNECT_SERVER, "Connect", ToolConnect, _("Connect Server"));
    addTool(vynID_DISCONNECT_SERVER, "Disconnect", ToolDisconnect, _("Disconnect Server"));
    toolBar->AddSeparator();
    addTool(vynID_LIST_TABLES, "List", ToolList, _("List Tables"));
    addTool(vynID_NEW_TABLE, "New", ToolNew, _("Open Table"));
    addTool(vynID_CLOSE_TABLE, "Close", ToolClose, _("Close Table"));
    toolBar->AddSeparator();
    toolBar->AddCheckTool(vynID_TOGGLE_SOUND, "Sounds", vynUtil::LoadImage("speaker.png"), {},
                          _("Toggle Sounds"));
    addTool(wxID_EXIT, "Exit", ToolQuit, _("Quit the program"));

    // Realize has to follow the last tool that is added, or the new tools would not be laid out.
    toolBar->Realize();
    // The button starts in the state that the options hold; a new check tool would otherwise be
    // off.
    toolBar->ToggleTool(vynID_TOGGLE_SOUND, wxGetApp().GetOptions().IsOptionOn(vynOPTION_SOUND));
}

void MyFrame::_InstallAccelerators()
{
    // Ctrl-X is a second key for Exit, beside the Alt-X in the menu's label. OnCharHook keeps it
    // from acting while a text field has the keyboard.
    const std::array entries{wxAcceleratorEntry(wxACCEL_CTRL, 'N', vynID_NEW_TABLE),
                             wxAcceleratorEntry(wxACCEL_CTRL, 'X', wxID_EXIT)};
    SetAcceleratorTable(wxAcceleratorTable(entries.size(), entries.data()));
}

void MyFrame::OnCharHook(wxKeyEvent& event)
{
    // The accelerator table would take this key from a text field, and quit.
    const bool isCutKey = event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'X';
    // The hook sees a key before the accelerators do, and an event that is not skipped goes no
    // further. Ctrl-X in a field therefore ends here even when nothing is selected to cut, and
    // does not quit the program. Any other key is skipped and takes its usual way.
    wxTextEntry* field = AsTextField(event.GetEventObject());
    if (!isCutKey || field == nullptr)
        event.Skip();
    else if (field->CanCut())
        field->Cut();
}

void MyFrame::OnContextMenu(wxContextMenuEvent& event)
{
    if (AsTextField(event.GetEventObject()) != nullptr) {
        // The field's own menu has Copy and Paste.
        event.Skip();
        return;
    }

    // The menu can live on the stack because PopupMenu returns only after it has been dismissed.
    wxMenu menu;
    FillContextMenu(menu, *m_sitesUI);
    if (menu.GetMenuItemCount() == 0)
        return;

    // A menu asked for by key carries no position. Converting that marker to client coordinates
    // would make an arbitrary point of it, so it is passed on unchanged and the toolkit chooses
    // the place.
    const bool isFromKeyboard = event.GetPosition() == wxDefaultPosition;
    PopupMenu(&menu, isFromKeyboard ? wxDefaultPosition : ScreenToClient(event.GetPosition()));
}
