/*
 * Shows a server's tables in a sorted virtual list and ends the modal loop with a code that tells
 * the caller whether to join, create or refresh. The constructor depends on its order: records
 * become rows of finished texts, the columns are fitted while the control still counts no items,
 * the rows are sorted and announced, and the saved place and size are applied last. Join keeps the
 * selected row's id for GetSelectedId before the loop ends. The layout is saved on the way out,
 * also when the site is deleted.
 */
#include "net/dialogs/vynTablesDialog.h"

#include "core/game/vynUtil.h"
#include "core/site/vynSiteFlags.h"
#include "platform/vynStoredLayout.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

// wxTRANSLATE only marks the texts; they are looked up when the list is built. Their order must
// match that of the cells in CellsOf.
constexpr std::array s_headings{wxTRANSLATE("Table"),      wxTRANSLATE("Group"),
                                wxTRANSLATE("Type"),       wxTRANSLATE("Timer"),
                                wxTRANSLATE("Red Player"), wxTRANSLATE("Black Player")};
constexpr int COLUMN_COUNT = s_headings.size();

constexpr char DIALOG_LAYOUT[] = "/Layout/TablesDialog";

constexpr int BORDER = 10;
constexpr int BUTTON_GAP = 5;
constexpr int BUTTON_GROUP_GAP = 30;
constexpr int COLUMN_GAP = 8;
constexpr int CELL_PADDING = 10; ///< What the toolkit adds to a text to fit a column to it.
constexpr int MIN_LIST_HEIGHT = 100;
constexpr int FIRST_WIDTH = 640;
constexpr int FIRST_HEIGHT = 420;

// An empty seat is a star; player "p1" with score "1500" reads "p1 (1500)".
wxString SeatText(const wxString& playerId, const wxString& score)
{
    return playerId.empty() ? wxString("*") : playerId + " (" + score + ")";
}

std::array<wxString, COLUMN_COUNT> CellsOf(const vynNetworkTableInfo& table)
{
    using vynUtil::FormatTime;
    const vynTimeInfo& time = table.initialTime;
    return {table.id,
            table.group == vynGAME_GROUP_PUBLIC ? "Public" : "Private",
            vynUtil::GameTypeToString(table.gameType),
            FormatTime(time.nGame) + " | " + FormatTime(time.nMove) + " | " +
                FormatTime(time.nFree),
            SeatText(table.redId, table.redScore),
            SeatText(table.blackId, table.blackScore)};
}

// One line of the list, its texts made ahead so that drawing only looks them up. The id is kept
// beside the number because the number may not hold all of its text.
struct Row
{
    wxString id;
    int number;           ///< What the rows are sorted by, read from the id as atoi does.
    std::size_t received; ///< The place of its record in the list from the server.
    std::array<wxString, COLUMN_COUNT> cells;
};

/// Widest text of each column.
std::array<int, COLUMN_COUNT> ContentWidths(const std::vector<Row>& rows, wxDC& dc)
{
    // Most cells repeat another's text, and each measurement takes time.
    std::unordered_map<std::wstring, int> measured;
    std::array<int, COLUMN_COUNT> widths{};
    for (const Row& row : rows) {
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            const wxString& text = row.cells[column];
            // A new text enters with 0 and is measured just below; a known one brings its stored
            // width.
            auto [known, isNew] = measured.try_emplace(text.ToStdWstring(), 0);
            if (isNew)
                known->second = dc.GetTextExtent(text).x;
            widths[column] = std::max(widths[column], known->second);
        }
    }
    return widths;
}

} // namespace

/// The rows are drawn from the records as they are needed. Rows of the list's own would each
/// measure their texts as they were added, which took most of the time that a long list needs.
class vynTablesDialog::TablesList : public wxListCtrl
{
public:
    /// In the order given; the first record is selected.
    TablesList(wxWindow* parent, const vynNetworkTableInfoList& tables)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(FIRST_WIDTH, FIRST_HEIGHT),
                     wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL)
    {
        for (const char* heading : s_headings)
            AppendColumn(wxGetTranslation(heading));

        // The control is not told of these rows yet: its item count stays 0 until SortAndSelect,
        // and _FitColumns relies on that.
        m_rows.reserve(tables.size());
        for (const vynNetworkTableInfo& table : tables) {
            // The size is read before the row is added, so the records are numbered 0, 1, 2 in the
            // server's order.
            m_rows.push_back(
                {table.id, vynUtil::StringToInt(table.id), m_rows.size(), CellsOf(table)});
        }
    }

    // After SortAndSelect, an index here is also the item's index in the control.
    const std::vector<Row>& Rows() const { return m_rows; }

    /// Ascending by number; the first record received keeps the selection.
    void SortAndSelect()
    {
        // Stable, so rows with equal numbers keep the server's order.
        std::ranges::stable_sort(m_rows, [](const Row& first, const Row& second) {
            return _CompareTablesCallBack(first.number, second.number) < 0;
        });
        // The control asks for the texts of items below this count, so it must equal the number of
        // rows.
        SetItemCount(static_cast<long>(m_rows.size()));

        // Finds the first record wherever the sort has put it: numbers received as 12, 3, 7 become
        // 3, 7, 12, and item 2 is selected. An empty list selects nothing.
        const auto first = std::ranges::find(m_rows, 0U, &Row::received);
        if (first != m_rows.end()) {
            constexpr long CHOSEN = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
            SetItemState(first - m_rows.begin(), CHOSEN, CHOSEN);
        }
    }

