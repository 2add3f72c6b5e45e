// The entry point of tests that make real windows, on a virtual display, with the build tree's
// data.

#include "support/EventPump.h"
#include "support/FailOnAssertion.h"
#include "support/VirtualDesktop.h"
#include "vynProduct.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>

#include <chrono>

namespace {

/// Not every change on the screen brings an event of the toolkit's.
constexpr int LOOK_AGAIN_MILLISECONDS = 10;

class GuiTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetAppName(vynAPP_NAME);
        // Closing the last window of one test must not end the application for the next.
        SetExitOnFrameDelete(false);
        wxStandardPaths::Get().SetInstallPrefix(BUILD_TREE);
        wxImage::AddHandler(new wxPNGHandler);
        // SetActiveTarget returns the old target, which the caller has to delete. Messages go to
        // stderr and not into a dialog that nobody would close.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxSetAssertHandler(support::FailOnAssertion);
        return true;
    }
};

} // namespace

bool support::WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    bool holds = false;

    wxGUIEventLoop loop;
    wxTimer timer;
    // The timer fires once and is started again only after the condition has been looked at, so a
    // condition that handles events itself is not entered twice. Past the deadline the loop ends
    // with holds still false.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        holds = condition();
        if (holds || std::chrono::steady_clock::now() > deadline)
            loop.ScheduleExit();
        else
            timer.StartOnce(LOOK_AGAIN_MILLISECONDS);
    });
    timer.StartOnce(LOOK_AGAIN_MILLISECONDS);
    loop.Run();
    return holds;
}

void support::Wake()
{
    wxWakeUpIdle();
}

int main(int argc, char** argv)
try {
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs no display, so it is done before one is made.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Declared before the toolkit, so that it is destroyed after it.
    const support::VirtualDesktop desktop;
    wxApp::SetInstance(new GuiTestApp);
    const wxInitializer toolkit(argc, argv);
    // The initializer does not call OnInit, hence CallOnInit before the tests run.
    return toolkit.IsOk() && wxTheApp->CallOnInit() ? RUN_ALL_TESTS() : EXIT_FAILURE;
} catch (const std::exception& exception) {
    std::cerr << exception.what() << '\n';
    return EXIT_FAILURE;
}
