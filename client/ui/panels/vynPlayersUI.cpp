/*
 * Keeps the players in its own records and lets a virtual list control ask for texts and icons as
 * it draws. The records lie bottom-up in a vector, and the row index maps an id to its row, so
 * both must change together and in the same order. Changes that move rows go through _ChangeRows,
 * which carries selection and focus across, while a new score or status only redraws its row.
 * Double clicks and menu commands end in _AskOwner, which hands the selected id to the owner.
 * Column widths come from the configuration on construction and go back on destruction.
 */
#include "ui/panels/vynPlayersUI.h"

#include "core/game/vynUtil.h"
#include "ui/vynImages.h"

#include <wx/confbase.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

namespace {

enum Column : int
{
    COLUMN_ID,
    COLUMN_RATING
};

enum Icon : int
{
    ICON_UP,
    ICON_DOWN,
    ICON_GREEN,
    ICON_RED,
    ICON_GRAY
};

/// Indexed by Icon.
constexpr std::array s_imageList{"up.png", "down.png", "leds_GREEN.png", "leds_RED.png",
                                 "leds_GRAY.png"};
constexpr int ICON_SIZE = 8;

constexpr int ID_LETTERS = 16;
constexpr int RATING_MARGIN_LETTERS = 3; ///< Leaves room for the sort arrow.

/// Room for the two scroll bars.
constexpr int MIN_SIDE = 64;

/// A saved width beyond this is damage, not the user's choice.
constexpr long MAX_COLUMN_WIDTH = 10'000;

// A status without a case of its own shows as green.
Icon IconOf(vynPlayerStatus status)
{
    switch (status) {
    case vynPLAYER_STATUS_PLAYING:
        return ICON_RED;
    case vynPLAYER_STATUS_SOLO:
        return ICON_GRAY;
    default:
        return ICON_GREEN;
    }
}

// A new wxImage is filled with black, so black as the mask colour makes the whole picture
// transparent.
wxImage BlankIcon()
{
    wxImage image(ICON_SIZE, ICON_SIZE);
    image.SetMaskColour(0, 0, 0);
    return image;
}

} // namespace

wxBEGIN_EVENT_TABLE(vynPlayersUI, wxListCtrl)
    EVT_LEFT_DCLICK(vynPlayersUI::OnLMouseDClick)
    EVT_CONTEXT_MENU(vynPlayersUI::OnContextMenu)
    EVT_MENU(ID_PLAYER_INFO, vynPlayersUI::OnPlayerInfo)
    EVT_MENU(ID_PLAYER_INVITE, vynPlayersUI::OnPlayerInvite)
    EVT_MENU(ID_PLAYER_MSG, vynPlayersUI::OnPlayerMsg)
    EVT_LIST_COL_CLICK(wxID_ANY, vynPlayersUI::OnColumnClick)
wxEND_EVENT_TABLE()

vynPlayersUI::vynPlayersUI(wxWindow* parent, UIType kind, wxConfigBase& config)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL, wxDefaultValidator, "listCtrl"),
      m_kind(kind),
      m_config(config)
{
    _InitializeImageList();

    // The toolkit's own automatic width cuts most ids short.
    const int letterWidth = GetTextExtent("0").x;
    // These widths are only defaults, which _GetDefaultLayout replaces where a usable one was
    // saved. With a digit 7 pixels wide, the id column starts at 16 * 7 = 112 pixels.
    int idWidth = ID_LETTERS * letterWidth;
    int ratingWidth = GetTextExtent(_("Rating")).x + RATING_MARGIN_LETTERS * letterWidth;
    _GetDefaultLayout(idWidth, ratingWidth);
    InsertColumn(COLUMN_ID, _("Id"), wxLIST_FORMAT_LEFT, idWidth);
    InsertColumn(COLUMN_RATING, _("Rating"), wxLIST_FORMAT_LEFT, ratingWidth);
}

