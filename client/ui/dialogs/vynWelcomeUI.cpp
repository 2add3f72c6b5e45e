/*
 * Builds a two-column dialog, with an HTML page and a check box on the left and a column of
 * buttons on the right, and turns the button pressed into the result of ShowModal. Create does the
 * building: it makes the controls first and then fits the window to them. The handlers for play,
 * login and options just end the modal loop with their command id, so acting on the choice is left
 * to the caller. Web links open in the browser and leave the dialog up.
 */
#include "ui/dialogs/vynWelcomeUI.h"

#include "vynProduct.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

enum : int
{
    ID_BUTTON_PLAY = 10001,
    ID_BUTTON_LOGIN = 10002,
    ID_HTML_WINDOW = 10003,
    ID_BUTTON_OPTIONS = 10004,
    ID_CHECK_SHOW_NEXT = 10007
};

constexpr int BORDER = 5;
constexpr int PAGE_WIDTH = 400;
constexpr int PAGE_MIN_HEIGHT = 200;

// Gives the "#RRGGBB" form that HTML attributes take; white becomes "#FFFFFF".
wxString HtmlColour(wxSystemColour colour)
{
    return wxSystemSettings::GetColour(colour).GetAsString(wxC2S_HTML_SYNTAX);
}

// The body text is formatted first and then passed as an argument to the outer format, so a
// percent sign in it is not read as a format specifier. A translation has to keep the four %s in a
// matching order, the last two both being the mailbox. The colours are those in force when the
// page is built.
wxString WelcomePage()
{
    // TRANSLATORS: the addresses of the project's page, of the developers and of their mailbox.
    const wxString text = wxString::Format(
        _("<p><b>Vynmarch</b> - <i>An open source Xiangqi program</i></p>"
          "<p>To get started, please select one of the actions on the right.</p>"
          "<p>Visit <a href=\"%s\">Vynmarch on Repovia</a> for the latest news and support.</p>"
          "<p>Made by <a href=\"%s\">the Vynmarch developers</a> and translators. "
          "It comes with no warranty.<br>"
          "Contact: <a href=\"mailto:%s\">%s</a></p>"),
        vynPROJECT_URL, vynHOME_URL, vynCONTACT_EMAIL, vynCONTACT_EMAIL);

    // The window's own dark blue for links cannot be read on a dark theme.
    return wxString::Format(R"(<html><body bgcolor="%s" text="%s" link="%s">%s</body></html>)",
                            HtmlColour(wxSYS_COLOUR_WINDOW), HtmlColour(wxSYS_COLOUR_WINDOWTEXT),
                            HtmlColour(wxSYS_COLOUR_HOTLIGHT), text);
}

/// Large fonts and long translations need more room than the usual height.
int HeightToShowAll(wxHtmlWindow& page)
{
    // The text is laid out as if the scroll bar were there, so it still fits at the narrower
    // width. With a bar of 17 pixels the layout width is 400 - 17 = 383.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &page);
    wxHtmlContainerCell* content = page.GetInternalRepresentation();
    content->Layout(PAGE_WIDTH - scrollBar);
    // Two character heights are spare room. With characters 16 high, content of 150 gives 182 and
    // so the minimum of 200, while content of 240 gives 272.
    return std::max(PAGE_MIN_HEIGHT, content->GetHeight() + 2 * page.GetCharHeight());
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynWelcomeUI, wxDialog);

wxBEGIN_EVENT_TABLE(vynWelcomeUI, wxDialog)
    EVT_BUTTON(ID_BUTTON_PLAY, vynWelcomeUI::OnBtnPlayClick)
    EVT_BUTTON(ID_BUTTON_LOGIN, vynWelcomeUI::OnBtnLoginClick)
    EVT_BUTTON(ID_BUTTON_OPTIONS, vynWelcomeUI::OnBtnOptionsClick)
    EVT_HTML_LINK_CLICKED(ID_HTML_WINDOW, vynWelcomeUI::OnHtmlLinkClicked)
