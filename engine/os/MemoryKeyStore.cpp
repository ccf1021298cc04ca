/*
 * Keeps keys in a map guarded by one mutex and wipes each key's bytes before they are replaced,
 * erased or destroyed.
 */
#include "engine/os/MemoryKeyStore.h"

#include "engine/os/Crypto.h"

namespace engine::os {

MemoryKeyStore::~MemoryKeyStore() {
    for (auto& [alias, key] : _keys) {
        Crypto::Wipe(key);
    }
}

std::optional<std::vector<uint8_t>> MemoryKeyStore::Load(const std::string& alias, bool* failed) {
    if (failed) {
        *failed = false;
    }
    std::lock_guard lock(_mutex);
    auto found = _keys.find(alias);
    if (found == _keys.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryKeyStore::Store(const std::string& alias, const std::vector<uint8_t>& key) {
    std::lock_guard lock(_mutex);
    auto& slot = _keys[alias];
    // Assigning a longer key may free the old buffer, so its bytes are wiped first.
    Crypto::Wipe(slot);
    slot = key;
    return true;
}

bool MemoryKeyStore::Remove(const std::string& alias) {
    std::lock_guard lock(_mutex);
    auto found = _keys.find(alias);
    if (found != _keys.end()) {
        Crypto::Wipe(found->second);
        _keys.erase(found);
    }
    // An unknown alias also counts as removed: no key is left under it.
    return true;
}

} // namespace engine::os
