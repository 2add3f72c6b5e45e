/*
 * Builds a tabbed dialog for the program's preferences, with a live preview of the board and
 * pieces. Create makes the pages first and fills their lists from folders, plug-ins and the
 * current values afterwards. Check boxes and the move mode are copied to and from their variables
 * by validators, so Cancel leaves those untouched. The lists and colour pickers write to their
 * members at once, and the board page then refreshes the preview. The members therefore count as
 * the user's choice only when the dialog ends with OK.
 */
#include "ui/dialogs/vynOptionsUI.h"

#include "core/game/vynUtil.h"
#include "core/play/vynAIPluginMgr.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dcclient.h>
#include <wx/dir.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include <array>
#include <optional>

namespace {

// The event table finds its controls by these ids, so no two may be equal.
enum : int
{
    ID_LIST_ENGINES = 10000,
    ID_CHECK_SHOW_TABLES = 10001,
    ID_PAGE_MAIN = 10002,
    ID_CHECK_SOUND = 10003,
    ID_CHECK_WELCOME = 10004,
    ID_LABEL_LANGUAGE = 10005,
    ID_CHOICE_LANGUAGE = 10006,
    ID_PAGE_BOARD = 10007,
    ID_LABEL_BACKGROUND = 10008,
    ID_PICKER_BACKGROUND = 10009,
    ID_LABEL_FOREGROUND = 10010,
    ID_PICKER_FOREGROUND = 10011,
    ID_LIST_PIECE_SETS = 10012,
    ID_PREVIEW = 10014,
    ID_PAGE_AI = 10015,
    ID_RADIO_MOVE_MODE = 10017,
    ID_LIST_BOARD_IMAGES = 10023
};

constexpr int BORDER = 5;
constexpr int LIST_WIDTH = 150;
constexpr int LIST_HEIGHT = 100;
// The entry for the drawn board comes first in the list. Filling the list and handling a selection
// both rely on this row.
constexpr int CUSTOM_BOARD_ROW = 0;

constexpr int PAGE_ICON_SIDE = 22;
// In the order in which CreateControls adds the pages.
constexpr std::array s_pageIcons{"go-home.png", "preferences.png", "system-users.png"};

constexpr int PREVIEW_WIDTH = 150;
constexpr int PREVIEW_HEIGHT = 180;
constexpr char PREVIEW_COLOUR[] = "rgb(128, 128, 192)";

// The lines of the drawn board's preview.
constexpr int CUSTOM_COLUMN = 50;
constexpr int CUSTOM_UPPER_ROW = 40;
constexpr int CUSTOM_LOWER_ROW = 140;

wxSizerFlags Bordered(int proportion = 0)
{
    return wxSizerFlags(proportion).Border(wxALL, BORDER);
}

wxListBox* CreateList(wxWindow* parent, wxWindowID id)
{
    return new wxListBox(parent, id, wxDefaultPosition, wxSize(LIST_WIDTH, LIST_HEIGHT), 0, nullptr,
                         wxLB_SINGLE);
}

/// Unlike the list's own search, this tells upper from lower case, as file names do.
void SelectEntry(wxListBox& list, const wxString& entry)
{
    // An entry that is not in the list gives wxNOT_FOUND, which clears the selection.
    list.SetSelection(list.FindString(entry, /*bCase=*/true));
}

/// Sorted; nothing when the folder cannot be opened.
std::optional<wxArrayString> ListFolder(const wxString& path, const wxString& pattern, int kind)
{
    // Silences the library's own messages until the function returns; the object needs a name, or
    // it would be gone at the end of this line.
    const wxLogNull callerReportsFailure;
    const wxDir folder(path);
    if (!folder.IsOpened())
        return std::nullopt;

    wxArrayString names;
    wxString name;
    // The kind selects files or folders. Without the matching flags, hidden entries and the "."
    // and ".." folders are left out.
    for (bool more = folder.GetFirst(&name, pattern, kind); more; more = folder.GetNext(&name))
        names.Add(name);
    // A folder is read in whatever order the file system gives.
    names.Sort();
    return names;
}

void ShowColour(wxColourPickerCtrl& picker, const wxString& text)
{
    // A text that is no colour leaves the picker as it was, which is black after its creation.
    if (const wxColour colour(text); colour.IsOk())
        picker.SetColour(colour);
}

// One piece type stands for the whole set in the preview. On failure the bitmap is invalid, and
// _DrawOnePieceAt passes over it.
wxBitmap LoadElephant(const wxString& pieceSet, vynColor color)
{
    wxImage image;
    const bool loaded =
        vynUtil::LoadPieceImage(pieceSet, vynPIECE_ELEPHANT, color, image) == vynRC_OK;
    return loaded ? wxBitmap(image) : wxBitmap();
}

} // namespace

