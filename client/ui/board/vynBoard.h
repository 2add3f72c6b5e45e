#pragma once

#include "core/play/vynTableView.h"
#include "core/site/vynPlayersView.h"
#include "platform/vynSound.h"
#include "ui/board/vynClocks.h"
#include "ui/board/vynCoreBoard.h"
#include "ui/board/vynTableState.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <memory>

class vynChatPanel;
class vynPlayersUI;
class vynSeatRow;
class vynTable;
class vynWallOutput;
class wxConfigBase;

/// The view of one table. On the left, the drawn board between the two seats' rows, above the
/// review and command buttons; on the right, the players at the table, the "Activities" wall and
/// the chat. The table tells it every change, and it tells the table every action of the user's.
///
/// It is a child of the table's window and lays itself out for whatever size that gives it.
/// Main thread only.
class vynBoard : public wxPanel,
                 public vynTableView,
                 public vynCoreBoard::BoardOwner,
                 public vynPlayersView::UIOwner
{
public:
    enum : int
    {
        ID_HISTORY_BEGIN = 6199,
        ID_HISTORY_PREV,
        ID_HISTORY_NEXT,
        ID_HISTORY_END,
        ID_BUTTON_RED,
        ID_BUTTON_BLACK,
        ID_BUTTON_LEAVE_RED,
        ID_BUTTON_LEAVE_BLACK,
        ID_BUTTON_REVERSE,
        ID_BUTTON_OPTIONS,
        ID_BUTTON_RESIGN,
        ID_BUTTON_DRAW,
        ID_BUTTON_RESET
    };

    /// Without a referee, a table or an owner id it stays an empty panel. The flags are a set of
    /// vynBoardFeature. The configuration, for the players list, must outlive the view.
    vynBoard(wxWindow* parent, const wxString& piecesPath, std::shared_ptr<vynIReferee> referee,
             std::shared_ptr<vynTable> table, const wxString& ownerId, const wxString& boardImage,
             const wxColour& backgroundColor, const wxColour& foregroundColor,
             const wxPoint& position, const wxSize& size, unsigned int featureFlags,
             wxConfigBase& config);
    ~vynBoard() override;

    /// Builds the controls. Until then the table's calls do nothing.
    void ShowUI();

    /// The smallest size at which the whole board, its rows and the walls show, with no pieces
    /// overlapping. It changes with the board image and the piece set.
    wxSize GetRequiredSize() const;

    bool Layout() override;

    // The options. Those of the look show at the next Repaint.
    void EnableSound(bool enable) { m_soundOn = enable; }
    void SetMoveMode(vynMoveMode mode);
    void SetBackgroundImage(const wxString& boardImage);
    void SetBgColor(const wxColour& color);
    void SetFgColor(const wxColour& color);
    void SetPiecesPath(const wxString& piecesPath);
    void Repaint();

    // vynTableView
    void OnPlayerJoin(const vynPlayerInfo& player, vynColor color) override;
    void OnPlayerLeave(const wxString& playerId) override;
    void OnPlayerScore(const wxString& playerId, int score) override;
    void OnNewMove(const wxString& moveText) override;
    void OnPastMoves(const std::list<wxString>& moveTexts) override;
    void OnGameOver(vynGameStatus status, const wxString& reason) override;
    void OnGameReset() override;
    void OnTableUpdate() override;
    void OnDrawRequest(const wxString& playerId, bool askUser) override;
    void OnWallOutput(const wxString& message, const wxString& senderId, bool isPublic) override;
    void OnSystemOutput(const wxString& message) override;
    void CloseView() override;

    // vynCoreBoard::BoardOwner
    void OnBoardMove(const vynMove& move, vynGameStatus status) override;
    void OnBoardMsg(const wxString& message) override;
    bool OnBoardAskMovePermission(const vynPieceInfo& piece) override;

    // vynPlayersView::UIOwner
    void OnPlayersUIEvent(vynPlayersView::EventType type, const wxString& playerId) override;

protected:
    /// Fills the right-hand side, with CreatePlayersAndWall and then LayoutWallPanel.
    virtual void CreateAndLayoutWallPanel();
    void CreatePlayersAndWall();
    void LayoutWallPanel(wxWindow* lowerPanel);

    /// Status, clocks and sound, for a move that the drawn board has accepted.
    void OnValidMove(const vynMove& move, bool isPast);

    /// The game accepts moves and it is this side's turn.
    bool IsTurnOf(vynColor color) const;

    vynTable* GetTable() const { return m_table.get(); }

private:
    void OnButtonHistory_BEGIN(wxCommandEvent& event);
    void OnButtonHistory_PREV(wxCommandEvent& event);
    void OnButtonHistory_NEXT(wxCommandEvent& event);
    void OnButtonHistory_END(wxCommandEvent& event);
    void OnButtonRed(wxCommandEvent& event);
    void OnButtonBlack(wxCommandEvent& event);
    void OnButtonNone(wxCommandEvent& event);
    void OnButtonReverse(wxCommandEvent& event);
    void OnButtonOptions(wxCommandEvent& event);
    void OnButtonResign(wxCommandEvent& event);
    void OnButtonDraw(wxCommandEvent& event);
    void OnButtonReset(wxCommandEvent& event);
    void OnUpdateUI_ActionRed(wxUpdateUIEvent& event);
    void OnUpdateUI_ActionBlack(wxUpdateUIEvent& event);
    void OnUpdateUI_ActionResign(wxUpdateUIEvent& event);
    void OnUpdateUI_ActionDraw(wxUpdateUIEvent& event);
    void OnUpdateUI_ActionReset(wxUpdateUIEvent& event);
    void OnWallInputEnter(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    void _CreateBoardUI();
    void _CreateBoardPanel();
    wxSizer* _CreateBottomBar();
    void _LayoutBoardPanel(bool reversed);
    void _ReverseView();
    wxSize _GetReservedSize() const;

    bool _PlayTableMove(const wxString& moveText, bool isPast, const char* caller);
    void _SyncInfoWithTable();
    void _OnStateChanged();
    void _UpdateActionButtons();
    void _OnTimerUpdated();
    wxString _GetGameOverMessage(vynGameStatus status) const;

    std::shared_ptr<vynIReferee> m_referee;
    std::shared_ptr<vynTable> m_table;
    wxConfigBase& m_config;

    vynTableState m_state;
    bool m_rated = true;
    vynClocks m_clocks;
    wxTimer m_timer{this}; ///< Runs only while the game is in progress.

    bool m_soundOn = true;
    vynSound m_moveSound;

    bool m_drawOfferStands = false; ///< Cleared when the game ends under the open question.
    bool m_shown = false;           ///< ShowUI has built the controls.
    vynCoreBoard* m_coreBoard = nullptr;
    vynSeatRow* m_redRow = nullptr;
    vynSeatRow* m_blackRow = nullptr;
    wxSizer* m_bottomBar = nullptr;
    wxSizer* m_boardSizer = nullptr;
    wxSizer* m_wallSizer = nullptr;
    vynPlayersUI* m_playersList = nullptr;
    vynWallOutput* m_wall = nullptr;
    vynChatPanel* m_chatPanel = nullptr; ///< A derived view may have none.

    wxDECLARE_EVENT_TABLE();
};
