#pragma once

#include "net/dialogs/vynProgressSteps.h"
#include "vynProduct.h"

#include <wx/progdlg.h>
#include <wx/timer.h>

#include <memory>
#include <string>

class vynResponseEvent;
class vynUpdateCheck;

/// Looks for a newer version of the program: a progress dialog first, then the result. Cancel only
/// hides the progress; the check lives as long as the dialog, which its parent owns. Main thread
/// only.
class vynCheckUpdatesUI : public wxProgressDialog
{
public:
    /// Shows the dialog and starts counting. The port is a number or the name of a service.
    vynCheckUpdatesUI(const wxString& title, const wxString& message, int maximum, wxWindow* parent,
                      std::string host = vynUPDATES_HOST, std::string port = vynUPDATES_PORT);
    ~vynCheckUpdatesUI() override;

    void runCheck();

    /// Fills the bar and hides the dialog.
    virtual void Stop();

    /// Ends the check now, although the window itself goes at idle time.
    bool Destroy() override;

private:
    void OnTimer(wxTimerEvent& event);
    void OnCheckUpdatesResponse(vynResponseEvent& event);

    std::string m_host;
    std::string m_port;
    vynProgressSteps m_steps;
    wxTimer m_timer;
    std::unique_ptr<vynUpdateCheck> m_check; ///< Only while the reply is awaited.

    wxDECLARE_EVENT_TABLE();
};