// Creation by class name needs a default constructor; the window itself then comes from Create.
wxIMPLEMENT_DYNAMIC_CLASS(vynOptionsUI, wxPropertySheetDialog);

wxBEGIN_EVENT_TABLE(vynOptionsUI, wxPropertySheetDialog)
    EVT_CHOICE(ID_CHOICE_LANGUAGE, vynOptionsUI::OnChoiceLanguageSelected)
    EVT_LISTBOX(ID_LIST_BOARD_IMAGES, vynOptionsUI::OnBoardImageListSelected)
    EVT_COLOURPICKER_CHANGED(ID_PICKER_BACKGROUND,
                             vynOptionsUI::OnColorBackgroundColourPickerChanged)
    EVT_COLOURPICKER_CHANGED(ID_PICKER_FOREGROUND,
                             vynOptionsUI::OnColorForegroundColourPickerChanged)
    EVT_LISTBOX(ID_LIST_PIECE_SETS, vynOptionsUI::OnPieceSetListSelected)
    EVT_LISTBOX(ID_LIST_ENGINES, vynOptionsUI::OnListboxEnginesSelected)
    EVT_BOOKCTRL_PAGE_CHANGED(wxID_ANY, vynOptionsUI::OnPageChanged)
wxEND_EVENT_TABLE()

bool vynOptionsUI::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& position, const wxSize& size, long style)
{
    // Both styles must be set before the base class creates the window, since the sheet style
    // decides which kind of book control is made. Recursive validation is needed because the
    // controls with validators sit inside pages and boxes, not directly in the dialog.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    SetSheetStyle(wxPROPSHEET_DEFAULT);
    wxPropertySheetDialog::Create(parent, id, title, position, size, style);
    // The book exists from here on, so the pages can be added. The layout comes last, as it fits
    // the dialog to its finished contents.
    CreateButtons(wxOK | wxCANCEL);
    CreateControls();
    LayoutDialog(wxBOTH);
    return true;
}

void vynOptionsUI::CreateControls()
{
    wxBookCtrlBase* book = GetBookCtrl();
    book->AddPage(_CreateMainPage(), _("Main"));
    book->AddPage(_CreateBoardPage(), _("Board"));
    book->AddPage(_CreateAIPage(), _("AI"));
    // An icon can be set only on a page that is already in the book.
    _SetPageIcons();

    // These steps use lists and pickers from several pages, so they wait until all pages are
    // built.
    _InitLanguageChoices();
    _InitBoardImageChoices();
    ShowColour(*m_backgroundPicker, m_backgroundColor);
    ShowColour(*m_foregroundPicker, m_foregroundColor);
    _InitPieceSetChoices();
    _InitAIChoices();

    // SetSelection sends a page change event, and tracking starts after it so that building the
    // dialog cannot overwrite m_currentPage. A number out of range, such as -1, selects no page
    // and leaves tracking off, so it is still there unchanged when the dialog closes.
    if (m_currentPage >= 0 && m_currentPage < static_cast<int>(book->GetPageCount())) {
        book->SetSelection(m_currentPage);
        m_tracksPage = true;
    }
}

