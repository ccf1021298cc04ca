#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::os {

// Where KeyStore keeps its keys. Implementations never write a key to a log, nor to a file other than the
// owner-only key files of FileKeyStore.
class KeyStoreBackend {
public:
    virtual ~KeyStoreBackend() = default;
    // The key under the alias; none when there is none or the store cannot be reached, and then `failed`
    // (when given) tells the two apart, so a caller never replaces a key it merely could not read.
    virtual std::optional<std::vector<uint8_t>> Load(const std::string& alias, bool* failed = nullptr) = 0;
    virtual bool Store(const std::string& alias, const std::vector<uint8_t>& key) = 0;
    // True when no key is left under the alias.
    virtual bool Remove(const std::string& alias) = 0;
    // For diagnostics ("memory", "secret service").
    virtual const char* Name() const = 0;
};

} // namespace engine::os
