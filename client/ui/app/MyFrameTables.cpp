// The main frame's table windows.

#include "ui/app/MyFrame.h"

#include "core/site/vynSite.h"
#include "platform/vynStoredLayout.h"
#include "ui/app/MyApp.h"
#include "ui/app/MyChild.h"
#include "ui/app/vynPlacement.h"

namespace {

constexpr char TABLE_LAYOUT[] = "/Layout/Table";

constexpr int DEFAULT_TABLE_WIDTH = 666;
constexpr int DEFAULT_TABLE_HEIGHT = 586;

/// The id is the server's, and GTK objects to a tab that is wider than the table area.
constexpr std::size_t MAX_TITLE_ID_LENGTH = 40;

} // namespace

vynTableWindow* MyFrame::CreateFrameForTable(const wxString& tableId)
{
    wxSize size;
    // One side below the minimum discards both, so a damaged entry never yields a mixture of
    // stored and default sizes.
    if (!_GetDefaultTableLayout(size) || size.x < MyChild::MIN_SIDE || size.y < MyChild::MIN_SIDE)
        size.Set(DEFAULT_TABLE_WIDTH, DEFAULT_TABLE_HEIGHT);
    // Each side shrinks by itself: on a display area of 1366 by 500, the default 666 by 586
    // becomes 666 by 500.
    size.DecTo(vynPlacement::DisplayAreaOf(GetRect()).GetSize());

    const wxString title = wxString::Format(_("Table #%s"), tableId.Left(MAX_TITLE_ID_LENGTH));
    // The list only refers to the window, which belongs to the frame as its parent. OnChildClose
    // takes the pointer out again.
    return m_children.emplace_back(new MyChild(this, title, wxDefaultPosition, size));
}

void MyFrame::DeleteFrameOfTable(vynSite* site, const wxString& tableId)
{
    for (MyChild* child : m_children) {
        if (child->GetSite() == site && child->IsMyTable(tableId)) {
            // A forced close cannot be vetoed. It also removes the child from m_children, so the
            // loop must not go on afterwards.
            child->Close(/*force=*/true);
            return;
        }
    }
}

void MyFrame::_CloseChildrenOfSite(const vynSite* site)
{
    if (site == nullptr)
        return;

    // A copy, because each window that closes leaves the list.
    for (MyChild* child : std::list(m_children)) {
        if (child->GetSite() == site)
            child->Close(/*force=*/true);
    }
}

// The window leaves the list before the site closes the table, so that a call of
// DeleteFrameOfTable from there would not find it and close it twice. The table is held by value
// and thus lives until the end. Skipping the event lets the window's closing proceed.
void MyFrame::OnChildClose(wxCloseEvent& event, MyChild* child, std::shared_ptr<vynTable> table)
{
    _SaveDefaultTableLayout(child->GetSize());
    table->OnClose_FromSystem();
    m_children.remove(child);
    table->GetSite()->CloseTable(table);
    _KeepKeyboard(child);
    event.Skip();
}

MyChild* MyFrame::_GetActiveTableWindow() const
{
    // The cast relies on every child window of the frame being a MyChild; the result is null when
    // there is none.
    return static_cast<MyChild*>(GetActiveChild());
}

void MyFrame::GrowTableArea(const wxSize& growth)
{
    if (growth == wxSize() || IsMaximized() || IsFullScreen())
        return;

    // The position stays unless the larger frame would overhang. On a display 1366 wide, a frame
    // at x 900 that grows from 400 to 600 moves to x 766.
    const wxRect grown(GetPosition(), GetSize() + growth);
    SetSize(vynPlacement::FitFrame(grown, vynPlacement::DisplayAreaOf(GetRect())));
}

bool MyFrame::_GetDefaultTableLayout(wxSize& size)
{
    size = wxSize(0, 0);
    return vynStoredLayout::ReadSize(*wxGetApp().GetConfig(), TABLE_LAYOUT, size);
}

void MyFrame::_SaveDefaultTableLayout(const wxSize& size)
{
    vynStoredLayout::WriteSize(*wxGetApp().GetConfig(), TABLE_LAYOUT, size);
}
