/*
 * Builds a panel with a title bar, a box holding a level slider and an author line, and a check
 * box below. The constructor creates the controls once and keeps pointers to those that later
 * calls read or change. Slider events pass through OnAISliderUpdate, which lets them go on to the
 * parent only when the level differs from m_level. SetAIInfo changes the author text and then
 * calls Layout, which picks a one-line or two-line author row.
 */
#include "ui/board/vynAISettings.h"

#include "ui/panels/vynTitleBar.h"

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr int MIN_LEVEL = 1;
constexpr int MAX_LEVEL = 10;

constexpr int BORDER = 5;
constexpr int GAP = 10;
constexpr int MIN_AUTHOR_WIDTH = 100;

} // namespace

wxBEGIN_EVENT_TABLE(vynAISettings, wxPanel)
    EVT_SCROLL(vynAISettings::OnAISliderUpdate)
wxEND_EVENT_TABLE()

vynAISettings::vynAISettings(wxWindow* parent, wxWindowID id, const wxString& title, int level)
    : wxPanel(parent, id),
      m_title(title),
      m_level(level)
{
    _CreateUI();
}

void vynAISettings::SetAIInfo(const wxString& info)
{
    m_author->SetLabelText(info);
    m_author->SetToolTip(info);
    // The new text may fit where the old one did not, or the reverse, so the row's direction is
    // chosen again.
    Layout();
}

bool vynAISettings::Layout()
{
    // The first pass finds the room beside "Author:"; a text that needs more goes below it.
    m_authorRow->SetOrientation(wxHORIZONTAL);
    wxPanel::Layout();
    // With 120 pixels left for a text that needs 180, the row turns vertical; with 200 left it
    // stays horizontal.
    if (m_author->GetSize().x < m_author->GetBestSize().x) {
        m_authorRow->SetOrientation(wxVERTICAL);
        wxPanel::Layout();
    }
    return true;
}

bool vynAISettings::IsPlayWithSelf() const
{
    return m_playWithSelf->GetValue();
}

void vynAISettings::OnAISliderUpdate(wxScrollEvent& event)
{
    // Without Skip the event ends here. A drag from 4 to 5 reports 5 several times, and only the
    // first report goes on.
    if (event.GetPosition() == m_level)
        return;
    m_level = event.GetPosition();
    event.Skip();
}

void vynAISettings::_CreateUI()
{
    // The theme's controls are not readable on just any colour that the parent may have.
    SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new vynTitleBar(this, m_title), wxSizerFlags().Expand());
    column->Add(_CreateEngineGroup(), wxSizerFlags().Expand().Border(wxALL, BORDER));

    m_playWithSelf = new wxCheckBox(this, wxID_ANY, _("Play with yourself"));
    column->Add(m_playWithSelf, wxSizerFlags().Border(wxALL, BORDER));
    column->AddStretchSpacer();
    // SetSizer turns on automatic layout, and Layout uses m_authorRow and m_author unchecked, so
    // both must exist by now.
    SetSizer(column);
}

wxSizer* vynAISettings::_CreateEngineGroup()
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();

    group->Add(new wxStaticText(box, wxID_ANY, _("Difficulty level:")),
               wxSizerFlags().Border(wxLEFT | wxTOP, BORDER));
    group->Add(new wxSlider(box, wxID_ANY, m_level, MIN_LEVEL, MAX_LEVEL, wxDefaultPosition,
                            wxDefaultSize, wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS),
               wxSizerFlags().Expand().Border(wxALL, BORDER));
    group->Add(GAP, GAP);

    m_authorRow = new wxBoxSizer(wxHORIZONTAL);
    m_authorRow->Add(new wxStaticText(box, wxID_ANY, _("Author:")));
    m_authorRow->Add(BORDER, BORDER);
    m_author =
        new wxStaticText(box, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    // This replaces the text's own width as the minimum, so a long name does not widen the panel.
    m_author->SetMinSize({MIN_AUTHOR_WIDTH, wxDefaultCoord});
    m_authorRow->Add(m_author, wxSizerFlags(1).Expand());
    group->Add(m_authorRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, BORDER));
    return group;
}
