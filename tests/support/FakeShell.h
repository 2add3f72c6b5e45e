#pragma once

#include "core/play/vynPrompts.h"
#include "core/site/vynOptions.h"
#include "core/site/vynSite.h"
#include "support/FakeBoard.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// All that the application and its windows are to one site, without a display. It records what
/// the user would see, and like the application deletes the site when that reports its end.
/// Several shells in one test are several users.
class FakeShell : public wxEvtHandler,
                  private vynTableWindows,
                  private vynPlayersLists,
                  private vynSiteDialogs,
                  public vynPrompts,
                  private vynOptions
{
public:
    struct ListedPlayer
    {
        int score;
        vynPlayerStatus status;

        bool operator==(const ListedPlayer&) const = default;
    };

    /// What the user does in the tables dialog; the default closes it.
    struct TablesChoice
    {
        int command = 0;
        wxString tableId{};
    };

    FakeShell();
    /// Closes the windows and deletes the site, if they are still there.
    ~FakeShell() override;

    vynSiteContext Context();

    /// Through the site manager.
    vynSite* CreateSite(vynSiteType type, const vynServerAddress& address = {},
                        const wxString& userName = "me", const wxString& password = {});

    /// Null once the site has been deleted.
    vynSite* Site() const { return m_site; }

    /// The view of an open table, or null.
    FakeBoard* Board(const wxString& tableId) const;
    std::size_t WindowCount() const { return m_windows.size(); }

    /// The user closes a table's window, or all of them.
    void CloseTable(const wxString& tableId) { DeleteFrameOfTable(m_site, tableId); }
    void CloseAllTables();

    void ShowMessage(const wxString& text, const wxString& caption, Icon icon) override;
    vynChatView* CreateChatWindow(const wxString& title, vynLocalPlayer& player,
                                  const wxString& otherId) override;

    std::map<wxString, wxString> options;

    std::vector<std::string> messages; ///< "caption: text" of each message box.
    /// Runs while a message box is open; it may handle events, as the real box does.
    std::function<void()> whileMessageOpen;

    std::vector<vynNetworkTableInfoList> tableLists; ///< One for each tables dialog shown.
    /// Runs while the tables dialog is open, likewise.
    std::function<TablesChoice()> whileTablesOpen;

    std::map<wxString, ListedPlayer> onlinePlayers;
    std::vector<std::string> chat; ///< "open title", "sender: text" and "destroyed".
    bool progressShown = false;

private:
    class Window;
    class PlayersList;
    class Progress;
    class TablesDialog;
    class Chat;

    vynTableWindow* CreateFrameForTable(const wxString& tableId) override;
    void DeleteFrameOfTable(vynSite* site, const wxString& tableId) override;
    vynPlayersView* CreateNewSitePlayersUI() override;
    void DeleteSitePlayersUI(vynPlayersView* list) override;
    vynProgressView* CreateProgressDialog(const wxString& title, const wxString& message,
                                          int maximum) override;
    vynTablesView* CreateTablesDialog(const wxString& title, const vynNetworkTableInfoList& tables,
                                      unsigned int actionFlags) override;
    wxString GetOption(const wxString& name) const override;

    void _DeleteSite();

    vynSite* m_site = nullptr;
    std::map<wxString, std::unique_ptr<Window>> m_windows;
    std::unique_ptr<PlayersList> m_playersList;
    std::unique_ptr<Progress> m_progress;
    std::unique_ptr<TablesDialog> m_tablesDialog;
    std::unique_ptr<Chat> m_chat;
};

} // namespace support
