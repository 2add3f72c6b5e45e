/*
 * Shows one table in a window inside the main frame and keeps room for its whole board.
 * CreateBoard must run before sound, options or room are dealt with, because those methods use
 * m_board unchecked. Requests for room end in _MakeRoom, which asks the frame to grow, and closing
 * ends in the frame's OnChildClose, which is given the table that SetTable stored.
 */
#include "ui/app/MyChild.h"

#include "core/play/vynTable.h"
#include "ui/app/MyApp.h"
#include "ui/app/MyFrame.h"
#include "ui/app/vynCommandIds.h"
#include "ui/board/vynPracticeBoard.h"

#include <utility>

namespace {

// Gives both board classes the same function signature, so that CreateBoard can choose between
// them with a plain conditional.
template <class Board>
vynBoard* NewBoard(wxWindow* parent, const std::shared_ptr<vynTable>& table,
                   const wxString& ownerId, const vynBoardOptions& options,
                   unsigned int featureFlags)
{
    return new Board(parent, options.piecesPath, table->GetReferee(), table, ownerId,
                     options.boardImage, wxColour(options.backgroundColor),
                     wxColour(options.foregroundColor), wxDefaultPosition, parent->GetSize(),
                     featureFlags, *wxGetApp().GetConfig());
}

} // namespace

wxBEGIN_EVENT_TABLE(MyChild, wxMDIChildFrame)
    EVT_MENU(vynID_CHILD_QUIT, MyChild::OnQuit)
    EVT_CLOSE(MyChild::OnClose)
    EVT_SIZE(MyChild::OnSize)
wxEND_EVENT_TABLE()

MyChild::MyChild(MyFrame* parent, const wxString& title, const wxPoint& position,
                 const wxSize& size)
    : wxMDIChildFrame(parent, wxID_ANY, title, position, size),
      m_wantedSize(size)
{
    wxMDIChildFrame::SetMenuBar(MyFrame::Create_Menu_Bar(/*withTable=*/true));
    SetSizeHints(MIN_SIDE, MIN_SIDE);
}

vynTableView* MyChild::CreateBoard(const std::shared_ptr<vynTable>& table, const wxString& ownerId,
                                   const vynBoardOptions& options, unsigned int featureFlags)
{
    const auto create = table->GetGameType() == vynGAME_TYPE_PRACTICE ? NewBoard<vynPracticeBoard>
                                                                      : NewBoard<vynBoard>;
    m_board = create(this, table, ownerId, options, featureFlags);
    m_board->ShowUI();
    m_board->EnableSound(options.sound);
    m_board->SetMoveMode(options.moveMode);
    return m_board;
}

void MyChild::SetTable(std::shared_ptr<vynTable> table)
{
    if (!m_table)
        m_table = std::move(table);
}

void MyChild::ShowWindow()
{
    Show();
    Activate();
#ifdef __WXGTK__
    // The frame would activate its last tab at idle time and attach that one's menu bar, a second
    // time if this window has closed by then.
    _GetFrame().m_justInserted = false;
#endif
    // Arms OnSize for one size event: the first to arrive clears the flag and queues the request
    // for m_wantedSize, later ones pass through.
    m_awaitsFirstSize = true;
}

vynSite* MyChild::GetSite() const
{
    return m_table ? m_table->GetSite() : nullptr;
}

bool MyChild::IsMyTable(const wxString& tableId) const
{
    return m_table && m_table->GetId() == tableId;
}

void MyChild::EnableSound(bool enable)
{
    m_board->EnableSound(enable);
}

void MyChild::ApplyOptions(const vynBoardOptions& options)
{
    // Read before the setters run, since new options may change what the board needs; room is
    // asked for only if the figure differs afterwards.
    const wxSize requiredBefore = m_board->GetRequiredSize();
    m_board->EnableSound(options.sound);
    m_board->SetBackgroundImage(options.boardImage);
    m_board->SetBgColor(wxColour(options.backgroundColor));
    m_board->SetFgColor(wxColour(options.foregroundColor));
    m_board->SetPiecesPath(options.piecesPath);
    m_board->SetMoveMode(options.moveMode);
    m_board->Repaint();

    if (m_board->GetRequiredSize() != requiredBefore)
        _MakeRoom(GetSize());
}

MyFrame& MyChild::_GetFrame() const
{
    return *static_cast<MyFrame*>(GetMDIParent());
}

void MyChild::KeepRoom(const wxSize& areaChange)
{
    // The window itself learns its new size only once GTK has laid the frame out.
    _MakeRoom(wxSize(), GetSize() + areaChange);
}

void MyChild::_MakeRoom(const wxSize& size, const wxSize& current)
{
    // Each IncTo raises width and height separately, so the growth is never negative. If the board
    // needs 500x400, size is 0x0 and current is 450x420, needed becomes 500x420 and the frame is
    // asked for 50x0.
    wxSize needed = ClientToWindowSize(m_board->GetRequiredSize());
    needed.IncTo(size);
    needed.IncTo(current);
    _GetFrame().GrowTableArea(needed - current);
}

void MyChild::OnSize(wxSizeEvent& event)
{
    event.Skip();

    // Only now is it known how much of the frame a tab gets. The frame is still being laid out.
    if (std::exchange(m_awaitsFirstSize, false))
        CallAfter([this] { _MakeRoom(m_wantedSize); });
}

void MyChild::OnQuit(wxCommandEvent& /*event*/)
{
    Close(/*force=*/true);
}

void MyChild::OnClose(wxCloseEvent& event)
{
    // The table is passed by value, so the call holds its own share and the table outlives m_table
    // if the window is destroyed in there.
    _GetFrame().OnChildClose(event, this, m_table);
}
