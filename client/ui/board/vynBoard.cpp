/*
 * Shows one table's game and carries actions both ways. Calls from the table update m_state,
 * m_clocks and the drawn board, and _OnStateChanged and _OnTimerUpdated then copy the results to
 * the seat rows. Clicks for seats, resignation, draws and resets become requests to the table.
 * Moves meet in OnValidMove, whether the user made them on the drawn board or the table sent them
 * as text. The constructor makes the drawn board and reads the table; ShowUI must follow to build
 * the other controls, and until then m_shown holds back the code that needs them.
 */
#include "ui/board/vynBoard.h"

#include "core/game/vynUtil.h"
#include "core/play/vynTable.h"
#include "platform/vynOwnedModal.h"
#include "ui/board/vynBoardButtons.h"
#include "ui/board/vynSeatRow.h"
#include "ui/dialogs/vynOptionDialog.h"
#include "ui/panels/vynChatPanel.h"
#include "ui/panels/vynPlayersUI.h"
#include "ui/panels/vynWallOutput.h"

#include <wx/log.h>
#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h>

#include <algorithm>

namespace {

constexpr int TICK_MILLISECONDS = 1000;
constexpr char BOARD_SENDER[] = "***";

constexpr int BOARD_PANEL_BORDER = 1;
constexpr int COMMAND_GAP = 40;
constexpr int BAR_MARGIN = 3;

/// Two seat rows and the bottom bar, each as high as a button, and a little more.
constexpr int BUTTON_ROWS = 3;
constexpr int SPARE_HEIGHT = 6;

// The height that Layout keeps for the drawn board before it lets the window cut the view off.
constexpr int MIN_VISIBLE_BOARD_HEIGHT = 300;
constexpr int MIN_WALL_WIDTH = 200;
constexpr int MIN_LIST_HEIGHT = 70;
constexpr int LOWER_PANEL_PROPORTION = 3;

} // namespace

wxBEGIN_EVENT_TABLE(vynBoard, wxPanel)
    EVT_BUTTON(ID_HISTORY_BEGIN, vynBoard::OnButtonHistory_BEGIN)
    EVT_BUTTON(ID_HISTORY_PREV, vynBoard::OnButtonHistory_PREV)
    EVT_BUTTON(ID_HISTORY_NEXT, vynBoard::OnButtonHistory_NEXT)
    EVT_BUTTON(ID_HISTORY_END, vynBoard::OnButtonHistory_END)
    EVT_BUTTON(ID_BUTTON_RED, vynBoard::OnButtonRed)
    EVT_BUTTON(ID_BUTTON_BLACK, vynBoard::OnButtonBlack)
    EVT_BUTTON(ID_BUTTON_LEAVE_RED, vynBoard::OnButtonNone)
    EVT_BUTTON(ID_BUTTON_LEAVE_BLACK, vynBoard::OnButtonNone)
    EVT_BUTTON(ID_BUTTON_REVERSE, vynBoard::OnButtonReverse)
    EVT_BUTTON(ID_BUTTON_OPTIONS, vynBoard::OnButtonOptions)
    EVT_BUTTON(ID_BUTTON_RESIGN, vynBoard::OnButtonResign)
    EVT_BUTTON(ID_BUTTON_DRAW, vynBoard::OnButtonDraw)
    EVT_BUTTON(ID_BUTTON_RESET, vynBoard::OnButtonReset)
    EVT_UPDATE_UI(ID_BUTTON_RED, vynBoard::OnUpdateUI_ActionRed)
    EVT_UPDATE_UI(ID_BUTTON_BLACK, vynBoard::OnUpdateUI_ActionBlack)
    EVT_UPDATE_UI(ID_BUTTON_RESIGN, vynBoard::OnUpdateUI_ActionResign)
    EVT_UPDATE_UI(ID_BUTTON_DRAW, vynBoard::OnUpdateUI_ActionDraw)
    EVT_UPDATE_UI(ID_BUTTON_RESET, vynBoard::OnUpdateUI_ActionReset)
    EVT_COMMAND(wxID_ANY, vynEVT_CHAT_INPUT_ENTER, vynBoard::OnWallInputEnter)
    EVT_TIMER(wxID_ANY, vynBoard::OnTimer)
wxEND_EVENT_TABLE()

