#pragma once

#include "core/site/vynSiteViews.h"
#include "net/dialogs/vynProgressSteps.h"

#include <wx/progdlg.h>
#include <wx/timer.h>

/// Counts the seconds while a site connects. It only shows: neither its cancel button nor its
/// running out stops the connection. The site that asked for it destroys it. Main thread only.
class vynProgressDialog : public wxProgressDialog, public wxTimer, public vynProgressView
{
public:
    /// Shows the dialog and starts counting.
    vynProgressDialog(const wxString& title, const wxString& message, int maximum, wxWindow* parent,
                      int style = vynProgressSteps::DIALOG_STYLE);

    /// One second has passed.
    void Notify() override;

    /// Stops counting and fills the bar, upon which an auto-hiding dialog hides.
    void Stop() override;

    void StopProgress() override { Stop(); }
    void DestroyView() override;

private:
    vynProgressSteps m_steps;
};
