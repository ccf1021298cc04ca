/*
 * Seals login credentials for storage and opens them again with one key from the platform's key
 * store. Protect creates the key when there is none, while Reveal only looks it up. The field name
 * is part of the seal, so both calls must pass the same one for a value. A failure is logged by
 * field name and gives empty text.
 */
#include "game/net/CredentialProtector.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/os/Crypto.h"
#include "engine/os/KeyStore.h"

namespace game::net {

Text CredentialProtector::Protect(const Text& plain, std::string_view field) {
    if (!plain || plain->empty()) {
        return plain;
    }
    auto key = engine::os::KeyStore::GetOrCreateKey(KeyAlias);
    if (!key) {
        engine::Log::Error("[PlayerManager] The secure key store gave no key; the " + std::string(field) +
                           " is not saved");
        return std::string();
    }
    auto sealed = engine::os::Crypto::Seal(*plain, *key, field);
    // Wiped before the result is checked, so the failure path leaves no copy of the key behind
    // either.
    engine::os::Crypto::Wipe(*key);
    if (!sealed) {
        engine::Log::Error("[PlayerManager] The " + std::string(field) +
                           " could not be protected; it is not saved");
        return std::string();
    }
    return sealed;
}

Text CredentialProtector::Reveal(const Text& stored, std::string_view field) {
    if (!stored || !engine::os::Crypto::IsSealed(*stored)) {
        return stored;
    }
    auto key = engine::os::KeyStore::GetKey(KeyAlias);
    // Stays none both when there is no key and when opening fails, so the two cases share one
    // warning and one result.
    std::optional<std::string> plain;
    if (key) {
        plain = engine::os::Crypto::Open(*stored, *key, field);
        engine::os::Crypto::Wipe(*key);
    }
    if (!plain) {
        engine::Log::Warning("[PlayerManager] The saved " + std::string(field) +
                             " could not be decrypted; it reads as empty");
        return std::string();
    }
    return plain;
}

} // namespace game::net
