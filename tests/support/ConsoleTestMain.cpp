// The entry point of tests without a display: the toolkit's base library and its event queue.

#include "support/EventPump.h"
#include "support/FailOnAssertion.h"
#include "vynProduct.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

std::mutex s_mutex;
std::condition_variable s_wakeUp;
bool s_woken = false;

class ConsoleTestApp : public wxAppConsole
{
public:
    // The toolkit calls this when an event is queued, which gets a sleeping WaitUntil to handle
    // it.
    void WakeUpIdle() override { support::Wake(); }
};

} // namespace

bool support::WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (true) {
        wxAppConsole::GetInstance()->ProcessPendingEvents();
        if (condition())
            return true;
        // The condition ran without the lock, so it may call Wake itself. A Wake that came since
        // then is kept in s_woken and ends the wait at once; the exchange clears the flag for the
        // next round.
        std::unique_lock lock(s_mutex);
        if (!s_wakeUp.wait_until(lock, deadline, [] { return std::exchange(s_woken, false); }))
            return false;
    }
}

void support::Wake()
{
    const std::lock_guard lock(s_mutex);
    s_woken = true;
    s_wakeUp.notify_all();
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Set before the initializer, which would otherwise make an application object of its own.
    wxAppConsole::SetInstance(new ConsoleTestApp);
    const wxInitializer toolkit;
    wxAppConsole::GetInstance()->SetAppName(vynAPP_NAME);
    wxSetAssertHandler(support::FailOnAssertion);
    return toolkit.IsOk() ? RUN_ALL_TESTS() : EXIT_FAILURE;
}
