#include "ui/app/vynLanguages.h"

#include "core/game/vynUtil.h"

#include <wx/choicdlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <clocale>
#include <string_view>

namespace vynLanguages {
namespace {

constexpr char CATALOG[] = "vynmarch";
constexpr char SYSTEM_LANGUAGE_NAME[] = "default";

/// Comes with the C library, so it need not have been generated.
constexpr char NEUTRAL_LOCALE[] = "C.UTF-8";

// Of the question for a language, in dialog units.
constexpr int EXTRA_WIDTH = 40;
constexpr int EXTRA_HEIGHT = 16;

// Never translated: whoever has chosen the wrong language must still find the right one.
const vynLanguageInfoList s_languages{
    {wxLANGUAGE_DEFAULT, "(Use Default Language)"},
    {wxLANGUAGE_ENGLISH, "English"},
    {wxLANGUAGE_CHINESE_SIMPLIFIED, "Chinese (Simplified)"},
    {wxLANGUAGE_FRENCH, "French"},
    {wxLANGUAGE_VIETNAMESE, "Vietnamese"},
};

bool IsUnset(int category)
{
    return std::string_view(std::setlocale(category, nullptr)) == "C";
}

/// Whether the texts of the sources will do.
bool IsEnglish(int language)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    return info == nullptr || info->CanonicalName.BeforeFirst('_') == "en";
}

/// The desktop's own dialogs, and the choice among the fonts for Chinese characters, follow these
/// variables where there is no locale to follow.
void TellDesktopLibraries(int language)
{
    for (const char* variable : {"LANGUAGE", "FC_LANG"})
        wxSetEnv(variable, ToName(language));
    if (IsUnset(LC_MESSAGES))
        std::setlocale(LC_MESSAGES, NEUTRAL_LOCALE);
}

bool InitLocale(int language, wxLocale& locale)
{
    const wxLogNull missingLocaleIsMadeUpFor;
    const bool hasLocale = locale.Init(language, wxLOCALE_DONT_LOAD_DEFAULT);
    if (language != wxLANGUAGE_DEFAULT)
        TellDesktopLibraries(language);
    return EnableNonAsciiText() || hasLocale;
}

} // namespace

const vynLanguageInfoList& GetList()
{
    return s_languages;
}

wxString ToName(int language)
{
    if (language == wxLANGUAGE_DEFAULT)
        return SYSTEM_LANGUAGE_NAME;
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    return info != nullptr ? info->CanonicalName : _("Unknown");
}

int FromName(const wxString& name)
{
    if (name.empty())
        return wxLANGUAGE_UNKNOWN;

    // Ours first: the toolkit has several codes for some names.
    for (const vynLanguageInfo& language : s_languages) {
        if (name == ToName(language.code))
            return language.code;
    }
    if (const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name))
        return info->Language;

    wxLogWarning(_("Unknown language setting [%s]."), name);
    return wxLANGUAGE_UNKNOWN;
}

int AskUser()
{
    wxArrayString descriptions;
    for (const vynLanguageInfo& language : s_languages)
        descriptions.Add(language.description);

    wxSingleChoiceDialog dialog(nullptr, _("Select your language"), _("Language selection"),
                                descriptions);
    // At the dialog's own size, GTK cuts off the title and the last row.
    dialog.SetClientSize(dialog.GetClientSize() +
                         dialog.ConvertDialogToPixels(wxSize(EXTRA_WIDTH, EXTRA_HEIGHT)));
    dialog.Centre();
    return dialog.ShowModal() == wxID_OK ? s_languages[dialog.GetSelection()].code
                                         : wxLANGUAGE_UNKNOWN;
}

bool EnableNonAsciiText()
{
    for (const char* name : {"", NEUTRAL_LOCALE}) {
        if (IsUnset(LC_CTYPE))
            std::setlocale(LC_CTYPE, name);
    }
    return !IsUnset(LC_CTYPE);
}

void Activate(int language, wxLocale& locale)
{
    if (language == wxLANGUAGE_ENGLISH)
        return;

    if (!InitLocale(language, locale))
        wxLogWarning(_("This language is not supported by the system."));

    wxLocale::AddCatalogLookupPathPrefix(vynUtil::GetPath(vynRESOURCE_TYPE_LOCALE));
    if (!locale.AddCatalog(CATALOG) && !IsEnglish(language))
        wxLogWarning(_("Fail to find/load the [%s] catalog."), CATALOG);
}

} // namespace vynLanguages
