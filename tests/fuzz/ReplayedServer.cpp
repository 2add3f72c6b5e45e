/*
 * Plays a queue of server messages to a fake user, one message for each turn of the event queue,
 * until the user's site is gone. The main loop and the callbacks for open windows take from the
 * same queue, so a message that arrives during a dialog is not sent again later. Once the queue is
 * empty, each further send reports a closed connection.
 */
#include "ReplayedServer.h"

#include "core/play/vynResponse.h"
#include "support/FakeShell.h"

#include <wx/app.h>

namespace fuzz {
namespace {

constexpr int MESSAGES_PER_MODAL_WINDOW = 2;

class ReplayedServer
{
public:
    ReplayedServer(vynSiteType type, Messages messages) : m_messages(std::move(messages))
    {
        m_user.options[vynOPTION_SHOW_TABLES] = "1";
        // The callbacks are in place before the connection is made, so they are there for the
        // first window that opens.
        m_user.whileMessageOpen = [this] { _SendDuringModalWindow(); };
        m_user.whileTablesOpen = [this] {
            _SendDuringModalWindow();
            return _ChooseTable();
        };

        // A connection that discards the requests takes the place of the socket.
        vynLocalPlayer* player = m_user.CreateSite(type)->GetLocalPlayer();
        player->ResetConnection();
        player->SetConnection(std::make_unique<vynLocalConnection>());
        player->ConnectToServer();
    }

    void Run()
    {
        while (_Player() != nullptr) {
            // The board is looked up before each message because an earlier one may have opened
            // table "1" or closed it.
            if (support::FakeBoard* board = m_user.Board("1"))
                board->whileDrawQuestionOpen = [this] { _SendDuringModalWindow(); };
            _SendNext();
        }
    }

private:
    vynLocalPlayer* _Player() const
    {
        // Looked up afresh at each use, since handling a message can remove the site.
        return m_user.Site() == nullptr ? nullptr : m_user.Site()->GetLocalPlayer();
    }

    void _SendNext()
    {
        auto response = std::make_unique<vynResponse>(vynREQUEST_PLAYER_DATA,
                                                      m_messages.empty() ? vynRC_CLOSED : vynRC_OK);
        if (!m_messages.empty()) {
            response->data.AppendData(m_messages.front().data(), m_messages.front().size());
            m_messages.pop_front();
        }
        vynResponseEvent::Post(_Player(), std::move(response));
        // Posting only queues the response. It is handled here, before the next one is made, and
        // may open a window whose callback sends further messages from within this call.
        wxAppConsole::GetInstance()->ProcessPendingEvents();
    }

    void _SendDuringModalWindow()
    {
        for (int count = 0; count < MESSAGES_PER_MODAL_WINDOW; ++count)
            _SendNext();
    }

    support::FakeShell::TablesChoice _ChooseTable() const
    {
        const vynNetworkTableInfoList& tables = m_user.tableLists.back();
        if (tables.empty())
            return {.command = vynTablesView::COMMAND_ID_NEW};
        return {.command = vynTablesView::COMMAND_ID_JOIN, .tableId = tables.front().id};
    }

    Messages m_messages;
    support::FakeShell m_user;
};

} // namespace

void ReplayServer(vynSiteType type, Messages messages)
{
    ReplayedServer(type, std::move(messages)).Run();
}

} // namespace fuzz
