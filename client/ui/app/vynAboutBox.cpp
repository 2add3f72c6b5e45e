/*
 * Gathers the program's name, version, icon, credits and licence in a wxAboutDialogInfo and hands
 * it to the toolkit's about box. The texts are looked up at each call, so they appear in the
 * language active at that time. Nothing is kept between calls.
 */
#include "ui/app/vynAboutBox.h"

#include "ui/app/vynBuiltinImages.h"
#include "vynProduct.h"

#include <wx/aboutdlg.h>
#include <wx/translation.h>
#include <wx/utils.h>

void vynShowAboutBox(wxWindow* parent)
{
    wxAboutDialogInfo info;
    info.SetName(vynAPP_NAME);
    info.SetVersion(vynAPP_VERSION);
    info.SetIcon(vynGetProgramIcon());
    // The first placeholder takes the toolkit's version and the second the operating system, so a
    // translation has to keep both in this order.
    info.SetDescription(
        wxString::Format(_("An open source Xiangqi (Chinese Chess) desktop application.          \n"
                           "Powered by %s, under %s      "),
                         wxVERSION_STRING, wxGetOsDescription()));
    info.SetCopyright(_("Made by the Vynmarch developers and translators."));
    info.SetWebSite(vynPROJECT_URL, _("Vynmarch on Repovia"));

    info.AddDeveloper(_("The Vynmarch program developers"));
    info.AddDeveloper(_("The Vynmarch engine developers"));
    info.AddDeveloper(_("The Vynmarch network developers"));
    info.AddTranslator(_("Chinese (Simplified): the Vynmarch translators"));
    info.AddTranslator(_("French: the Vynmarch translators"));
    info.AddTranslator(_("Vietnamese: the Vynmarch translators"));
    info.SetLicence(_("Vynmarch is provided as it is, in the hope that you enjoy it,\n"
                      "but without warranty of any kind."));
    // The toolkit falls back on its generic dialog where the native one cannot show details such
    // as the licence or the web site.
    wxAboutBox(info, parent);
}
