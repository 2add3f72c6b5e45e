#pragma once

#include "core/site/vynRemoteSite.h"

/// A Chesscape server, where the user is at one table at a time and tables cannot be reset.
class vynChesscapeSite : public vynRemoteSite
{
public:
    vynChesscapeSite(const vynServerAddress& address, const vynSiteContext& context);

    vynLocalPlayer* CreateLocalPlayer(const wxString& userName) override;
    unsigned int GetCurrentActionFlags() const override;
    unsigned int GetBoardFeatureFlags() const override;

    void OnLocalRequest_JOIN(const wxString& tableId) override;
    void OnLocalRequest_NEW() override;
    void OnListOfTablesReceived(const vynNetworkTableInfoList& tables) override;

private:
    bool _IsUserSeated() const;
    void _CloseWatchedTable();
};