wxPanel* vynOptionsUI::_CreateMainPage()
{
    auto* page = new wxPanel(GetBookCtrl(), ID_PAGE_MAIN);
    auto* groups = new wxBoxSizer(wxVERTICAL);
    groups->Add(_CreateGeneralGroup(page), Bordered().Expand());

    // The position is the stored value: 0 for dragging and 1 for clicking. Changing the order
    // would change the meaning of m_moveMode.
    const std::array modes{_("&Drag and Drop"), _("&Click and Click")};
    groups->Add(new wxRadioBox(page, ID_RADIO_MOVE_MODE, _("Move Mode"), wxDefaultPosition,
                               wxDefaultSize, modes.size(), modes.data(), 1, wxRA_SPECIFY_ROWS,
                               wxGenericValidator(&m_moveMode)),
                Bordered().Expand());

    groups->Add(_CreateLanguageGroup(page), Bordered(1).Expand());
    page->SetSizer(groups);
    return page;
}

wxSizer* vynOptionsUI::_CreateGeneralGroup(wxWindow* page)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, _("General"));
    // The validator keeps the address of the value, so the reference must be to something that
    // outlives the dialog's controls, as the members passed below do.
    const auto addCheckBox = [group](wxWindowID id, const wxString& label, bool& value) {
        auto* box = new wxCheckBox(group->GetStaticBox(), id, label);
        box->SetValidator(wxGenericValidator(&value));
        group->Add(box, Bordered());
    };
    addCheckBox(ID_CHECK_SOUND, _("Enable &Sounds"), m_sound);
    addCheckBox(ID_CHECK_WELCOME, _("Show &Welcome Dialog at startup"), m_welcome);
    addCheckBox(ID_CHECK_SHOW_TABLES, _("Show List of &Tables at login"), m_showTables);
    return group;
}

wxSizer* vynOptionsUI::_CreateLanguageGroup(wxWindow* page)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, _("Language"));
    wxWindow* box = group->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(box, ID_LABEL_LANGUAGE, _("Current Language:")),
             Bordered().CentreVertical());
    // Stays empty until _InitLanguageChoices fills it.
    m_languageChoice = new wxChoice(box, ID_CHOICE_LANGUAGE);
    row->Add(m_languageChoice, Bordered(1).CentreVertical());
    group->Add(row, wxSizerFlags().Expand());
    return group;
}

wxPanel* vynOptionsUI::_CreateBoardPage()
{
    auto* page = new wxPanel(GetBookCtrl(), ID_PAGE_BOARD);
    auto* choices = new wxBoxSizer(wxVERTICAL);
    choices->Add(_CreateBoardGroup(page), Bordered(1).Expand());
    choices->Add(_CreatePiecesGroup(page), Bordered().Expand());

    // The two groups of choices share the left column and take up extra width; the preview stands
    // to their right.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(choices, wxSizerFlags(1).Expand());
    columns->Add(_CreatePreviewGroup(page), Bordered().Expand());
    page->SetSizer(columns);
    return page;
}

wxSizer* vynOptionsUI::_CreateBoardGroup(wxWindow* page)
{
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Board"));
    m_boardImageList = CreateList(group->GetStaticBox(), ID_LIST_BOARD_IMAGES);
    group->Add(m_boardImageList, Bordered(1).Expand());
    group->Add(_CreateColorGroup(group->GetStaticBox()), Bordered().Expand());
    return group;
}

wxSizer* vynOptionsUI::_CreateColorGroup(wxWindow* parent)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, parent);
    const auto addPicker = [group](wxWindowID labelId, const wxString& label, wxWindowID id) {
        group->Add(new wxStaticText(group->GetStaticBox(), labelId, label), Bordered());
        // Black is a placeholder until ShowColour applies the configured colour.
        auto* picker = new wxColourPickerCtrl(group->GetStaticBox(), id, *wxBLACK);
        group->Add(picker, Bordered().Expand());
        return picker;
    };
    m_backgroundPicker = addPicker(ID_LABEL_BACKGROUND, _("Background:"), ID_PICKER_BACKGROUND);
    m_foregroundPicker = addPicker(ID_LABEL_FOREGROUND, _("Foreground:"), ID_PICKER_FOREGROUND);
    return group;
}