vynBoard::vynBoard(wxWindow* parent, const wxString& piecesPath,
                   std::shared_ptr<vynIReferee> referee, std::shared_ptr<vynTable> table,
                   const wxString& ownerId, const wxString& boardImage,
                   const wxColour& backgroundColor, const wxColour& foregroundColor,
                   const wxPoint& position, const wxSize& size, unsigned int featureFlags,
                   wxConfigBase& config)
    : wxPanel(parent, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE),
      m_referee(std::move(referee)),
      m_table(std::move(table)),
      m_config(config),
      m_state(ownerId, featureFlags),
      m_moveSound((vynUtil::GetPath(vynRESOURCE_TYPE_SOUND) + "move.wav").utf8_string())
{
    // After this return m_coreBoard stays null, which makes ShowUI do nothing and the option
    // setters skip their work.
    if (!m_referee || !m_table || ownerId.empty())
        return;

    m_coreBoard =
        new vynCoreBoard(this, m_referee, boardImage, piecesPath, backgroundColor, foregroundColor);
    m_coreBoard->SetBoardOwner(this);
    // The controls do not exist yet, so this only stores the game type and the times; ShowUI
    // displays them later.
    _SyncInfoWithTable();
}

vynBoard::~vynBoard()
{
    // The table hears of the end even if ShowUI was never called. The shared pointer keeps it
    // alive during this call.
    if (m_table)
        m_table->OnBoardDestroyed(this);
}

// The controls

void vynBoard::ShowUI()
{
    if (m_coreBoard == nullptr || m_shown)
        return;

    m_coreBoard->LoadPiecesAndStatus();
    _CreateBoardUI();
    // Set after the controls are built, because Layout uses the rows and sizers, and before the
    // calls below, because _OnTimerUpdated and Repaint return early while it is false.
    m_shown = true;

    if (const wxColour skyBlue = wxTheColourDatabase->Find("SKY BLUE"); skyBlue.IsOk())
        SetBackgroundColour(skyBlue);
    _OnTimerUpdated();
    Repaint();
}

void vynBoard::_CreateBoardUI()
{
    m_boardSizer = new wxBoxSizer(wxVERTICAL);
    m_wallSizer = new wxBoxSizer(wxVERTICAL);

    _CreateBoardPanel();
    _LayoutBoardPanel(m_coreBoard->IsViewReversed());
    CreateAndLayoutWallPanel();

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_boardSizer, wxSizerFlags().Expand().Border(wxRIGHT, BOARD_PANEL_BORDER));
    top->Add(m_wallSizer, wxSizerFlags(1).Expand());
    SetSizer(top);
}

void vynBoard::_CreateBoardPanel()
{
    m_blackRow = new vynSeatRow(this, ID_BUTTON_BLACK, _("Play BLACK"), ID_BUTTON_LEAVE_BLACK);
    m_redRow = new vynSeatRow(this, ID_BUTTON_RED, _("Play RED"), ID_BUTTON_LEAVE_RED);
    m_redRow->AlignWith(*m_blackRow);
    m_bottomBar = _CreateBottomBar();
}

// The buttons are children of the board, not of the sizer, so their clicks reach the event table
// by id wherever the bar is placed.
wxSizer* vynBoard::_CreateBottomBar()
{
    const auto flags = wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, BAR_MARGIN);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(vynCreateTextButton(this, ID_HISTORY_BEGIN, "|<"), flags);
    bar->Add(vynCreateTextButton(this, ID_HISTORY_PREV, "<"), flags);
    bar->Add(vynCreateTextButton(this, ID_HISTORY_NEXT, ">"), flags);
    bar->Add(vynCreateTextButton(this, ID_HISTORY_END, ">|"), flags);
    bar->AddStretchSpacer();
    bar->Add(vynCreateImageButton(this, ID_BUTTON_REVERSE, "reverse.png", _("Reverse view")),
             flags);
    bar->Add(vynCreateImageButton(this, ID_BUTTON_OPTIONS, "settings.png", _("Table settings")),
             flags);
    bar->Add(vynCreateImageButton(this, ID_BUTTON_RESET, "reset.png", _("Reset table")), flags);
    bar->Add(COMMAND_GAP, COMMAND_GAP);
    bar->Add(vynCreateTextButton(this, ID_BUTTON_RESIGN, _("Resign")), flags);
    bar->Add(vynCreateTextButton(this, ID_BUTTON_DRAW, _("Draw")), flags);
    return bar;
}

