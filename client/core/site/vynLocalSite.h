#pragma once

#include "core/site/vynSite.h"

class AIEngineLib;
class vynPracticeTable;

/// This computer: one practice table at a time, the user as Red against the default engine.
class vynLocalSite : public vynSite
{
public:
    vynLocalSite(const vynServerAddress& address, const vynSiteContext& context);

    wxString GetName() const override;
    vynLocalPlayer* CreateLocalPlayer(const wxString& userName) override;
    unsigned int GetCurrentActionFlags() const override;
    unsigned int GetBoardFeatureFlags() const override;

    bool IsConnected() const override { return true; }
    void OnLocalRequest_JOIN(const wxString& /*tableId*/) override {}
    void OnLocalRequest_NEW() override {}

    /// When the file or the engine fails, the table stays open without an opponent.
    void OnLocalRequest_PRACTICE(const wxString& savedFile) override;

private:
    std::shared_ptr<vynPracticeTable> _OpenPracticeTable();
    void _ShowPracticeError(const wxString& text) const;
};
