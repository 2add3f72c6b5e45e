#include "ui/board/vynBoardButtons.h"

#include "ui/vynImages.h"

#include <wx/bmpbuttn.h>

#include <algorithm>

namespace {

constexpr int LABEL_PADDING = 6;

} // namespace

wxButton* vynCreateTextButton(wxWindow* parent, wxWindowID id, const wxString& label)
{
    // Under GTK an exact fit has no margin at all: the label touches the edges of a tiny button.
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    const int height = wxButton::GetDefaultSize(parent).y;
    const int width = button->GetBestSize().x + 2 * LABEL_PADDING;
    button->SetInitialSize({std::max(width, height), height});
    return button;
}

wxButton* vynCreateImageButton(wxWindow* parent, wxWindowID id, const wxString& imageName,
                               const wxString& toolTip)
{
    auto* button = new wxBitmapButton(parent, id, vynUtil::LoadImage(imageName));
    button->SetToolTip(toolTip);
    return button;
}