// Black's row is on top unless the view is reversed. This only appends, so on a second layout the
// four items must first be detached, as _ReverseView does; a window cannot be in a sizer twice.
void vynBoard::_LayoutBoardPanel(bool reversed)
{
    m_boardSizer->Add(reversed ? m_redRow : m_blackRow, wxSizerFlags().Expand());
    m_boardSizer->Add(m_coreBoard, wxSizerFlags(1).Expand());
    m_boardSizer->Add(reversed ? m_blackRow : m_redRow, wxSizerFlags().Expand());
    m_boardSizer->Add(m_bottomBar, wxSizerFlags().Expand());
}

// Runs from ShowUI and not from the constructor, so a derived view's override takes effect. An
// override that makes no chat panel leaves m_chatPanel null, and OnWallOutput then writes to the
// wall.
void vynBoard::CreateAndLayoutWallPanel()
{
    CreatePlayersAndWall();
    m_chatPanel = new vynChatPanel(this, wxID_ANY, _("Messages"), m_state.GetOwnerId());
    LayoutWallPanel(m_chatPanel);
}

void vynBoard::CreatePlayersAndWall()
{
    m_playersList = new vynPlayersUI(this, vynPlayersUI::UI_TYPE_TABLE, m_config);
    m_playersList->SetOwner(this);
    m_wall = new vynWallOutput(this, wxID_ANY, _("Activities"));
}

void vynBoard::LayoutWallPanel(wxWindow* lowerPanel)
{
    // Left to themselves, the panels would ask for width that the board needs.
    m_playersList->SetMinSize({MIN_WALL_WIDTH, MIN_LIST_HEIGHT});
    m_wall->SetMinSize({MIN_WALL_WIDTH, MIN_LIST_HEIGHT});
    lowerPanel->SetMinSize({MIN_WALL_WIDTH, wxDefaultCoord});

    // The proportions are 1, 1 and 3: a height of 500 pixels is shared as 100, 100 and 300, as
    // long as no panel's minimum needs more.
    m_wallSizer->Add(m_playersList, wxSizerFlags(1).Expand());
    m_wallSizer->Add(m_wall, wxSizerFlags(1).Expand());
    m_wallSizer->Add(lowerPanel, wxSizerFlags(LOWER_PANEL_PROPORTION).Expand());
}

void vynBoard::_ReverseView()
{
    const bool reversed = m_coreBoard->ReverseView();
    // Detach takes the items out of the sizer without destroying them, the nested bar included.
    // All four go, since adding them again puts them in order from the top.
    m_boardSizer->Detach(m_blackRow);
    m_boardSizer->Detach(m_coreBoard);
    m_boardSizer->Detach(m_redRow);
    m_boardSizer->Detach(m_bottomBar);
    _LayoutBoardPanel(reversed);
    Layout();
}

// The size

wxSize vynBoard::_GetReservedSize() const
{
    // The height is the larger of the rows' present sum and a floor. With a leave button 30 high
    // the floor is 3 * 30 + 6 = 96, so rows that add up to 88 still reserve 96.
    const int rowsHeight =
        m_blackRow->GetMinSize().y + m_redRow->GetMinSize().y + m_bottomBar->GetMinSize().y;
    return {m_wallSizer->GetMinSize().x + BOARD_PANEL_BORDER,
            std::max(rowsHeight, BUTTON_ROWS * m_redRow->GetLeaveButtonHeight() + SPARE_HEIGHT)};
}

wxSize vynBoard::GetRequiredSize() const
{
    if (!m_shown)
        return {};

    wxSize board = m_coreBoard->GetRequiredSize();
    // The left column is as wide as its widest part. A board of 520 above a bar of 560 counts as
    // 560, and walls of 200 with the border of 1 make 761 in all.
    board.x = std::max({board.x, m_blackRow->GetMinSize().x, m_redRow->GetMinSize().x,
                        m_bottomBar->GetMinSize().x});
    return board + _GetReservedSize();
}

