// The buttons of a board view's rows.
#pragma once

#include <wx/button.h>

/// Just wide enough for its label.
wxButton* vynCreateTextButton(wxWindow* parent, wxWindowID id, const wxString& label);

/// With a picture from the images folder.
wxButton* vynCreateImageButton(wxWindow* parent, wxWindowID id, const wxString& imageName,
                               const wxString& toolTip);
