#pragma once

#include <wx/string.h>

#include <optional>

/// The program's passwords in the desktop's keyring, one for each name. Main thread only.
///
/// A call waits while the keyring asks the user to unlock it. Without a keyring it fails at once,
/// and a keyring that does not answer is given up after a moment, for the rest of the run.
class vynCredentialStore
{
public:
    /// Nothing when no password is stored or the keyring cannot be read.
    std::optional<wxString> LookUp(const wxString& name);

    /// True once the keyring has taken the password. An empty one removes the entry.
    [[nodiscard]] bool Store(const wxString& name, const wxString& password);

private:
    bool m_keyringIsSilent = false;
};