bool vynBoard::Layout()
{
    if (!m_shown)
        return false;

    const wxSize reserved = _GetReservedSize();
    m_coreBoard->SetReservedSize(reserved);
    // wxWidgets caches a window's best size. Dropping it lets the sizer's GetMinSize below measure
    // the board afresh, with the new reserved size in place.
    m_coreBoard->InvalidateBestSize();

    // Controls that are squeezed make GTK complain, so a window that is too small cuts the view off
    // at its edges instead. In height the board gives way first, which keeps the buttons in reach.
    wxSize size = GetClientSize();
    // IncTo only raises a dimension. With 96 reserved, the least height is 396, so a client area
    // 350 high is laid out at 396 and its lowest 46 pixels fall outside the window.
    size.IncTo({GetSizer()->GetMinSize().x, reserved.y + MIN_VISIBLE_BOARD_HEIGHT});
    GetSizer()->SetDimension({0, 0}, size);
    return true;
}

// The options

void vynBoard::SetMoveMode(vynMoveMode mode)
{
    // The test is on m_coreBoard and not on m_shown, so an option set between construction and
    // ShowUI also reaches the drawn board. The setters below do the same.
    if (m_coreBoard != nullptr)
        m_coreBoard->SetMoveMode(mode);
}

void vynBoard::SetBackgroundImage(const wxString& boardImage)
{
    if (m_coreBoard != nullptr)
        m_coreBoard->SetBackgroundImage(boardImage);
}

void vynBoard::SetBgColor(const wxColour& color)
{
    if (m_coreBoard != nullptr)
        m_coreBoard->SetBgColor(color);
}

void vynBoard::SetFgColor(const wxColour& color)
{
    if (m_coreBoard != nullptr)
        m_coreBoard->SetFgColor(color);
}

void vynBoard::SetPiecesPath(const wxString& piecesPath)
{
    if (m_coreBoard != nullptr)
        m_coreBoard->SetPiecesPath(piecesPath);
}

void vynBoard::Repaint()
{
    if (!m_shown)
        return;
    // New pieces or a new board image can change the required size, so the minimum is renewed
    // before the layout and the drawing.
    SetMinSize(GetRequiredSize());
    Layout();
    m_coreBoard->Repaint();
}

// Seats and players

void vynBoard::OnPlayerJoin(const vynPlayerInfo& player, vynColor color)
{
    if (!m_shown)
        return;

    m_state.OnPlayerJoin(player, color);

    // The owner should sit at the bottom. If the owner takes black while black is on top, the view
    // turns; if the owner takes red then, it stays.
    const vynColor topSide = m_coreBoard->IsViewReversed() ? vynCOLOR_RED : vynCOLOR_BLACK;
    if (player.id == m_state.GetOwnerId() && color == topSide)
        _ReverseView();

    if (m_playersList->AddPlayer(player.id, player.score, vynPLAYER_STATUS_UNKNOWN))
        OnSystemOutput(wxString::Format(_("%s joined"), player.id));
    _OnStateChanged();
}

void vynBoard::OnPlayerLeave(const wxString& playerId)
{
    if (!m_shown)
        return;

    m_state.OnPlayerLeave(playerId);
    if (m_playersList->RemovePlayer(playerId))
        OnSystemOutput(wxString::Format(_("%s left"), playerId));
    _OnStateChanged();
}

void vynBoard::OnPlayerScore(const wxString& playerId, int score)
{
    if (!m_shown)
        return;

    m_state.OnPlayerScore(playerId, score);
    m_playersList->UpdateScore(playerId, score);
    _OnStateChanged();
}

void vynBoard::OnPlayersUIEvent(vynPlayersView::EventType type, const wxString& playerId)
{
    // m_table is set here, because the players list that reports these events is built under
    // ShowUI, which does nothing without a table.
    switch (type) {
    case vynPlayersView::EVENT_TYPE_INFO:
        m_table->OnPlayerInfoRequest_FromBoard(playerId);
        break;
    case vynPlayersView::EVENT_TYPE_INVITE:
        m_table->OnPlayerInviteRequest_FromBoard(playerId);
        break;
    case vynPlayersView::EVENT_TYPE_MSG:
        m_table->OnPrivateMessageRequest_FromBoard(playerId);
        break;
    default:
        wxLogWarning("%s: Unsupported eventType [%d].", __func__, static_cast<int>(type));
    }
}

