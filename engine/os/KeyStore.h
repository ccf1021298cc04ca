#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/os/Crypto.h"
#include "engine/os/KeyStoreBackend.h"

namespace engine::os {

// The platform's secure key store: symmetric keys by alias, never written to a log. The backend is the
// desktop's secret service when one answers, otherwise key files readable by their owner only in the data
// folder (with a warning), so that what is sealed under a key survives a restart. Tests install a
// MemoryKeyStore. Thread-safe.
class KeyStore {
public:
    // The key under the alias, or a new random key of `size` bytes stored there first. A stored key of
    // another size is replaced. None when the backend cannot store a new key.
    static std::optional<std::vector<uint8_t>> GetOrCreateKey(const std::string& alias,
                                                              std::size_t size = Crypto::KeySize);
    // The key under the alias; none when there is none.
    static std::optional<std::vector<uint8_t>> GetKey(const std::string& alias);
    static bool DeleteKey(const std::string& alias);

    // Installs a backend; none goes back to choosing the default on next use.
    static void SetBackend(std::shared_ptr<KeyStoreBackend> backend);
    static std::shared_ptr<KeyStoreBackend> Backend();
};

} // namespace engine::os