wxSizer* vynOptionsUI::_CreatePiecesGroup(wxWindow* page)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, _("Pieces"));
    m_pieceSetList = CreateList(group->GetStaticBox(), ID_LIST_PIECE_SETS);
    group->Add(m_pieceSetList, Bordered(1).Expand());
    return group;
}

wxSizer* vynOptionsUI::_CreatePreviewGroup(wxWindow* page)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, _("Preview"));
    m_preview = new wxPanel(group->GetStaticBox(), ID_PREVIEW, wxDefaultPosition,
                            wxSize(PREVIEW_WIDTH, PREVIEW_HEIGHT));
    m_preview->SetBackgroundColour(wxColour(PREVIEW_COLOUR));
    // There is nothing to operate in the preview, so the Tab key skips it.
    m_preview->DisableFocusFromKeyboard();
    // Paint events do not travel up to the parent window, so an entry in the dialog's event table
    // would not receive them.
    m_preview->Bind(wxEVT_PAINT, &vynOptionsUI::OnPaint, this);
    // Without Expand the panel keeps its width, but it may grow in height. The drawing code
    // therefore asks for its actual size.
    group->Add(m_preview, Bordered(1));
    return group;
}

wxPanel* vynOptionsUI::_CreateAIPage()
{
    auto* page = new wxPanel(GetBookCtrl(), ID_PAGE_AI);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, _("Artificial Intelligence"));
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, _("Default Engine:")), Bordered());
    m_engineList = CreateList(group->GetStaticBox(), ID_LIST_ENGINES);
    group->Add(m_engineList, Bordered(1).Expand());

    auto* groups = new wxBoxSizer(wxVERTICAL);
    groups->Add(group, Bordered(1).Expand());
    page->SetSizer(groups);
    return page;
}

void vynOptionsUI::_SetPageIcons()
{
    // The book takes ownership with AssignImageList and deletes the list itself.
    auto* icons = new wxImageList(PAGE_ICON_SIDE, PAGE_ICON_SIDE);
    GetBookCtrl()->AssignImageList(icons);
    for (std::size_t page = 0; page < s_pageIcons.size(); ++page) {
        // A page whose icon cannot be loaded simply has none. The index comes from Add and not
        // from the page number: if the second icon is missing, the third has index 1 but still
        // goes to page 2.
        if (const wxIcon icon = GetIconResource(s_pageIcons[page]); icon.IsOk())
            GetBookCtrl()->SetPageImage(page, icons->Add(icon));
    }
}

wxIcon vynOptionsUI::GetIconResource(const wxString& fileName)
{
    wxIcon icon;
    icon.CopyFromBitmap(vynUtil::LoadImage(fileName));
    return icon;
}

void vynOptionsUI::_InitLanguageChoices()
{
    // Rows follow the order of m_languages, and OnChoiceLanguageSelected uses a row as an index
    // into it, so the choice must not be sorted. A language that is not in the list leaves nothing
    // selected.
    for (const vynLanguageInfo& language : m_languages) {
        const int row = m_languageChoice->Append(language.description);
        if (language.code == m_language)
            m_languageChoice->SetSelection(row);
    }
}

void vynOptionsUI::_InitBoardImageChoices()
{
    // Without any picture the list stays empty, even of the custom entry, and the configured board
    // is kept.
    const wxArrayString names = _loadAvailableBoardImages();
    if (names.empty())
        return;

    m_boardImageList->Append(_("(Custom)"));
    m_boardImageList->Append(names);
    // An empty name stands for the drawn board here, in OnPaint and in the selection handler.
    if (m_boardImage.empty())
        m_boardImageList->SetSelection(CUSTOM_BOARD_ROW);
    else
        SelectEntry(*m_boardImageList, m_boardImage);
    _LoadBoardImage();
}