// Brings the rows, the leave buttons and the timer in line with m_state. Call it after each change
// to m_state, since the rows do not follow by themselves.
void vynBoard::_OnStateChanged()
{
    m_redRow->ShowPlayer(m_state.GetSeat(vynCOLOR_RED));
    m_blackRow->ShowPlayer(m_state.GetSeat(vynCOLOR_BLACK));
    _UpdateActionButtons();

    // Only a timer at rest is started. Starting a running one begins its wait again, so a score
    // that arrived 900 ms into a second would put the next tick off by a full 1000 ms.
    if (!m_state.IsInProgress())
        m_timer.Stop();
    else if (!m_timer.IsRunning())
        m_timer.Start(TICK_MILLISECONDS);
}

void vynBoard::_UpdateActionButtons()
{
    m_redRow->ShowLeaveButton(m_state.CanLeaveSeat(vynCOLOR_RED));
    m_blackRow->ShowLeaveButton(m_state.CanLeaveSeat(vynCOLOR_BLACK));
}

// Moves

bool vynBoard::IsTurnOf(vynColor color) const
{
    return m_state.AcceptsMoves() && color == m_referee->GetNextColor();
}

bool vynBoard::OnBoardAskMovePermission(const vynPieceInfo& piece)
{
    // Both tests are needed: the first alone would let the user move the opponent's pieces on the
    // opponent's turn.
    return IsTurnOf(piece.color) && piece.color == m_state.GetOwnerColor();
}

void vynBoard::OnBoardMove(const vynMove& move, vynGameStatus status)
{
    // The drawn board has already made this move. OnValidMove goes first, so that in a running
    // game the time sent to the table is the one after m_clocks has heard of the move.
    OnValidMove(move, /*isPast=*/false);
    m_table->OnMove_FromBoard(move, status, m_clocks.GetTime(move.piece.color));
}

void vynBoard::OnNewMove(const wxString& moveText)
{
    // A move from the table takes the same path as the user's from OnValidMove on, but is not
    // reported back to the table.
    if (m_shown)
        _PlayTableMove(moveText, /*isPast=*/false, __func__);
}

void vynBoard::OnPastMoves(const std::list<wxString>& moveTexts)
{
    if (!m_shown)
        return;

    for (const wxString& moveText : moveTexts) {
        // Each move builds on the position before it, so after one that cannot be read or played
        // the rest are left out. The moves already made stay.
        if (!_PlayTableMove(moveText, /*isPast=*/true, __func__))
            break;
    }
    m_coreBoard->Repaint();
}

bool vynBoard::_PlayTableMove(const wxString& moveText, bool isPast, const char* caller)
{
    vynMove move = m_referee->StringToMove(moveText);
    if (move.piece.type == vynPIECE_INVALID) {
        wxLogError("%s: Failed to parse Move-string [%s].", caller, moveText);
        return false;
    }
    // Past moves are drawn once, by OnPastMoves at the end, and not one by one. A refused move
    // returns before it can touch the status or the clocks.
    if (!m_coreBoard->DoMove(move, /*refresh=*/!isPast))
        return false;

    OnValidMove(move, isPast);
    return true;
}

void vynBoard::OnValidMove(const vynMove& move, bool isPast)
{
    // Until the game is in progress, moves go to m_state alone, which decides when it starts. If
    // the second move starts it, the third is the first that m_clocks hears of. Past moves leave
    // the clocks alone, since their times come from the table through _SyncInfoWithTable.
    if (!m_state.IsInProgress()) {
        m_state.OnMove(move.piece.color);
        _OnStateChanged();
    } else if (!isPast) {
        m_clocks.OnMove(move.piece.color);
        _OnTimerUpdated();
    }

    if (m_soundOn && !isPast)
        m_moveSound.Play();
}

// The game's status and the clocks

void vynBoard::OnGameOver(vynGameStatus status, const wxString& reason)
{
    if (!m_shown)
        return;

    m_state.OnGameOver(status);
    // The draw question may be open now, as its dialog keeps handling events. OnDrawRequest reads
    // this flag once the dialog closes and then ignores a late Yes.
    m_drawOfferStands = false;
    const wxString message = _GetGameOverMessage(status);
    OnBoardMsg(reason.empty() ? message : message + " " + reason);
    m_coreBoard->SetGameOver(true);
    // Last, because it reads the new m_state: the timer stops here once the game is no longer in
    // progress.
    _OnStateChanged();
}

