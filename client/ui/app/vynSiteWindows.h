#pragma once

#include "core/play/vynPrompts.h"
#include "core/site/vynSiteViews.h"

class wxConfigBase;
class wxWindow;

/// Makes the message boxes and dialogs that sites and players ask for, over the main frame. The
/// application owns it; the frame and the configuration outlive all that use it.
class vynSiteWindows final : public vynPrompts, public vynSiteDialogs
{
public:
    vynSiteWindows(wxWindow& frame, wxConfigBase& config) : m_frame(frame), m_config(config) {}

    void ShowMessage(const wxString& text, const wxString& caption, Icon icon) override;
    vynChatView* CreateChatWindow(const wxString& title, vynLocalPlayer& player,
                                  const wxString& otherId) override;

    vynProgressView* CreateProgressDialog(const wxString& title, const wxString& message,
                                          int maximum) override;
    vynTablesView* CreateTablesDialog(const wxString& title, const vynNetworkTableInfoList& tables,
                                      unsigned int actionFlags) override;

private:
    wxWindow& m_frame;
    wxConfigBase& m_config;
};
