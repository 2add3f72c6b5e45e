// The two progress dialogs: of a connecting site, and of the update check.

#include "WebServer.h"
#include "net/dialogs/vynCheckUpdatesUI.h"
#include "support/LogCapture.h"
#include "support/Windows.h"
#include "ui/dialogs/vynProgressDialog.h"

#include <gmock/gmock.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

namespace {

using support::WaitUntil;
using testing::ElementsAre;
using testing::Pair;

// Far longer than a test takes, so a dialog with this maximum does not end by running out.
constexpr int SECONDS = 30;

// Runs the dialogs under a real event loop but keeps modal ones from opening: as a modal hook it
// notes the link of each and answers in the user's place.
class Progress : public testing::Test, private wxModalDialogHook
{
protected:
    Progress()
    {
        frame.Show();
        // From here on wxWidgets calls Enter before it shows a modal dialog.
        Register();
    }

    vynCheckUpdatesUI* StartCheck(const std::string& port)
    {
        auto* check =
            new vynCheckUpdatesUI("Progress", "Wait", SECONDS, &frame, WebServer::HOST, port);
        check->runCheck();
        return check;
    }

    static void Reply(WebServer& server)
    {
        server.AwaitRequest();
        server.Send(WebServer::LinkTo("2.1-L.tgz"));
        server.HangUp();
    }

    // A progress dialog that finds no event loop makes one, which must then be the last to go.
    wxGUIEventLoop loop;
    wxEventLoopActivator activeLoop{&loop};

    support::LogCapture log;
    // Declared after the loop, so the frame and the dialogs it owns are destroyed while the loop
    // is still active.
    wxFrame frame{nullptr, wxID_ANY, "main"};
    std::vector<std::pair<std::string, std::string>> results; ///< Label and address of each link.

private:
    // Any result but wxID_NONE makes ShowModal return it without showing the dialog. The dialog
    // must contain a hyperlink, which is read unchecked.
    int Enter(wxDialog* dialog) override
    {
        const auto* link = support::FindChild<wxHyperlinkCtrlBase>(*dialog);
        results.emplace_back(link->GetLabel().utf8_string(), link->GetURL().utf8_string());
        return wxID_OK;
    }
};

// While it runs, the progress dialog disables the frame. Each way to end it must hide it, stop it
// and enable the frame again.
TEST_F(Progress, EveryEndGivesTheOtherWindowsBack)
{
    const std::pair<const char*, std::function<void(vynProgressDialog&)>> cases[] = {
        {"answered", [](auto& dialog) { dialog.StopProgress(); }},
        {"cancelled",
         [](auto& dialog) {
             support::PressButton(dialog, wxID_CANCEL);
             // Called directly, so that the case does not wait for the next regular call.
             dialog.Notify();
         }},
        {"answered just after a cancel",
         [](auto& dialog) {
             support::PressButton(dialog, wxID_CANCEL);
             dialog.StopProgress();
         }},
        {"destroyed", [](auto& dialog) { dialog.DestroyView(); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        auto* dialog = new vynProgressDialog("Progress", "Wait", SECONDS, &frame);
        dialog->Notify();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(frame.IsEnabled());

        // No events are handled between this and the checks below, which still read the dialog;
        // even DestroyView must therefore not delete it at once.
        end(*dialog);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsRunning());
        EXPECT_TRUE(frame.IsEnabled());
    }
}

// Nothing here calls Notify or presses a button: handling events for about the maximum of 1 must
// be enough.
TEST_F(Progress, RunsOutByItself)
{
    const auto* dialog = new vynProgressDialog("Progress", "Wait", /*maximum=*/1, &frame);

    EXPECT_TRUE(WaitUntil([&] { return !dialog->IsShown(); }));
    EXPECT_TRUE(frame.IsEnabled());
}

// Cancelling hides the progress but does not stop the check. The server answers only once the
// dialog is hidden, and "2.1-L.tgz" still yields version 2.1.
TEST_F(Progress, ACancelledCheckStillShowsItsResult)
{
    WebServer server;
    const vynCheckUpdatesUI* check = StartCheck(server.Port());
    support::PressButton(*check, wxID_CANCEL);
    ASSERT_TRUE(WaitUntil([&] { return !check->IsShown(); }));
    Reply(server);

    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(Pair("Latest version available on Repovia: 2.1",
                                          WebServer::UrlOf("2.1-L.tgz"))));
}

// The port is reserved but refuses connections. The result dialog opens all the same, with neither
// version nor address.
TEST_F(Progress, AFailedCheckShowsALinkToNothing)
{
    const WebServer server(/*listening=*/false);
    const vynCheckUpdatesUI* check = StartCheck(server.Port());

    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(Pair("Latest version available on Repovia: ", "")));
    EXPECT_FALSE(check->IsShown());
    EXPECT_TRUE(frame.IsEnabled());
}

// The whole reply is sent before the window goes, so a result may already be on its way to it.
TEST_F(Progress, ADestroyedCheckShowsNothing)
{
    WebServer server;
    const wxWeakRef<wxWindow> check = StartCheck(server.Port());
    Reply(server);
    check->Destroy();

    // The weak reference becomes null when the window is really deleted, which Destroy may put off
    // until events are handled.
    ASSERT_TRUE(WaitUntil([&] { return !check; }));
    EXPECT_THAT(results, testing::IsEmpty());
}

TEST_F(Progress, AFailureToResolveIsAWarning)
{
    // An unknown service fails like an unknown host, without asking a name server.
    StartCheck("no-such-service");

    // Read without waiting, so the failure has to be logged before runCheck returns.
    EXPECT_THAT(log.Messages(),
                ElementsAre(testing::MatchesRegex(
                    R"(runCheck: Exception \[.*] when connect to \[127.0.0.1]\.)")));
}

} // namespace
