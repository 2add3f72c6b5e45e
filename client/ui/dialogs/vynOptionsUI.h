#pragma once

#include "ui/dialogs/vynLanguageInfo.h"
#include "ui/vynImages.h"

#include <wx/propdlg.h>

class wxBookCtrlEvent;
class wxChoice;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxListBox;
class wxPanel;

/// The modal options sheet. The caller fills the public fields, calls Create and ShowModal, and
/// reads the fields back after wxID_OK. The sheet itself stores nothing and changes no table.
class vynOptionsUI : public wxPropertySheetDialog
{
public:
    vynOptionsUI() = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE);

    vynLanguageInfoList m_languages;
    int m_language = wxLANGUAGE_DEFAULT;
    wxString m_boardImage; ///< Empty for the drawn board.
    wxString m_backgroundColor;
    wxString m_foregroundColor;
    wxString m_pieceSet;
    wxString m_defaultAI;
    int m_currentPage = 0; ///< A number that is no page's stays as it is.
    bool m_sound = true;
    bool m_welcome = true;
    bool m_showTables = true;
    int m_moveMode = vynMOVE_MODE_DRAG_N_DROP;

private:
    void CreateControls();
    wxPanel* _CreateMainPage();
    wxSizer* _CreateGeneralGroup(wxWindow* page);
    wxSizer* _CreateLanguageGroup(wxWindow* page);
    wxPanel* _CreateBoardPage();
    wxSizer* _CreateBoardGroup(wxWindow* page);
    wxSizer* _CreateColorGroup(wxWindow* parent);
    wxSizer* _CreatePiecesGroup(wxWindow* page);
    wxSizer* _CreatePreviewGroup(wxWindow* page);
    wxPanel* _CreateAIPage();
    void _SetPageIcons();

    void _InitLanguageChoices();
    void _InitBoardImageChoices();
    void _InitPieceSetChoices();
    void _InitAIChoices();
    static wxArrayString _loadAvailableBoardImages();
    static wxArrayString _loadAvailablePieceSets();
    static wxIcon GetIconResource(const wxString& fileName);

    // Pictures are loaded when they are chosen. Loading them while painting would report a missing
    // one again each time that the report's own box went away.
    void _LoadBoardImage();
    void _LoadPreviewPieces();

    void _DrawCustomBoard(wxDC& dc) const;
    void _DrawPiecePreview(wxDC& dc, const wxPoint& redPoint, const wxPoint& blackPoint) const;
    static void _DrawOnePieceAt(wxDC& dc, const wxBitmap& piece, const wxPoint& point);

    void OnChoiceLanguageSelected(wxCommandEvent& event);
    void OnBoardImageListSelected(wxCommandEvent& event);
    void OnColorBackgroundColourPickerChanged(wxColourPickerEvent& event);
    void OnColorForegroundColourPickerChanged(wxColourPickerEvent& event);
    void OnPieceSetListSelected(wxCommandEvent& event);
    void OnListboxEnginesSelected(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnPaint(wxPaintEvent& event);

    bool m_tracksPage = false;

    wxChoice* m_languageChoice = nullptr;
    wxListBox* m_boardImageList = nullptr;
    wxColourPickerCtrl* m_backgroundPicker = nullptr;
    wxColourPickerCtrl* m_foregroundPicker = nullptr;
    wxListBox* m_pieceSetList = nullptr;
    wxPanel* m_preview = nullptr;
    wxListBox* m_engineList = nullptr;

    wxBitmap m_boardBitmap;
    vynBoardImageInfo m_boardInfo;
    wxBitmap m_redPiece;
    wxBitmap m_blackPiece;

    wxDECLARE_DYNAMIC_CLASS(vynOptionsUI);
    wxDECLARE_EVENT_TABLE();
};
