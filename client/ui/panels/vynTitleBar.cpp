/*
 * Builds a grey strip whose title takes all spare width and so pushes the buttons to the right
 * end. The constructor installs the sizer that AddButton appends to.
 */
#include "ui/panels/vynTitleBar.h"

#include "ui/vynImages.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr unsigned char BACKGROUND_GREY = 87;
constexpr int TITLE_INDENT = 6;
constexpr int PADDING = 4;

} // namespace

vynTitleBar::vynTitleBar(wxWindow* parent, const wxString& title) : wxPanel(parent)
{
    SetOwnBackgroundColour(wxColour(BACKGROUND_GREY, BACKGROUND_GREY, BACKGROUND_GREY));

    // Unescaped, an ampersand in the title would be taken as a mnemonic mark and not shown.
    auto* label = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(title));
    label->SetForegroundColour(*wxWHITE);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(TITLE_INDENT));
    row->Add(label, wxSizerFlags(1).CentreVertical().Border(wxTOP | wxBOTTOM, FromDIP(PADDING)));
    SetSizer(row);
}

void vynTitleBar::AddButton(wxWindowID id, const wxString& imageName, const wxString& toolTip)
{
    // The bar is the button's parent and deletes it, so no pointer is kept.
    auto* button = new wxBitmapButton(this, id, vynUtil::LoadImage(imageName), wxDefaultPosition,
                                      wxDefaultSize, wxBORDER_NONE);
    button->SetToolTip(toolTip);
    GetSizer()->Add(button, wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(PADDING)));
}
