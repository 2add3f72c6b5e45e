/*
 * Keeps one row of login data for each server, starting from built-in hosts and ports, and moves
 * it to and from the configuration, while passwords go through the credential store. A flag in
 * each row marks a password that the store has yet to accept: Load then leaves it alone, and Save
 * tries to store it.
 */
#include "net/dialogs/vynSiteList.h"

#include "core/game/vynUtil.h"
#include "vynProduct.h"

#include <wx/confbase.h>

#include <cstdint>

namespace {

constexpr char KEY_HOST[] = "serverAddress";
constexpr char KEY_PORT[] = "serverPort";
constexpr char KEY_USER[] = "username";
constexpr char KEY_OLD_PASSWORD[] = "password";

// The port of the second row, for example, is at "/Sites/Chesscape/serverPort".
wxString PathOf(const SiteInfo& site, const char* key)
{
    return "/Sites/" + site.typeName + "/" + key;
}

/// By default the toolkit would take a "$" in a name or password for an environment variable.
bool ReadVerbatim(wxConfigBase& config, const wxString& path, wxString& value)
{
    const bool wasExpanding = config.IsExpandingEnvVars();
    config.SetExpandEnvVars(false);
    const bool found = config.Read(path, &value);
    // The configuration object belongs to the caller, so its setting is put back.
    config.SetExpandEnvVars(wasExpanding);
    return found;
}

} // namespace

// The rows must stand in the order of Choice, which indexes them.
vynSiteList::vynSiteList()
    : m_rows{{{{vynSITE_TYPE_REMOTE, vynAPP_NAME, "Kestrion", vynKESTRION_HOST, "80"}},
              {{vynSITE_TYPE_CHESSCAPE, "Chesscape", "Chesscape", vynCHESSCAPE_HOST, "3534"}}}}
{}

void vynSiteList::SetServer(Choice choice, const wxString& host, const wxString& port)
{
    m_rows[choice].site.host = host;
    m_rows[choice].site.port = port;
}

void vynSiteList::SetAccount(Choice choice, const wxString& user, const wxString& password)
{
    Row& row = m_rows[choice];
    row.site.user = user;
    row.site.password = password;
    row.passwordUnsaved = true;
}

void vynSiteList::Load(wxConfigBase& config)
{
    for (Row& row : m_rows) {
        SiteInfo& site = row.site;
        ReadVerbatim(config, PathOf(site, KEY_HOST), site.host);
        ReadVerbatim(config, PathOf(site, KEY_PORT), site.port);
        ReadVerbatim(config, PathOf(site, KEY_USER), site.user);
        // A password still waiting for the store is newer than the saved one and must not be
        // overwritten.
        if (!row.passwordUnsaved)
            _LoadPassword(config, row);
    }
}

void vynSiteList::Save(wxConfigBase& config)
{
    for (Row& row : m_rows) {
        const SiteInfo& site = row.site;
        config.Write(PathOf(site, KEY_HOST), site.host);
        config.Write(PathOf(site, KEY_PORT), site.port);
        config.Write(PathOf(site, KEY_USER), site.user);
        if (row.passwordUnsaved)
            _SavePassword(config, row);
    }
}

void vynSiteList::_LoadPassword(wxConfigBase& config, Row& row)
{
    SiteInfo& site = row.site;
    // An entry in the configuration wins over the store and is moved there at once. With neither,
    // the current password stays.
    if (ReadVerbatim(config, PathOf(site, KEY_OLD_PASSWORD), site.password))
        _SavePassword(config, row);
    else
        site.password = m_credentials.LookUp(site.typeName).value_or(site.password);
}

void vynSiteList::_SavePassword(wxConfigBase& config, Row& row)
{
    row.passwordUnsaved = !m_credentials.Store(row.site.typeName, row.site.password);
    // The old entry goes only after the store has taken the password, so a refusal does not lose
    // it.
    if (!row.passwordUnsaved)
        config.DeleteEntry(PathOf(row.site, KEY_OLD_PASSWORD), /*bDeleteGroupIfEmpty=*/false);
}

std::optional<int> vynParsePort(const wxString& text)
{
    const int port = vynUtil::StringToInt(text);
    // 3534 is returned as it is; 0, negative numbers and anything above 65535 give nothing.
    return port > 0 && port <= UINT16_MAX ? std::optional(port) : std::nullopt;
}