vynPlayersUI::~vynPlayersUI()
{
    // The base class is destroyed only after this body, so the columns can still be measured here.
    _SaveDefaultLayout(wxListCtrl::GetColumnWidth(COLUMN_ID),
                       wxListCtrl::GetColumnWidth(COLUMN_RATING));
}

// A player who is already listed gets no second row: the old one goes, the new one enters at the
// top, and the result is false. The removal comes first because the index accepts only an id
// without a row.
bool vynPlayersUI::AddPlayer(const wxString& playerId, int score, vynPlayerStatus status)
{
    bool wasListed = false;
    _ChangeRows([&] {
        wasListed = _RemoveRow(playerId);
        m_rowIndex.AddAtTop(playerId);
        m_rowsBottomUp.push_back({playerId, score, status});
    });
    return !wasListed;
}

bool vynPlayersUI::RemovePlayer(const wxString& playerId)
{
    // An unknown id leaves here, before any mark is lifted or the list redrawn.
    if (!HasPlayer(playerId))
        return false;
    _ChangeRows([&] { _RemoveRow(playerId); });
    return true;
}

// The record changes in place, so even in a list sorted by rating the row stays where it is until
// the header is clicked again.
bool vynPlayersUI::UpdateScore(const wxString& playerId, int score)
{
    const long row = _FindPlayerIndex(playerId);
    if (row == wxNOT_FOUND)
        return false;
    _RowAt(row).score = score;
    RefreshItem(row);
    return true;
}

bool vynPlayersUI::UpdateStatus(const wxString& playerId, vynPlayerStatus status)
{
    const long row = _FindPlayerIndex(playerId);
    if (row == wxNOT_FOUND)
        return false;
    _RowAt(row).status = status;
    RefreshItem(row);
    return true;
}

bool vynPlayersUI::HasPlayer(const wxString& playerId) const
{
    return _FindPlayerIndex(playerId) != wxNOT_FOUND;
}

wxString vynPlayersUI::GetSelectedPlayer() const
{
    // Asking for the count first avoids a search through the rows when nothing is selected.
    if (GetSelectedItemCount() == 0)
        return {};
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row == wxNOT_FOUND ? wxString() : _GetCellContent(row, COLUMN_ID);
}

wxString vynPlayersUI::OnGetItemText(long item, long column) const
{
    return _GetCellContent(item, static_cast<int>(column));
}

int vynPlayersUI::OnGetItemImage(long item) const
{
    return IconOf(_RowAt(item).status);
}

void vynPlayersUI::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // A new frame is laid out at next to no size for a moment, and GTK reports scroll bars that do
    // not fit as a critical error.
    const auto atLeastMinimum = [](int side) {
        // An unspecified side is passed on as it is, since raising it to the minimum would turn it
        // into a real size. A width of 10 becomes 64, and one of 300 stays.
        return side == wxDefaultCoord ? side : std::max(side, MIN_SIDE);
    };
    wxListCtrl::DoSetSize(x, y, atLeastMinimum(width), atLeastMinimum(height), sizeFlags);
}

void vynPlayersUI::OnLMouseDClick(wxMouseEvent&)
{
    _AskOwner(EVENT_TYPE_INFO);
}

// The choice is queued as a menu command instead of being handled here, so its handler runs from
// the event loop after this function has returned.
void vynPlayersUI::OnContextMenu(wxContextMenuEvent& event)
{
    if (GetSelectedItemCount() == 0)
        return;

    wxMenu menu;
    menu.Append(ID_PLAYER_INFO, _("&Info"));
    menu.Append(ID_PLAYER_INVITE, _("&Invite"));
    menu.Append(ID_PLAYER_MSG, _("&Message..."));

    // The list goes with its site or table, also while the menu is open, so the frame hosts it.
    wxWindow* frame = wxGetTopLevelParent(this);
    // A menu opened by key carries no mouse position and appears at the list's top left corner.
    // Both positions are in screen coordinates, which the frame then converts to its own.
    const bool byKeyboard = event.GetPosition() == wxDefaultPosition;
    const wxPoint position = byKeyboard ? GetScreenPosition() : event.GetPosition();
    // Events are still handled while the menu is open and may destroy the list. The weak reference
    // then becomes null, and no member is touched afterwards.
    const wxWeakRef<vynPlayersUI> alive(this);
    const int choice = frame->GetPopupMenuSelectionFromUser(menu, frame->ScreenToClient(position));
    if (alive && choice != wxID_NONE)
        wxQueueEvent(GetEventHandler(), new wxCommandEvent(wxEVT_MENU, choice));
}

