#include "ui/dialogs/vynProgressDialog.h"

vynProgressDialog::vynProgressDialog(const wxString& title, const wxString& message, int maximum,
                                     wxWindow* parent, int style)
    : wxProgressDialog(title, message, maximum, parent, style),
      m_steps(*this, maximum)
{
    wxTimer::Start(vynProgressSteps::STEP_MILLISECONDS);
}

void vynProgressDialog::Notify()
{
    if (!m_steps.Advance())
        Stop();
}

void vynProgressDialog::Stop()
{
    wxTimer::Stop();
    m_steps.Finish();
}

void vynProgressDialog::DestroyView()
{
    // The deletion waits for idle time, and a successor may disable the other windows before that.
    wxTimer::Stop();
    ReenableOtherWindows();
    Destroy();
}