void vynOptionsUI::_InitPieceSetChoices()
{
    const wxArrayString names = _loadAvailablePieceSets();
    if (names.empty()) {
        // The dialog is still under construction, so the message belongs to its parent. The dialog
        // opens all the same, with an empty list.
        wxMessageBox(_("There is no Piece-Set available."), _("Piece-Set Selection"),
                     wxOK | wxICON_WARNING, GetParent());
        return;
    }
    m_pieceSetList->Append(names);
    // The configured value may be a path, while the list holds bare folder names: "sets/wood"
    // selects "wood". Without a slash the whole text is compared.
    SelectEntry(*m_pieceSetList, m_pieceSet.AfterLast('/'));
    _LoadPreviewPieces();
}

void vynOptionsUI::_InitAIChoices()
{
    const wxArrayString names = vynAIPluginMgr::GetInstance()->GetNamesOfAllAIPlugins();
    if (names.empty()) {
        wxMessageBox(_("There is no AI Engine available."), _("AI Selection"),
                     wxOK | wxICON_WARNING, GetParent());
        return;
    }
    m_engineList->Append(names);
    // If the default engine is not installed, no row is selected and m_defaultAI keeps its name
    // until the user picks another.
    SelectEntry(*m_engineList, m_defaultAI);
}

wxArrayString vynOptionsUI::_loadAvailableBoardImages()
{
    const wxString folder = vynUtil::GetPath(vynRESOURCE_TYPE_BOARD);
    const auto names = ListFolder(folder, "*.png", wxDIR_FILES);
    // A folder that cannot be opened is logged here; to the caller it looks the same as one
    // without pictures.
    if (!names)
        wxLogWarning("%s: Fail to open Board-Images folder [%s].", __func__, folder);
    return names.value_or(wxArrayString());
}

wxArrayString vynOptionsUI::_loadAvailablePieceSets()
{
    const wxString folder = vynUtil::GetPath(vynRESOURCE_TYPE_PIECE);
    // Each folder found here is offered as a piece set under its own name.
    const auto names = ListFolder(folder, {}, wxDIR_DIRS);
    if (!names)
        wxLogWarning("%s: Fail to open Piece-Sets folder [%s].", __func__, folder);
    return names.value_or(wxArrayString());
}

void vynOptionsUI::_LoadBoardImage()
{
    if (m_boardImage.empty())
        return;

    wxImage image;
    // The picture and its grid measures are loaded together, as OnPaint needs both to place the
    // pieces.
    if (vynUtil::LoadBoardImage(m_boardImage, image, m_boardInfo))
        m_boardBitmap = wxBitmap(image);
    else
        wxLogError("%s: Failed to load board-image [%s].", __func__, m_boardImage);
}

void vynOptionsUI::_LoadPreviewPieces()
{
    m_redPiece = LoadElephant(m_pieceSet, vynCOLOR_RED);
    m_blackPiece = LoadElephant(m_pieceSet, vynCOLOR_BLACK);
}

void vynOptionsUI::OnPaint(wxPaintEvent& /*event*/)
{
    // A paint handler has to create this object even if it draws nothing, or on some platforms the
    // area stays invalid and is painted again and again. It belongs to the panel, which received
    // the event, not to the dialog.
    wxPaintDC dc(m_preview);
    if (m_boardImage.empty()) {
        _DrawCustomBoard(dc);
        // The pieces stand where the two horizontal lines cross the vertical one, at (50, 40) and
        // (50, 140).
        _DrawPiecePreview(dc, {CUSTOM_COLUMN, CUSTOM_UPPER_ROW}, {CUSTOM_COLUMN, CUSTOM_LOWER_ROW});
    } else if (m_boardBitmap.IsOk()) {
        vynUtil::DrawBitmapOnDC(dc, m_boardBitmap, 0, 0);
        // The second point of the top row, and below it the next point of the same column. Borders
        // of 40 and a cell of 56 give (96, 40) and (96, 96).
        const wxPoint upper(m_boardInfo.borderX + m_boardInfo.cellS, m_boardInfo.borderY);
        _DrawPiecePreview(dc, upper, upper + wxPoint(0, m_boardInfo.cellS));
    }
}