void vynPlayersUI::OnPlayerInfo(wxCommandEvent&)
{
    _AskOwner(EVENT_TYPE_INFO);
}

void vynPlayersUI::OnPlayerInvite(wxCommandEvent&)
{
    _AskOwner(EVENT_TYPE_INVITE);
}

void vynPlayersUI::OnPlayerMsg(wxCommandEvent&)
{
    _AskOwner(EVENT_TYPE_MSG);
}

void vynPlayersUI::OnColumnClick(wxListEvent& event)
{
    if (event.GetColumn() != COLUMN_RATING)
        return;

    // The first click finds SORT_NONE and sorts ascending; later clicks alternate.
    m_sortOrder = m_sortOrder == SORT_ASCENDING ? SORT_DESCENDING : SORT_ASCENDING;
    _ChangeRows([this] {
        const auto before = [order = m_sortOrder](const Row& first, const Row& second) {
            return _ComparePlayersCallBack(first.score, second.score, order) < 0;
        };
        // From the top row down.
        std::stable_sort(m_rowsBottomUp.rbegin(), m_rowsBottomUp.rend(), before);

        // Sorting moved the records without the index, so it is built anew, from the bottom row up
        // because each AddAtTop puts its id above the earlier ones.
        m_rowIndex = {};
        for (const Row& row : m_rowsBottomUp)
            m_rowIndex.AddAtTop(row.id);
    });

    // The item carries only the image, so the column keeps its title and width.
    wxListItem header;
    header.SetImage(m_sortOrder == SORT_ASCENDING ? ICON_UP : ICON_DOWN);
    SetColumn(COLUMN_RATING, header);
}

void vynPlayersUI::_AskOwner(EventType type)
{
    // The id is a local copy, and the call to the owner must stay the last step, as the list may
    // be gone when it returns.
    const wxString playerId = GetSelectedPlayer();
    if (m_owner != nullptr && !playerId.empty())
        m_owner->OnPlayersUIEvent(type, playerId);
}

long vynPlayersUI::_FindPlayerIndex(const wxString& playerId) const
{
    return m_rowIndex.Find(playerId).value_or(wxNOT_FOUND);
}

wxString vynPlayersUI::_GetCellContent(long row, int column) const
{
    const Row& cells = _RowAt(row);
    return column == COLUMN_ID ? cells.id : vynUtil::IntToString(cells.score);
}

// Row 0 is the vector's last element: of five rows, row 0 is element 4 and row 3 is element 1. The
// row must exist, since nothing is checked here.
vynPlayersUI::Row& vynPlayersUI::_RowAt(long row)
{
    return m_rowsBottomUp[m_rowsBottomUp.size() - 1 - static_cast<std::size_t>(row)];
}

const vynPlayersUI::Row& vynPlayersUI::_RowAt(long row) const
{
    return m_rowsBottomUp[m_rowsBottomUp.size() - 1 - static_cast<std::size_t>(row)];
}

bool vynPlayersUI::_RemoveRow(const wxString& playerId)
{
    // The index gives the row as it was before the removal, which is still its place in the
    // vector. Of five rows, row 1 is erased at end - 1 - 1, element 3.
    const std::optional<long> row = m_rowIndex.Remove(playerId);
    if (row)
        m_rowsBottomUp.erase(m_rowsBottomUp.end() - *row - 1);
    return row.has_value();
}

