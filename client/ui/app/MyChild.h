#pragma once

#include "core/site/vynSiteViews.h"

#include <wx/mdi.h>

class MyFrame;
class vynBoard;

/// The window of one table, inside the main frame. Closing it is the one road by which a table
/// leaves the screen, and destroys the window before Close returns.
class MyChild : public wxMDIChildFrame, public vynTableWindow
{
public:
    static constexpr int MIN_SIDE = 100;

    /// Where table windows are tabs, the size is had by growing the main frame.
    MyChild(MyFrame* parent, const wxString& title, const wxPoint& position, const wxSize& size);

    vynTableView* CreateBoard(const std::shared_ptr<vynTable>& table, const wxString& ownerId,
                              const vynBoardOptions& options, unsigned int featureFlags) override;
    /// Only the first call has an effect.
    void SetTable(std::shared_ptr<vynTable> table) override;
    void ShowWindow() override;

    const std::shared_ptr<vynTable>& GetTable() const { return m_table; }
    vynSite* GetSite() const;
    bool IsMyTable(const wxString& tableId) const;

    void EnableSound(bool enable);
    void ApplyOptions(const vynBoardOptions& options);

    /// The table windows' area is about to change by that much: keeps room for the whole board.
    void KeepRoom(const wxSize& areaChange);

private:
    MyFrame& _GetFrame() const;

    /// Has the window, which is or is about to be that large, grow to the size and to what the
    /// whole board needs.
    void _MakeRoom(const wxSize& size, const wxSize& current);
    void _MakeRoom(const wxSize& size) { _MakeRoom(size, GetSize()); }

    void OnSize(wxSizeEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    std::shared_ptr<vynTable> m_table;
    vynBoard* m_board = nullptr;
    wxSize m_wantedSize;
    bool m_awaitsFirstSize = false;

    wxDECLARE_EVENT_TABLE();
};
