// The windows that sites need, each named for its role. The program's windows implement them, and
// so do the fakes with which whole games are tested without a display. Main thread only.
#pragma once

#include "core/play/vynRecords.h"

#include <memory>

class vynOptions;
class vynPlayersView;
class vynPrompts;
class vynSite;
class vynTable;
class vynTableView;
class wxEvtHandler;
struct vynBoardOptions;

/// The window of one table. Closing it calls vynTable::OnClose_FromSystem and vynSite::CloseTable.
class vynTableWindow
{
public:
    /// Builds the board view that fits the table's game type, with all its controls.
    virtual vynTableView* CreateBoard(const std::shared_ptr<vynTable>& table,
                                      const wxString& ownerId, const vynBoardOptions& options,
                                      unsigned int featureFlags) = 0;
    virtual void SetTable(std::shared_ptr<vynTable> table) = 0;
    virtual void ShowWindow() = 0;

protected:
    virtual ~vynTableWindow() = default;
};

/// Where the windows of all tables are opened and closed.
class vynTableWindows
{
public:
    /// A new window, empty and hidden.
    virtual vynTableWindow* CreateFrameForTable(const wxString& tableId) = 0;

    /// Closes the table's window, if there is one; the site has dropped the table on return.
    virtual void DeleteFrameOfTable(vynSite* site, const wxString& tableId) = 0;

protected:
    virtual ~vynTableWindows() = default;
};

/// Where each site's list of online players is shown.
class vynPlayersLists
{
public:
    virtual vynPlayersView* CreateNewSitePlayersUI() = 0;
    virtual void DeleteSitePlayersUI(vynPlayersView* list) = 0;

protected:
    virtual ~vynPlayersLists() = default;
};

/// The tree of sites and their tables.
class vynSitesView
{
public:
    virtual bool AddSite(vynSite* site) = 0;
    virtual bool RemoveSite(vynSite* site) = 0;
    virtual bool AddTableToSite(vynSite* site, const std::shared_ptr<vynTable>& table) = 0;
    virtual bool RemoveTableFromSite(vynSite* site, const std::shared_ptr<vynTable>& table) = 0;

protected:
    virtual ~vynSitesView() = default;
};

/// Shows that a site is connecting. It only shows: cancelling it does not stop the connection.
class vynProgressView
{
public:
    /// Fills the bar and hides.
    virtual void StopProgress() = 0;
    virtual void DestroyView() = 0;

protected:
    virtual ~vynProgressView() = default;
};

/// The modal list of a server's tables.
class vynTablesView
{
public:
    enum CommandId : int
    {
        COMMAND_ID_JOIN = 6000,
        COMMAND_ID_NEW,
        COMMAND_ID_REFRESH,
        COMMAND_ID_SITE_DELETED
    };

    /// Runs until the user has chosen. Any result that is no CommandId means "closed".
    virtual int ShowModalView() = 0;

    /// The table to join, after COMMAND_ID_JOIN.
    virtual wxString GetSelectedId() const = 0;

    /// Makes ShowModalView return COMMAND_ID_SITE_DELETED.
    virtual void OnSiteDeleted() = 0;

    /// Not called after COMMAND_ID_SITE_DELETED: the view then disposes of itself.
    virtual void DestroyView() = 0;

protected:
    virtual ~vynTablesView() = default;
};

/// Makes the dialogs of a remote site, which disposes of each through its DestroyView.
class vynSiteDialogs
{
public:
    /// Shown at once; it counts seconds up to the maximum and then hides.
    virtual vynProgressView* CreateProgressDialog(const wxString& title, const wxString& message,
                                                  int maximum) = 0;

    virtual vynTablesView* CreateTablesDialog(const wxString& title,
                                              const vynNetworkTableInfoList& tables,
                                              unsigned int actionFlags) = 0;

protected:
    virtual ~vynSiteDialogs() = default;
};

/// Everything that a site needs from outside its layer. All of it outlives the site.
struct vynSiteContext
{
    vynTableWindows& tableWindows;
    vynPlayersLists& playersLists;
    vynSiteDialogs& dialogs;
    vynPrompts& prompts;
    const vynOptions& options;
    wxEvtHandler& application; ///< Receives vynEVT_APP_SITE_CLOSE_READY.
};
