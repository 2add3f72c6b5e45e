#pragma once

#include "core/site/vynPlayersView.h"
#include "ui/panels/vynRowIndex.h"

#include <wx/listctrl.h>

#include <vector>

class wxConfigBase;

/// The players of a site or of a table: status light, id and rating. It keeps no player objects;
/// its owner tells it every change and acts on what the user asks for. Its parent window owns it.
/// Main thread only.
///
/// The rows are the list's own records, drawn as they come into view: rows held by the control
/// would each measure their texts as they were added, which took most of the time that a busy
/// server's list needs. The control marks the selection and the focus by row number, so each
/// change of rows moves them along with their player.
class vynPlayersUI : public wxListCtrl, public vynPlayersView
{
public:
    /// Each kind remembers its own column widths.
    enum UIType : int
    {
        UI_TYPE_SITE,
        UI_TYPE_TABLE
    };

    /// The items of the context menu.
    enum : int
    {
        ID_PLAYER_INFO = 2000,
        ID_PLAYER_INVITE,
        ID_PLAYER_MSG
    };

    /// The configuration must outlive the list, which saves its column widths when destroyed.
    vynPlayersUI(wxWindow* parent, UIType kind, wxConfigBase& config);
    ~vynPlayersUI() override;

    void SetOwner(UIOwner* owner) override { m_owner = owner; }

    /// The new row is the top one, however the list was sorted.
    bool AddPlayer(const wxString& playerId, int score, vynPlayerStatus status) override;
    bool RemovePlayer(const wxString& playerId) override;
    bool UpdateScore(const wxString& playerId, int score) override;
    bool UpdateStatus(const wxString& playerId, vynPlayerStatus status) override;

    bool HasPlayer(const wxString& playerId) const;

    /// Empty when no row is selected.
    wxString GetSelectedPlayer() const;

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    enum SortOrder : int
    {
        SORT_NONE,
        SORT_ASCENDING,
        SORT_DESCENDING
    };

    struct Row
    {
        wxString id;
        int score;
        vynPlayerStatus status;
    };

    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

    void OnLMouseDClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnPlayerInfo(wxCommandEvent& event);
    void OnPlayerInvite(wxCommandEvent& event);
    void OnPlayerMsg(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);

    /// The owner may open a modal window, which the list may not survive.
    void _AskOwner(EventType type);

    /// wxNOT_FOUND when the player has no row.
    long _FindPlayerIndex(const wxString& playerId) const;
    wxString _GetCellContent(long row, int column) const;
    Row& _RowAt(long row);
    const Row& _RowAt(long row) const;
    /// False when the player had no row.
    bool _RemoveRow(const wxString& playerId);

    /// Applies a change of rows, keeping the selection and the focus on their players.
    template <typename Change>
    void _ChangeRows(Change change);
    /// Clears the state from the row that has it and gives that row's player, or an empty text.
    wxString _TakeMark(long state);
    /// Nothing happens when the player has no row.
    void _MarkPlayer(const wxString& playerId, long state);

    void _InitializeImageList();
    wxString _GetLayoutKey(const wxString& column) const;
    /// Leaves a width as it is when none is saved.
    void _GetDefaultLayout(int& idWidth, int& ratingWidth) const;
    void _SaveDefaultLayout(int idWidth, int ratingWidth);

    static int wxCALLBACK _ComparePlayersCallBack(wxIntPtr key1, wxIntPtr key2, wxIntPtr sortOrder);

    UIType m_kind;
    wxConfigBase& m_config;
    UIOwner* m_owner = nullptr;
    SortOrder m_sortOrder = SORT_NONE;
    /// The top row is the last, so that a new one is appended.
    std::vector<Row> m_rowsBottomUp;
    vynRowIndex m_rowIndex;

    wxDECLARE_EVENT_TABLE();
};