wxEND_EVENT_TABLE()

vynWelcomeUI::vynWelcomeUI(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, caption, position, size, style);
}

bool vynWelcomeUI::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& position, const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling on to the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style);
    CreateControls();
    // Fits the window to its sizer and makes that its minimum size, so it has to follow
    // CreateControls and precede Centre, which needs the final size.
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

bool vynWelcomeUI::ShowNextStartup() const
{
    // Needs a dialog that went through Create, as the pointer is null before. It can be asked
    // after ShowModal has returned, for as long as the dialog object exists.
    return m_showNextStartup->IsChecked();
}

void vynWelcomeUI::CreateControls()
{
    const wxSizerFlags column = wxSizerFlags().CentreVertical().Border(wxALL, BORDER);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(_CreateTextColumn(), column);
    columns->Add(_CreateButtonColumn(), column);
    SetSizer(columns);
}

wxSizer* vynWelcomeUI::_CreateTextColumn()
{
    auto* page = new wxHtmlWindow(this, ID_HTML_WINDOW, wxDefaultPosition,
                                  wxSize(PAGE_WIDTH, PAGE_MIN_HEIGHT),
                                  wxHW_SCROLLBAR_AUTO | wxBORDER_RAISED);
    page->SetStandardFonts(GetFont().GetPointSize());
    page->SetPage(WelcomePage());
    // Measuring reads the parsed page, so the fonts and the text must be set before this.
    page->SetMinSize(wxSize(PAGE_WIDTH, HeightToShowAll(*page)));

    m_showNextStartup = new wxCheckBox(this, ID_CHECK_SHOW_NEXT, _("Show this dialog next time"));
    // Starts ticked every time; a stored preference is not consulted here.
    m_showNextStartup->SetValue(true);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(page, wxSizerFlags().CentreHorizontal().Border(wxALL, BORDER));
    column->Add(m_showNextStartup, wxSizerFlags().Border(wxALL, BORDER));
    return column;
}

wxSizer* vynWelcomeUI::_CreateButtonColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto addButton = [&](wxWindowID id, const wxString& label) {
        auto* button = new wxButton(this, id, label);
        column->Add(button, wxSizerFlags().Expand().Border(wxALL, BORDER));
        return button;
    };

    addButton(ID_BUTTON_PLAY, _("&Play With Computer"));
    addButton(ID_BUTTON_LOGIN, _("&Login Remote Server"));
    // An empty spacer that sets the two ways to start playing apart from the rest.
    column->Add(BORDER, BORDER, wxSizerFlags().CentreHorizontal().Border(wxALL, BORDER));
    addButton(ID_BUTTON_OPTIONS, _("Change &Options..."));
    // With wxID_CANCEL, wxDialog itself ends the modal loop, so the event table needs no entry for
    // this button.
    wxButton* close = addButton(wxID_CANCEL, _("&Close Dialog"));
    close->SetDefault();
    close->SetFocus();
    return column;
}

void vynWelcomeUI::OnBtnPlayClick(wxCommandEvent& /*event*/)
{
    EndModal(COMMAND_ID_PLAY);
}

void vynWelcomeUI::OnBtnLoginClick(wxCommandEvent& /*event*/)
{
    EndModal(COMMAND_ID_LOGIN);
}

void vynWelcomeUI::OnBtnOptionsClick(wxCommandEvent& /*event*/)
{
    EndModal(COMMAND_ID_OPTIONS);
}

void vynWelcomeUI::OnHtmlLinkClicked(wxHtmlLinkEvent& event)
{
    const wxString target = event.GetLinkInfo().GetHref();
    // A link event that is not skipped counts as handled. A mailto link therefore does nothing
    // here, whereas a skipped one makes the HTML window load the target as a page of its own.
    if (target.StartsWith("http://") || target.StartsWith("https://"))
        wxLaunchDefaultBrowser(target);
    else if (!target.StartsWith("mailto:"))
        event.Skip();
}