private:
    // Called by the control as it draws. The index is not checked here; it is valid because the
    // item count matches the rows, which do not change after the sort.
    wxString OnGetItemText(long item, long column) const override
    {
        return m_rows[item].cells[column];
    }

    std::vector<Row> m_rows;
};

wxBEGIN_EVENT_TABLE(vynTablesDialog, wxDialog)
    EVT_BUTTON(ID_BUTTON_JOIN, vynTablesDialog::OnButtonJoin)
    EVT_BUTTON(ID_BUTTON_NEW, vynTablesDialog::OnButtonNew)
    EVT_BUTTON(ID_BUTTON_REFRESH, vynTablesDialog::OnButtonRefresh)
    EVT_BUTTON(wxID_CANCEL, vynTablesDialog::OnButtonClose)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, vynTablesDialog::OnListItemDClick)
wxEND_EVENT_TABLE()

vynTablesDialog::vynTablesDialog(wxWindow* parent, wxConfigBase& config, wxWindowID id,
                                 const wxString& title, const vynNetworkTableInfoList& tables,
                                 unsigned int actionFlags)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_config(config),
      m_list(new TablesList(this, tables)),
      m_actionFlags(actionFlags)
{
    // Must come before SortAndSelect, which gives the control its items, and before
    // _ApplyDefaultLayout, which adds up the column widths.
    _FitColumns();
    m_list->SortAndSelect();
    // No minimum width: in a narrow dialog the list scrolls sideways instead.
    m_list->SetMinSize(FromDIP(wxSize(0, MIN_LIST_HEIGHT)));
    m_list->SetFocus();

    const int border = FromDIP(BORDER);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, border));
    column->Add(_CreateButtons(), wxSizerFlags().Centre().Border(wxALL & ~wxTOP, border));
    SetSizer(column);
    SetMinClientSize(column->GetMinSize());

    _ApplyDefaultLayout();
}

// Returns the code that ended the loop, and the dialog then waits for DestroyView. Without a
// result it destroys itself and reports that the site is gone.
int vynTablesDialog::ShowModalView()
{
    if (const std::optional<int> result = m_modal.Show())
        return *result;

    Destroy();
    return COMMAND_ID_SITE_DELETED;
}

void vynTablesDialog::OnSiteDeleted()
{
    // This way out passes through neither _OnDialogClosed nor OnButtonClose, so the layout is
    // saved here.
    _SaveDefaultLayout();
    m_modal.OnOwnerGone();
}

void vynTablesDialog::DestroyView()
{
    Destroy();
}

void vynTablesDialog::OnButtonJoin(wxCommandEvent&)
{
    // Activating a row also leads here, even while the Join button is disabled, so the flag is
    // tested again.
    if ((m_actionFlags & vynSITE_ACTION_JOIN) == 0)
        return;

    // Starting from -1 includes the first item; with single selection there is at most one hit.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row == wxNOT_FOUND) {
        wxLogWarning("You need to select a Table.");
        return;
    }
    m_selectedId = m_list->Rows()[row].id;
    _OnDialogClosed(COMMAND_ID_JOIN);
}

void vynTablesDialog::OnButtonNew(wxCommandEvent&)
{
    _OnDialogClosed(COMMAND_ID_NEW);
}

// The list is not updated in place: the dialog ends, and the caller acts on the code.
void vynTablesDialog::OnButtonRefresh(wxCommandEvent&)
{
    _OnDialogClosed(COMMAND_ID_REFRESH);
}

// The toolkit also sends wxID_CANCEL for Escape and for the frame's close button. Skip lets its
// own handler end the loop.
void vynTablesDialog::OnButtonClose(wxCommandEvent& event)
{
    _SaveDefaultLayout();
    event.Skip();
}