// Marks are lifted by row number before the change and set again by id after it. A player whom the
// change removed is not found again, so that mark is dropped.
template <typename Change>
void vynPlayersUI::_ChangeRows(Change change)
{
    // Taking the focus from a row takes its selection too, so the selection is read first.
    const wxString selected = _TakeMark(wxLIST_STATE_SELECTED);
    const wxString focused = _TakeMark(wxLIST_STATE_FOCUSED);

    change();
    // The control must know the new count before a mark is set, as the player's new row may lie
    // beyond the old one.
    SetItemCount(static_cast<long>(m_rowsBottomUp.size()));

    // Selecting a row focuses it as well, so the selection goes last.
    _MarkPlayer(focused, wxLIST_STATE_FOCUSED);
    _MarkPlayer(selected, wxLIST_STATE_SELECTED);
    // A sort leaves the count as it was but changes what the rows show, so the redraw is asked for
    // explicitly.
    Refresh();
}

wxString vynPlayersUI::_TakeMark(long state)
{
    if (state == wxLIST_STATE_SELECTED && GetSelectedItemCount() == 0)
        return {};
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, state);
    if (row == wxNOT_FOUND)
        return {};
    SetItemState(row, 0, state);
    // The records have not changed yet, so the row number still leads to the right player.
    return _GetCellContent(row, COLUMN_ID);
}

void vynPlayersUI::_MarkPlayer(const wxString& playerId, long state)
{
    if (playerId.empty())
        return;
    const long row = _FindPlayerIndex(playerId);
    if (row != wxNOT_FOUND)
        SetItemState(row, state, state);
}

void vynPlayersUI::_InitializeImageList()
{
    // The pointer owns the list until AssignImageList takes it over; the control deletes it from
    // then on.
    auto images = std::make_unique<wxImageList>(ICON_SIZE, ICON_SIZE, /*mask=*/true);
    for (const char* name : s_imageList) {
        const wxString path = vynUtil::GetPath(vynRESOURCE_TYPE_IMAGE) + name;
        wxImage image;
        if (!vynUtil::LoadImageQuietly(path, image, wxBITMAP_TYPE_PNG)) {
            wxLogWarning("%s: Failed to load Image for Player-List from path [%s].", __func__,
                         path);
            // Leaving it out would give the later icons the wrong meaning.
            image = BlankIcon();
        }
        images->Add(wxBitmap(image.Rescale(ICON_SIZE, ICON_SIZE)));
    }
    AssignImageList(images.release(), wxIMAGE_LIST_SMALL);
}

// Gives, for example, "/Layout/Players/Site/Rating/w". Callers pass fixed English names, not the
// translated titles, so the widths survive a change of language.
wxString vynPlayersUI::_GetLayoutKey(const wxString& column) const
{
    return wxString::Format("/Layout/Players/%s/%s/w", m_kind == UI_TYPE_SITE ? "Site" : "Table",
                            column);
}

void vynPlayersUI::_GetDefaultLayout(int& idWidth, int& ratingWidth) const
{
    const auto read = [this](const wxString& column, int& width) {
        // The fallback is negative and fails the test below, so a missing entry leaves the width
        // alone. A saved 10000 is still taken, 10001 is not.
        const long saved = m_config.ReadLong(_GetLayoutKey(column), wxLIST_AUTOSIZE);
        if (saved > 0 && saved <= MAX_COLUMN_WIDTH)
            width = static_cast<int>(saved);
    };
    read("Id", idWidth);
    read("Rating", ratingWidth);
}

void vynPlayersUI::_SaveDefaultLayout(int idWidth, int ratingWidth)
{
    m_config.Write(_GetLayoutKey("Id"), idWidth);
    m_config.Write(_GetLayoutKey("Rating"), ratingWidth);
}

// Negative means that the first key goes nearer the top. For 1500 and 1800 the result is -1
// ascending and 1 descending; equal keys give 0, so the stable sort keeps their order.
int vynPlayersUI::_ComparePlayersCallBack(wxIntPtr key1, wxIntPtr key2, wxIntPtr sortOrder)
{
    if (key1 == key2)
        return 0;
    return (key1 < key2) == (sortOrder == SORT_ASCENDING) ? -1 : 1;
}
