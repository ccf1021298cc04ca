/*
 * Keeps keys in the desktop's secret service through libsecret's blocking calls. Each key is found
 * by its application and alias, and travels as base64 because the service's password calls take
 * zero-terminated text while a key may hold any byte. Errors come back as GError objects, which
 * are logged and freed here and turned into plain return values. IsAvailable is a separate probe
 * that the other methods do not call themselves.
 */
#include "engine/os/SecretServiceKeyStore.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/os/Crypto.h"

namespace engine::os {
namespace {

// The attribute names must match the ones passed to the lookup, store and clear calls; the null
// name ends the list. Changing the schema name or an attribute would leave keys already stored
// unfound.
const SecretSchema* Schema() {
    static const SecretSchema schema = {"menagerie.KeyStore",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"alias", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// The error's text only: it never holds the secret.
void LogFailure(const char* what, GError* error) {
    if (error) {
        engine::Log::Warning(std::string("[KeyStore] ") + what + ": " + error->message);
        g_error_free(error);
    }
}

} // namespace

SecretServiceKeyStore::SecretServiceKeyStore(std::string application)
    : _application(std::move(application)) {}

bool SecretServiceKeyStore::IsAvailable() {
    // Checked first so that a machine without a session bus is answered without trying to connect.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        return false;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!service) {
        if (error) {
            g_error_free(error);
        }
        return false;
    }
    g_object_unref(service);
    return true;
}

std::optional<std::vector<uint8_t>> SecretServiceKeyStore::Load(const std::string& alias, bool* failed) {
    // GLib requires an error pointer to start as null, and it stays null unless the call fails.
    GError* error = nullptr;
    gchar* text = secret_password_lookup_sync(Schema(), nullptr, &error, "application", _application.c_str(),
                                              "alias", alias.c_str(), nullptr);
    // Tells a failed lookup from a missing key: both return nullopt, but only the first sets
    // failed. It must be read before LogFailure frees the error.
    if (failed) {
        *failed = error != nullptr;
    }
    if (!text) {
        LogFailure("lookup failed", error);
        return std::nullopt;
    }
    auto key = Crypto::FromBase64(text);
    secret_password_free(text); // wipes before freeing
    if (!key && failed) {
        *failed = false; // unreadable: a new key may replace it
    }
    return key;
}

bool SecretServiceKeyStore::Store(const std::string& alias, const std::vector<uint8_t>& key) {
    std::string text = Crypto::ToBase64(key);
    std::string label = _application + " key " + alias;
    GError* error = nullptr;
    gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 text.c_str(), nullptr, &error, "application",
                                                 _application.c_str(), "alias", alias.c_str(), nullptr);
    // The base64 copy is as secret as the key, so it is wiped whether or not the store succeeded.
    Crypto::Wipe(text);
    if (!stored) {
        LogFailure("store failed", error);
    }
    return stored;
}

bool SecretServiceKeyStore::Remove(const std::string& alias) {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "application", _application.c_str(), "alias",
                               alias.c_str(), nullptr);
    // Judged by the error, not by the call's result, which is also false when nothing matched;
    // removing an absent key therefore counts as success.
    if (error) {
        LogFailure("clear failed", error);
        return false;
    }
    return true;
}

} // namespace engine::os
