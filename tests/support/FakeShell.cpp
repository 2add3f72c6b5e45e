/*
 * Plays the application for one site: the site asks for windows, lists and dialogs through the
 * interfaces in Context and gets small classes, most of which write what they are told into the
 * shell's public members. The shell owns these views and lends out plain pointers. Message boxes
 * and the tables dialog do not wait for a user; they run the test's callback, if there is one, and
 * return. The site ends through _DeleteSite, on its close-ready event or in the destructor.
 */
#include "support/FakeShell.h"

#include "core/site/vynSiteManager.h"

#include <utility>

namespace support {

class FakeShell::Window final : public vynTableWindow
{
public:
    vynTableView* CreateBoard(const std::shared_ptr<vynTable>& newTable, const wxString&,
                              const vynBoardOptions&, unsigned int) override
    {
        // The window keeps the board and only lends it out, so a test can read its events until
        // the window goes.
        board = std::make_unique<FakeBoard>(*newTable);
        return board.get();
    }
    void SetTable(std::shared_ptr<vynTable> newTable) override { table = std::move(newTable); }
    void ShowWindow() override {}

    std::unique_ptr<FakeBoard> board;
    std::shared_ptr<vynTable> table;
};

class FakeShell::PlayersList final : public vynPlayersView
{
public:
    // Refers to the shell's own map, so the rows remain after the list has been deleted.
    explicit PlayersList(FakeShell& shell) : m_rows(shell.onlinePlayers) {}

    void SetOwner(UIOwner*) override {}
    bool AddPlayer(const wxString& playerId, int score, vynPlayerStatus status) override
    {
        // True only for a new player; a known one takes the new score and status, but the result
        // is false.
        return m_rows.insert_or_assign(playerId, ListedPlayer{score, status}).second;
    }
    bool RemovePlayer(const wxString& playerId) override { return m_rows.erase(playerId) != 0; }
    bool UpdateScore(const wxString& playerId, int score) override
    {
        return _Update(playerId, &ListedPlayer::score, score);
    }
    bool UpdateStatus(const wxString& playerId, vynPlayerStatus status) override
    {
        return _Update(playerId, &ListedPlayer::status, status);
    }

private:
    // Takes the field as a member pointer, so score and status share one lookup. An unknown player
    // changes nothing and gives false.
    template <class Value>
    bool _Update(const wxString& playerId, Value ListedPlayer::*field, Value value)
    {
        const auto row = m_rows.find(playerId);
        if (row == m_rows.end())
            return false;
        row->second.*field = value;
        return true;
    }

    std::map<wxString, ListedPlayer>& m_rows;
};

class FakeShell::Progress final : public vynProgressView
{
public:
    explicit Progress(FakeShell& shell) : m_shell(shell) { m_shell.progressShown = true; }

    void StopProgress() override { m_shell.progressShown = false; }
    void DestroyView() override
    {
        StopProgress();
        // Destroys this object, so nothing may follow it here.
        m_shell.m_progress.reset();
    }

private:
    FakeShell& m_shell;
};

class FakeShell::TablesDialog final : public vynTablesView
{
public:
    explicit TablesDialog(FakeShell& shell) : m_shell(shell) {}

    int ShowModalView() override
    {
        if (const auto whileOpen = m_shell.whileTablesOpen)
            m_choice = whileOpen();
        // The site may be deleted while the callback runs; that outcome then overrides the command
        // that the user chose.
        return m_siteDeleted ? COMMAND_ID_SITE_DELETED : m_choice.command;
    }
    wxString GetSelectedId() const override { return m_choice.tableId; }
    void OnSiteDeleted() override { m_siteDeleted = true; }
    void DestroyView() override { m_shell.m_tablesDialog.reset(); }

private:
    FakeShell& m_shell;
    TablesChoice m_choice;
    bool m_siteDeleted = false;
};

class FakeShell::Chat final : public vynChatView
{
public:
    explicit Chat(FakeShell& shell) : m_lines(shell.chat) {}

