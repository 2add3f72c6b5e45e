#include "ui/app/vynGameFiles.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

namespace vynGameFiles {
namespace {

constexpr char EXTENSION[] = "xml";
constexpr char FILTER[] = "XML files (*.xml)|*.xml|All files (*)|*";
constexpr int XML_FILTER_INDEX = 0;

/// Left to the desktop, unless that would start among the program's own files, as it does when the
/// program runs in the plug-ins' folder for the sake of an opening book.
wxString StartFolder()
{
    const wxStandardPaths& paths = wxStandardPaths::Get();
    return wxGetCwd().StartsWith(paths.GetDataDir()) ? paths.GetDocumentsDir() : wxString();
}

bool ConfirmOverwriting(const wxString& path, const wxString& caption)
{
    return wxMessageBox(wxString::Format(_("The file [%s] already exists. Replace it?"), path),
                        caption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) == wxYES;
}

} // namespace

wxString AskPathToOpen()
{
    return wxFileSelector(_("Please choose a file to open"), StartFolder(), {}, EXTENSION, FILTER,
                          wxFD_OPEN);
}

wxString AskPathToSave()
{
    wxFileDialog dialog(nullptr, _("Please choose a file to save"), StartFolder(), {}, FILTER,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return {};

    wxFileName file(dialog.GetPath());
    if (file.HasExt() || dialog.GetFilterIndex() != XML_FILTER_INDEX)
        return dialog.GetPath();

    // GTK adds no extension, and so has not asked about the file that bears one.
    file.SetExt(EXTENSION);
    const wxString path = file.GetFullPath();
    return !file.Exists() || ConfirmOverwriting(path, dialog.GetMessage()) ? path : wxString();
}

} // namespace vynGameFiles
