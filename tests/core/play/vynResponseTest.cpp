/*
 * Uses a count of live objects to check that a posted event frees its response in three
 * situations: after a handler ran, when the receiver is destroyed first, and when there is no
 * receiver.
 */
#include "core/play/vynResponse.h"

#include "support/EventPump.h"

#include <gmock/gmock.h>

namespace {

/// Counts the responses of its kind that are alive.
class CountedResponse : public vynResponse
{
public:
    explicit CountedResponse(int& alive) : vynResponse(vynREQUEST_MOVE, vynRC_OK), m_alive(alive)
    {
        ++m_alive;
    }
    // A copy would lower the count on its destruction without having raised it.
    CountedResponse(const CountedResponse&) = delete;
    CountedResponse& operator=(const CountedResponse&) = delete;
    ~CountedResponse() override { --m_alive; }

private:
    int& m_alive;
};

TEST(ResponseEvent, FreesItsResponseWhetherItIsHandledOrDiscarded)
{
    int alive = 0;
    wxString handled;
    {
        wxEvtHandler receiver;
        receiver.Bind(vynEVT_CONNECTION_RESPONSE, [&handled](vynResponseEvent& event) {
            handled << event.GetId() << ' ' << event.GetResponse().code;
        });
        vynResponseEvent::Post(&receiver, std::make_unique<CountedResponse>(alive));
        // Post only queues the event; the handler runs once the waiting function lets events
        // through.
        ASSERT_TRUE(support::WaitUntil([&handled] { return !handled.empty(); }));
        EXPECT_EQ(handled, "4 0");
        EXPECT_EQ(alive, 0);

        // The receiver goes with this one still queued.
        vynResponseEvent::Post(&receiver, std::make_unique<CountedResponse>(alive));
        // Still alive, so the event is really pending when the receiver is destroyed at the end of
        // the block.
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);

    vynResponseEvent::Post(nullptr, std::make_unique<CountedResponse>(alive));
    EXPECT_EQ(alive, 0);
}

} // namespace
