/*
 * Shows progress while a vynUpdateCheck is under way, then its result in a modal dialog. The timer
 * drives the progress steps from construction on; runCheck starts the check, whose answer arrives
 * as a connection response event.
 */
#include "net/dialogs/vynCheckUpdatesUI.h"

#include "core/game/vynUtil.h"
#include "core/play/vynResponse.h"
#include "net/dialogs/vynUpdateCheck.h"
#include "net/dialogs/vynVersionUI.h"

#include <wx/log.h>

wxBEGIN_EVENT_TABLE(vynCheckUpdatesUI, wxProgressDialog)
    EVT_TIMER(wxID_ANY, vynCheckUpdatesUI::OnTimer)
    EVT_CONNECTION_RESPONSE(wxID_ANY, vynCheckUpdatesUI::OnCheckUpdatesResponse)
wxEND_EVENT_TABLE()

vynCheckUpdatesUI::vynCheckUpdatesUI(const wxString& title, const wxString& message, int maximum,
                                     wxWindow* parent, std::string host, std::string port)
    : wxProgressDialog(title, message, maximum, parent, vynProgressSteps::DIALOG_STYLE),
      m_host(std::move(host)),
      m_port(std::move(port)),
      m_steps(*this, maximum),
      m_timer(this)
{
    m_timer.Start(vynProgressSteps::STEP_MILLISECONDS);
}

vynCheckUpdatesUI::~vynCheckUpdatesUI() = default;

void vynCheckUpdatesUI::runCheck()
{
    try {
        m_check = std::make_unique<vynUpdateCheck>(m_host, m_port, *this);
    } catch (const std::exception& exception) {
        // A check that cannot start is only logged, and the timer keeps the dialog going.
        const wxString text =
            wxString::Format("Exception [%s] when connect to [%s]", exception.what(), m_host);
        wxLogWarning("%s: %s.", __func__, text);
    }
}

void vynCheckUpdatesUI::Stop()
{
    m_timer.Stop();
    m_steps.Finish();
}

bool vynCheckUpdatesUI::Destroy()
{
    // A top-level window is deleted later than Destroy is called, so timer and check end here and
    // cannot call a dialog on its way out.
    m_timer.Stop();
    m_check.reset();
    ReenableOtherWindows();
    return wxProgressDialog::Destroy();
}

void vynCheckUpdatesUI::OnTimer(wxTimerEvent&)
{
    if (!m_steps.Advance())
        Stop();
}

void vynCheckUpdatesUI::OnCheckUpdatesResponse(vynResponseEvent& event)
{
    if (!m_check)
        return;

    const VersionInfo latest = m_check->Finish(event.GetResponse());
    // Reset before the modal dialog opens, so that an event arriving meanwhile finds no check and
    // is ignored.
    m_check.reset();
    Stop();

    vynVersionUI result(nullptr, vynAPP_NAME, vynUtil::std2wx(latest.version),
                        vynUtil::std2wx(latest.url));
    result.ShowModal();
}
