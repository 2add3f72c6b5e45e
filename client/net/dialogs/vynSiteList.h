#pragma once

#include "core/game/vynTypes.h"
#include "platform/vynCredentialStore.h"

#include <array>
#include <optional>

class wxConfigBase;

/// The login data for one kind of server.
struct SiteInfo
{
    vynSiteType siteType;
    wxString typeName; ///< Names its group in the configuration and its entry in the keyring.
    wxString label;
    wxString host;
    wxString port;
    wxString user{};
    wxString password{};
};

/// The login data for both kinds of server. Passwords are saved in the keyring and the rest in the
/// configuration; a password that the keyring does not take lasts as long as this object. Main
/// thread only.
class vynSiteList
{
public:
    /// The numbers are stored in the configuration.
    enum Choice : int
    {
        CHOICE_KESTRION,
        CHOICE_CHESSCAPE,
        CHOICE_COUNT
    };

    vynSiteList();

    const SiteInfo& operator[](Choice choice) const { return m_rows[choice].site; }

    void SetServer(Choice choice, const wxString& host, const wxString& port);
    void SetAccount(Choice choice, const wxString& user, const wxString& password);

    /// Reads both rows. What is not saved keeps its value. A password that an older version left in
    /// the configuration moves to the keyring.
    void Load(wxConfigBase& config);
    void Save(wxConfigBase& config);

private:
    struct Row
    {
        SiteInfo site;
        /// Only such a password is written, so that a keyring which could not be read loses
        /// nothing.
        bool passwordUnsaved = false;
    };

    void _LoadPassword(wxConfigBase& config, Row& row);
    void _SavePassword(wxConfigBase& config, Row& row);

    std::array<Row, CHOICE_COUNT> m_rows;
    vynCredentialStore m_credentials;
};

/// The number of a TCP port, read as atoi does; nothing when that is no port.
std::optional<int> vynParsePort(const wxString& text);
