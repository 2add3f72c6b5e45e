// The languages of the interface, and what the process needs in order to speak one.
#pragma once

#include "ui/dialogs/vynLanguageInfo.h"

class wxLocale;

namespace vynLanguages {

/// The system's language first.
const vynLanguageInfoList& GetList();

/// The text that the options hold for a language.
wxString ToName(int language);

/// wxLANGUAGE_UNKNOWN for the empty text and, with a warning, for one that names no language.
int FromName(const wxString& name);

/// A modal question; wxLANGUAGE_UNKNOWN when it is cancelled.
int AskUser();

/// Lets the C library handle text beyond ASCII, in file names above all. That takes a locale,
/// which the toolkit does not set by itself and which the system may lack. False when the library
/// stays with ASCII.
bool EnableNonAsciiText();

/// Makes the program speak the language from now on, also where the system has no locale for it.
void Activate(int language, wxLocale& locale);

} // namespace vynLanguages