void vynOptionsUI::_DrawCustomBoard(wxDC& dc) const
{
    const wxSize size = m_preview->GetClientSize();
    // The pickers supply the colours, since they hold a valid one even if the configured text
    // could not be read.
    dc.SetBrush(wxBrush(m_backgroundPicker->GetColour()));
    dc.SetPen(wxPen(m_foregroundPicker->GetColour()));
    // The rectangle fills the whole panel, so it has to be drawn before the lines.
    dc.DrawRectangle(wxRect(size));
    dc.DrawLine(CUSTOM_COLUMN, 0, CUSTOM_COLUMN, size.y);
    dc.DrawLine(0, CUSTOM_UPPER_ROW, size.x, CUSTOM_UPPER_ROW);
    dc.DrawLine(0, CUSTOM_LOWER_ROW, size.x, CUSTOM_LOWER_ROW);
}

void vynOptionsUI::_DrawPiecePreview(wxDC& dc, const wxPoint& redPoint,
                                     const wxPoint& blackPoint) const
{
    _DrawOnePieceAt(dc, m_redPiece, redPoint);
    _DrawOnePieceAt(dc, m_blackPiece, blackPoint);
}

void vynOptionsUI::_DrawOnePieceAt(wxDC& dc, const wxBitmap& piece, const wxPoint& point)
{
    if (piece.IsOk()) {
        // Moves the corner by half the size so that the piece is centred: one of 50 by 50 at (96,
        // 40) starts at (71, 15).
        vynUtil::DrawBitmapOnDC(dc, piece, point.x - piece.GetWidth() / 2,
                                point.y - piece.GetHeight() / 2);
    }
}

void vynOptionsUI::OnChoiceLanguageSelected(wxCommandEvent& event)
{
    const int row = event.GetSelection();
    // The lower bound also turns away wxNOT_FOUND, which is -1.
    if (row >= 0 && row < static_cast<int>(m_languages.size()))
        m_language = m_languages[row].code;
}

void vynOptionsUI::OnBoardImageListSelected(wxCommandEvent& event)
{
    // A list box can also report that an entry was deselected, which changes nothing here.
    if (!event.IsSelection())
        return;
    // The row is compared and not the text, because the custom entry's label is translated.
    m_boardImage = event.GetSelection() == CUSTOM_BOARD_ROW ? wxString() : event.GetString();
    _LoadBoardImage();
    m_preview->Refresh();
}

void vynOptionsUI::OnColorBackgroundColourPickerChanged(wxColourPickerEvent& event)
{
    // Gives a text such as "rgb(64, 64, 64)", which ShowColour can turn back into a colour when
    // the dialog is next opened.
    m_backgroundColor = event.GetColour().GetAsString(wxC2S_CSS_SYNTAX);
    m_preview->Refresh();
}

void vynOptionsUI::OnColorForegroundColourPickerChanged(wxColourPickerEvent& event)
{
    m_foregroundColor = event.GetColour().GetAsString(wxC2S_CSS_SYNTAX);
    m_preview->Refresh();
}

void vynOptionsUI::OnPieceSetListSelected(wxCommandEvent& event)
{
    if (!event.IsSelection())
        return;
    // From now on this is the bare folder name, even if the configured value was a path. It must
    // be set before the preview pieces are loaded from it.
    m_pieceSet = event.GetString();
    _LoadPreviewPieces();
    m_preview->Refresh();
}

void vynOptionsUI::OnListboxEnginesSelected(wxCommandEvent& event)
{
    if (event.IsSelection())
        m_defaultAI = event.GetString();
}

void vynOptionsUI::OnPageChanged(wxBookCtrlEvent& event)
{
    // Page changes during construction arrive before tracking starts and are ignored.
    if (m_tracksPage)
        m_currentPage = event.GetSelection();
    // Lets other handlers of the page change run as well.
    event.Skip();
}
