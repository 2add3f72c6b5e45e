#pragma once

#include <wx/app.h>
#include <wx/progdlg.h>

#include <utility>

/// Moves the bar of a progress dialog that counts seconds while the network is at work. It is a
/// member of that dialog. Main thread only.
class vynProgressSteps
{
public:
    static constexpr int DIALOG_STYLE =
        wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME;
    static constexpr int STEP_MILLISECONDS = 1000;

    vynProgressSteps(wxProgressDialog& dialog, int maximum) : m_dialog(dialog), m_maximum(maximum)
    {}

    /// False when it is time to finish: the bar is full, or the user has pressed Cancel.
    bool Advance() { return ++m_step < m_maximum && _Update(m_step); }

    /// Fills the bar; only the first call does anything.
    void Finish()
    {
        if (std::exchange(m_finished, true))
            return;

        // A cancelled dialog ignores updates, and would stay up with the other windows disabled.
        while (!_Update(m_maximum))
            m_dialog.Resume();
    }

private:
    bool _Update(int step)
    {
        const bool goesOn = m_dialog.Update(step);
        // The update has yielded, and the responses held back meanwhile wake nobody by themselves.
        wxWakeUpIdle();
        return goesOn;
    }

    wxProgressDialog& m_dialog;
    int m_maximum;
    int m_step = 0;
    bool m_finished = false;
};