    void ShowView() override {}
    void OnMessageFrom(const wxString& senderId, const wxString& message) override
    {
        m_lines.push_back((senderId + ": " + message).utf8_string());
    }
    // Only notes the call; the object lives until the next chat window is made or the shell ends.
    void DestroyView() override { m_lines.emplace_back("destroyed"); }

private:
    std::vector<std::string>& m_lines;
};

FakeShell::FakeShell()
{
    Bind(vynEVT_APP_SITE_CLOSE_READY, [this](wxThreadEvent&) { _DeleteSite(); });
}

FakeShell::~FakeShell()
{
    // Tables go first, because closing one still calls the site.
    CloseAllTables();
    _DeleteSite();
}

vynSiteContext FakeShell::Context()
{
    // Some of these bases are private, so the conversions compile only inside the class.
    return {*this, *this, *this, *this, *this, *this};
}

vynSite* FakeShell::CreateSite(vynSiteType type, const vynServerAddress& address,
                               const wxString& userName, const wxString& password)
{
    // The manager is shared by all shells, so each one puts in its own context before it makes a
    // site.
    vynSiteManager::GetInstance()->SetContext(Context());
    m_site = vynSiteManager::GetInstance()->CreateSite(type, address, userName, password);
    return m_site;
}

FakeBoard* FakeShell::Board(const wxString& tableId) const
{
    const auto found = m_windows.find(tableId);
    return found == m_windows.end() ? nullptr : found->second->board.get();
}

void FakeShell::CloseAllTables()
{
    // Starts from the beginning each time, since closing a table removes its entry from the map.
    while (!m_windows.empty())
        CloseTable(m_windows.begin()->first);
}

void FakeShell::ShowMessage(const wxString& text, const wxString& caption, Icon /*icon*/)
{
    messages.push_back((caption + ": " + text).utf8_string());
    // The message is already recorded and the callback copied, so the callback may read messages
    // or replace itself.
    if (const auto whileOpen = whileMessageOpen)
        whileOpen();
}

vynChatView* FakeShell::CreateChatWindow(const wxString& title, vynLocalPlayer& /*player*/,
                                         const wxString& /*otherId*/)
{
    chat.push_back("open " + title.utf8_string());
    m_chat = std::make_unique<Chat>(*this);
    return m_chat.get();
}

vynTableWindow* FakeShell::CreateFrameForTable(const wxString& tableId)
{
    // A second frame for the same table replaces and deletes the first.
    return (m_windows[tableId] = std::make_unique<Window>()).get();
}

void FakeShell::DeleteFrameOfTable(vynSite* site, const wxString& tableId)
{
    // Leaves the map before the table and the site are told, so a nested call for the same table
    // finds nothing. The extracted entry keeps the window and its board alive until this method
    // returns.
    const auto entry = m_windows.extract(tableId);
    if (entry.empty())
        return;
    entry.mapped()->table->OnClose_FromSystem();
    site->CloseTable(entry.mapped()->table);
}

vynPlayersView* FakeShell::CreateNewSitePlayersUI()
{
    m_playersList = std::make_unique<PlayersList>(*this);
    return m_playersList.get();
}

void FakeShell::DeleteSitePlayersUI(vynPlayersView* /*list*/)
{
    m_playersList.reset();
}

vynProgressView* FakeShell::CreateProgressDialog(const wxString&, const wxString&, int)
{
    m_progress = std::make_unique<Progress>(*this);
    return m_progress.get();
}

vynTablesView* FakeShell::CreateTablesDialog(const wxString& /*title*/,
                                             const vynNetworkTableInfoList& tables,
                                             unsigned int /*actionFlags*/)
{
    tableLists.push_back(tables);
    m_tablesDialog = std::make_unique<TablesDialog>(*this);
    return m_tablesDialog.get();
}

wxString FakeShell::GetOption(const wxString& name) const
{
    const auto found = options.find(name);
    return found == options.end() ? wxString() : found->second;
}

void FakeShell::_DeleteSite()
{
    // m_site is cleared before the site is deleted, so Site() gives null to whatever runs
    // meanwhile, and a later call cannot pass the old pointer again.
    vynSiteManager::GetInstance()->DeleteSite(std::exchange(m_site, nullptr));
}

} // namespace support