wxString vynBoard::_GetGameOverMessage(vynGameStatus status) const
{
    switch (status) {
    case vynGAME_STATUS_RED_WIN:
        return wxString::Format(_("Game Over. %s won."), m_state.GetSeat(vynCOLOR_RED).playerId);
    case vynGAME_STATUS_BLACK_WIN:
        return wxString::Format(_("Game Over. %s won."), m_state.GetSeat(vynCOLOR_BLACK).playerId);
    case vynGAME_STATUS_DRAWN:
        return _("Game drawn.");
    default:
        return "Game over: !!! UNKNOWN !!!";
    }
}

void vynBoard::OnGameReset()
{
    if (!m_shown)
        return;

    m_coreBoard->ResetBoard();
    // The clocks are filled from the table, so it must hold the new game's times before it calls
    // this method.
    _SyncInfoWithTable();
    m_state.OnGameReset();
    m_drawOfferStands = false;
    _OnStateChanged();
    OnBoardMsg(_("Game Reset"));
}

void vynBoard::OnTableUpdate()
{
    // There is no test of m_shown: before ShowUI the new type and times are still stored, while
    // the messages find no panel and are dropped.
    _SyncInfoWithTable();
    OnBoardMsg(m_rated ? _("Game-Type changed to Rated") : _("Game-Type changed to Nonrated"));
    OnBoardMsg(wxString::Format(_("Timer changed to %s"),
                                vynUtil::TimeInfoToString(m_clocks.GetInitialTime())));
}

void vynBoard::CloseView()
{
    // This ends only the ticking. The destructor is what tells the table that the view is gone.
    m_timer.Stop();
}

void vynBoard::_SyncInfoWithTable()
{
    m_rated = m_table->GetGameType() == vynGAME_TYPE_RATED;
    // Replaces the clocks as a whole, so whatever they counted since the last call gives way to
    // the table's times.
    m_clocks = {m_table->GetInitialTime(), m_table->GetRedTime(), m_table->GetBlackTime()};
    _OnTimerUpdated();
}

void vynBoard::OnTimer(wxTimerEvent& /*event*/)
{
    // A tick handled after the game has ended must take no time from either side.
    if (!m_state.IsInProgress())
        return;
    m_clocks.Tick(m_referee->GetNextColor());
    _OnTimerUpdated();
}

void vynBoard::_OnTimerUpdated()
{
    if (!m_shown)
        return;
    m_blackRow->ShowTime(m_clocks.GetTime(vynCOLOR_BLACK));
    m_redRow->ShowTime(m_clocks.GetTime(vynCOLOR_RED));
}

// Messages and questions

void vynBoard::OnWallOutput(const wxString& message, const wxString& senderId, bool isPublic)
{
    // The two panels highlight opposite cases: the chat marks private messages, the wall public
    // ones. A message from OnBoardMsg is public, so it is plain in the chat but highlighted on the
    // wall of a view without a chat.
    if (m_chatPanel != nullptr)
        m_chatPanel->OnMessageFrom(senderId, message, /*highlight=*/!isPublic);
    else if (m_wall != nullptr)
        m_wall->AppendMessage(senderId, message, /*highlight=*/isPublic);
}

void vynBoard::OnSystemOutput(const wxString& message)
{
    if (m_wall != nullptr)
        m_wall->AppendMessage({}, message);
}

void vynBoard::OnBoardMsg(const wxString& message)
{
    OnWallOutput(message, BOARD_SENDER, /*isPublic=*/true);
}

void vynBoard::OnWallInputEnter(wxCommandEvent& event)
{
    m_table->OnMessage_FromBoard(event.GetString());
}