// Activation is a double click or Enter on a row.
void vynTablesDialog::OnListItemDClick(wxListEvent& event)
{
    OnButtonJoin(event);
}

// Gives each column the wider of its heading and its padded content, plus a gap. At normal scale,
// a heading of 60 and a content of 85 give max(60, 85 + 10) + 8 = 103.
void vynTablesDialog::_FitColumns()
{
    // The list has no row yet: fitting a column then measures its heading alone.
    std::array<int, COLUMN_COUNT> widths{};
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        widths[column] = m_list->GetColumnWidth(column);
    }

    wxClientDC dc(m_list);
    // The texts must be measured in the font in which the list draws them.
    dc.SetFont(m_list->GetFont());
    const std::array<int, COLUMN_COUNT> content = ContentWidths(m_list->Rows(), dc);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        // Without rows there is no text to pad, and the heading's width stands.
        if (!m_list->Rows().empty())
            widths[column] = std::max(widths[column], content[column] + FromDIP(CELL_PADDING));
        m_list->SetColumnWidth(column, widths[column] + FromDIP(COLUMN_GAP));
    }
}

wxSizer* vynTablesDialog::_CreateButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](wxWindowID id, const wxString& label) {
        auto* button = new wxButton(this, id, label);
        row->Add(button, wxSizerFlags().Centre());
        return button;
    };

    add(ID_BUTTON_REFRESH, _("&Refresh"));
    row->AddSpacer(FromDIP(BUTTON_GAP));
    add(ID_BUTTON_NEW, _("&New Table"))->Enable((m_actionFlags & vynSITE_ACTION_NEW) != 0);
    row->AddSpacer(FromDIP(BUTTON_GROUP_GAP));
    add(ID_BUTTON_JOIN, _("&Join Table"))->Enable((m_actionFlags & vynSITE_ACTION_JOIN) != 0);
    row->AddSpacer(FromDIP(BUTTON_GAP));
    add(wxID_CANCEL, _("&Close"));
    return row;
}

// The shared end of Join, New and Refresh.
void vynTablesDialog::_OnDialogClosed(CommandId result)
{
    _SaveDefaultLayout();
    EndModal(result);
}

// The size is kept without the window manager's frame. Until a dialog has first been shown, the
// toolkit can only guess that frame, and a size that counted it would change at every start.
void vynTablesDialog::_ApplyDefaultLayout()
{
    // Added to a saved size and taken off again at the end, so an error in it cancels out: 700 by
    // 450 with a frame of 10 by 40 becomes 710 by 490 and then 700 by 450 again, unless a limit
    // applies.
    const wxSize frame = GetSize() - GetClientSize();
    wxPoint position;
    wxSize size;
    // Both parts are needed; a position without a size counts as nothing saved.
    const bool isSaved = vynStoredLayout::ReadPosition(m_config, DIALOG_LAYOUT, position) &&
                         vynStoredLayout::ReadSize(m_config, DIALOG_LAYOUT, size);
    if (isSaved) {
        size += frame;
    } else {
        size = FromDIP(wxSize(FIRST_WIDTH, FIRST_HEIGHT));
        // Room for the borders, a vertical scrollbar and every column, so that the first showing
        // needs no sideways scrolling where the display is wide enough.
        int width = 2 * FromDIP(BORDER) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list);
        for (int column = 0; column < COLUMN_COUNT; ++column)
            width += m_list->GetColumnWidth(column);
        // Only ever enlarges: the height of 0 leaves the default height as it is.
        size.IncTo(ClientToWindowSize({width, 0}));
    }

    // What was saved may be damaged, or meant for a display that is no longer there.
    const int display = isSaved ? wxDisplay::GetFromPoint(position) : wxNOT_FOUND;
    if (display != wxNOT_FOUND)
        Move(position);
    // Without a known display, number 0 sets the limit. The minimum is applied after the display's
    // size and so wins if the two conflict.
    size.DecTo(wxDisplay(std::max(display, 0)).GetClientArea().GetSize());
    size.IncTo(GetMinSize());
    SetClientSize(size - frame);
}

void vynTablesDialog::_SaveDefaultLayout()
{
    vynStoredLayout::WritePosition(m_config, DIALOG_LAYOUT, GetPosition());
    // The client size, because _ApplyDefaultLayout adds the frame itself.
    vynStoredLayout::WriteSize(m_config, DIALOG_LAYOUT, GetClientSize());
}

// Compares instead of subtracting, which could overflow for numbers far apart.
int vynTablesDialog::_CompareTablesCallBack(int number1, int number2)
{
    if (number1 == number2)
        return 0;
    return number1 < number2 ? -1 : 1;
}
