#include "net/dialogs/vynVersionUI.h"

#include "vynProduct.h"

#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <wx/generic/hyperlink.h>

namespace {

constexpr int BORDER = 10;

/// The version comes from a web page, and the dialog grows with it.
constexpr std::size_t MAX_VERSION_LENGTH = 40;

wxWindow* CreateLink(wxWindow* parent, const wxString& version, const wxString& url)
{
    const wxString label = wxString::Format(_("Latest version available on Repovia: %s"),
                                            version.Left(MAX_VERSION_LENGTH));
    auto* link = new wxGenericHyperlinkCtrl(parent, wxID_ANY, label, url);

    // The control's own blue is unreadable in a dark theme.
    const wxColour colour = wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT);
    link->SetNormalColour(colour);
    link->SetVisitedColour(colour);

    // Made without an address, the control takes its label for one.
    link->SetURL(url);
    link->Enable(!url.empty());
    return link;
}

} // namespace

vynVersionUI::vynVersionUI(wxWindow* parent, const wxString& title, const wxString& latestVersion,
                           const wxString& downloadUrl)
    : wxDialog(parent, wxID_ANY, title)
{
    const int border = FromDIP(BORDER);

    auto* versions = new wxBoxSizer(wxVERTICAL);
    versions->Add(
        new wxStaticText(this, wxID_ANY, wxString::Format(_("Your version: %s"), vynAPP_VERSION)));
    versions->Add(border, border);
    versions->Add(CreateLink(this, latestVersion, downloadUrl));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(versions, wxSizerFlags().Expand().Border(wxALL, border));
    column->Add(CreateStdDialogButtonSizer(wxOK), wxSizerFlags().Centre().Border(wxALL, border));
    SetSizerAndFit(column);
}
