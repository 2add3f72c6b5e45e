/*
 * Keeps passwords in the desktop's keyring through libsecret's blocking calls. LookUp and Store
 * each open the service anew and find an entry by its attributes, the application and the name.
 * Only the opening has a time limit. Once that has run out, m_keyringIsSilent makes later calls
 * fail without another wait.
 */
#include "platform/vynCredentialStore.h"

#include "vynProduct.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <memory>

namespace {

/// Long enough for the desktop to start its keyring on demand.
constexpr std::chrono::seconds ANSWER_TIME_LIMIT{2};

// Turns a C release function into a deleter type, so that each unique_ptr below gives up its
// object in the way its library demands.
template <auto release>
struct Releaser
{
    void operator()(auto* object) const { release(object); }
};

using Service = std::unique_ptr<SecretService, Releaser<g_object_unref>>;
using Cancellable = std::unique_ptr<GCancellable, Releaser<g_object_unref>>;
using Attributes = std::unique_ptr<GHashTable, Releaser<g_hash_table_unref>>;
using Value = std::unique_ptr<SecretValue, Releaser<secret_value_unref>>;
using Error = std::unique_ptr<GError, Releaser<g_error_free>>;

/// Null without a keyring. `isSilent` remembers one that ran out of time.
Service OpenKeyring(bool& isSilent)
{
    if (isSilent)
        return nullptr;

    const Cancellable cancellable(g_cancellable_new());
    // The blocking call runs on a thread of its own, so that this one can stop waiting and cancel
    // it.
    auto opening = std::async(std::launch::async, [&cancellable] {
        return Service(secret_service_open_sync(SECRET_TYPE_SERVICE, /*service_bus_name=*/nullptr,
                                                SECRET_SERVICE_OPEN_SESSION, cancellable.get(),
                                                /*error=*/nullptr));
    });
    if (opening.wait_for(ANSWER_TIME_LIMIT) == std::future_status::timeout) {
        isSilent = true;
        g_cancellable_cancel(cancellable.get());
    }
    // Waits for the thread even after a timeout, which keeps the cancellable alive while the
    // thread uses it. A service that opened just as the time ran out is still returned for this
    // call.
    return opening.get();
}

Attributes AttributesOf(const wxString& name)
{
    // The table frees its keys and values with g_free, so both must be inserted as g_strdup
    // copies.
    Attributes attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attributes.get(), g_strdup("application"), g_strdup(vynAPP_NAME));
    g_hash_table_insert(attributes.get(), g_strdup("site"), g_strdup(name.utf8_str()));
    return attributes;
}

bool Remove(SecretService* keyring, const wxString& name)
{
    // The result only tells whether there was an entry.
    GError* error = nullptr;
    secret_service_clear_sync(keyring, /*schema=*/nullptr, AttributesOf(name).get(),
                              /*cancellable=*/nullptr, &error);
    // Takes ownership of the error, if any, and frees it. Removing an entry that does not exist
    // thus counts as success.
    return Error(error) == nullptr;
}

} // namespace

std::optional<wxString> vynCredentialStore::LookUp(const wxString& name)
{
    const Service keyring = OpenKeyring(m_keyringIsSilent);
    if (!keyring)
        return std::nullopt;

    const Value value(secret_service_lookup_sync(keyring.get(), /*schema=*/nullptr,
                                                 AttributesOf(name).get(), /*cancellable=*/nullptr,
                                                 /*error=*/nullptr));
    if (!value)
        return std::nullopt;

    gsize size = 0;
    const gchar* bytes = secret_value_get(value.get(), &size);
    // The bytes belong to the value, so the string is made before that is released.
    return wxString::FromUTF8(bytes, size);
}

bool vynCredentialStore::Store(const wxString& name, const wxString& password)
{
    const Service keyring = OpenKeyring(m_keyringIsSilent);
    if (!keyring)
        return false;
    if (password.empty())
        return Remove(keyring.get(), name);

    const wxString label = wxString::Format("%s (%s)", vynAPP_NAME, name);
    const Value value(secret_value_new(password.utf8_str(), -1, "text/plain"));
    // An entry with the same attributes is replaced. The label is only for display and plays no
    // part in finding it.
    return secret_service_store_sync(keyring.get(), /*schema=*/nullptr, AttributesOf(name).get(),
                                     SECRET_COLLECTION_DEFAULT, label.utf8_str(), value.get(),
                                     /*cancellable=*/nullptr, /*error=*/nullptr) != FALSE;
}