void vynBoard::OnDrawRequest(const wxString& playerId, bool askUser)
{
    const wxString offer = wxString::Format(_("%s is offering a DRAW."), playerId);
    OnBoardMsg(offer);
    // The offer is announced in any case; only a user who has to answer it gets the question.
    if (!askUser || !m_shown)
        return;

    m_coreBoard->CancelUserMove();
    // Must be set before the dialog opens, because OnGameOver and OnGameReset may clear it while
    // the dialog is up.
    m_drawOfferStands = true;

    // Unlike the native box, this one can be closed when the table goes. It takes the keyboard
    // unasked, so a space or Enter meant for the chat line must not end the game.
    wxGenericMessageDialog question(
        this, offer + "\n" + _("Do you want to accept a Draw?"), _("Confirmation"),
        wxYES_NO | wxNO_DEFAULT | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    // The order matters: the flag is read only after the dialog has closed with Yes, and so shows
    // whether the game ended or was reset meanwhile. No and Cancel return without telling the
    // table.
    if (vynOwnedModal(question).ShowFor(*this) != wxID_YES || !m_drawOfferStands)
        return;

    m_table->OnDrawResponse_FromBoard(/*accept=*/true);
    OnBoardMsg(_("Accepted Draw request. Game drawn."));
    m_coreBoard->SetGameOver(true);
}

void vynBoard::OnButtonOptions(wxCommandEvent& /*event*/)
{
    // A user who may not change the settings can still open the dialog to look at them.
    const unsigned int flags = m_state.CanChangeSettings() ? 0U : vynOptionDialog::FLAG_READ_ONLY;
    vynOptionDialog dialog(this, wxID_ANY, _("Table settings"), m_table, flags);
    dialog.Centre();
    // The choices go to the table and are not stored here; m_rated and m_clocks change when the
    // table calls OnTableUpdate.
    if (vynOwnedModal(dialog).ShowFor(*this) == wxID_OK)
        m_table->OnOptionsCommand_FromBoard(dialog.IsRatedGame(), dialog.GetNewTimeInfo());
}

// The other buttons

void vynBoard::OnButtonHistory_BEGIN(wxCommandEvent& /*event*/)
{
    // The four review buttons act on the drawn board alone; the table is not told.
    m_coreBoard->DoGameReview_BEGIN();
}

void vynBoard::OnButtonHistory_PREV(wxCommandEvent& /*event*/)
{
    m_coreBoard->DoGameReview_PREV();
}

void vynBoard::OnButtonHistory_NEXT(wxCommandEvent& /*event*/)
{
    m_coreBoard->DoGameReview_NEXT();
}

void vynBoard::OnButtonHistory_END(wxCommandEvent& /*event*/)
{
    m_coreBoard->DoGameReview_END();
}

void vynBoard::OnButtonRed(wxCommandEvent& /*event*/)
{
    // This only asks. The rows change when the table answers with OnPlayerJoin.
    m_table->OnJoinCommand_FromBoard(vynCOLOR_RED);
}

void vynBoard::OnButtonBlack(wxCommandEvent& /*event*/)
{
    m_table->OnJoinCommand_FromBoard(vynCOLOR_BLACK);
}

void vynBoard::OnButtonNone(wxCommandEvent& /*event*/)
{
    // Serves the leave buttons of both rows. It names no side, since asking for no colour gives up
    // whichever seat the user has.
    m_table->OnJoinCommand_FromBoard(vynCOLOR_NONE);
}

void vynBoard::OnButtonReverse(wxCommandEvent& /*event*/)
{
    _ReverseView();
}

void vynBoard::OnButtonResign(wxCommandEvent& /*event*/)
{
    m_table->OnResignCommand_FromBoard();
}

void vynBoard::OnButtonDraw(wxCommandEvent& /*event*/)
{
    m_table->OnDrawCommand_FromBoard();
}

void vynBoard::OnButtonReset(wxCommandEvent& /*event*/)
{
    m_table->OnResetCommand_FromBoard();
}

void vynBoard::OnUpdateUI_ActionRed(wxUpdateUIEvent& event)
{
    // wxWidgets sends these update events again and again when idle, so the five buttons follow
    // m_state without a call from _OnStateChanged. The leave buttons are shown or hidden by
    // _UpdateActionButtons instead.
    event.Enable(m_state.CanTakeSeat(vynCOLOR_RED));
}

void vynBoard::OnUpdateUI_ActionBlack(wxUpdateUIEvent& event)
{
    event.Enable(m_state.CanTakeSeat(vynCOLOR_BLACK));
}

void vynBoard::OnUpdateUI_ActionResign(wxUpdateUIEvent& event)
{
    event.Enable(m_state.CanResignOrDraw());
}

void vynBoard::OnUpdateUI_ActionDraw(wxUpdateUIEvent& event)
{
    event.Enable(m_state.CanResignOrDraw());
}

void vynBoard::OnUpdateUI_ActionReset(wxUpdateUIEvent& event)
{
    event.Enable(m_state.CanReset());
}
