// The least that a program of this toolkit can do: the yardstick of the start-up benchmark.

#include <wx/app.h>
#include <wx/frame.h>

class EmptyFrameApp : public wxApp
{
public:
    bool OnInit() override { return (new wxFrame(nullptr, wxID_ANY, "Empty"))->Show(); }
};

wxIMPLEMENT_APP(EmptyFrameApp);
