#pragma once

#include <string>

#include "engine/os/KeyStoreBackend.h"

namespace engine::os {

// Keys in the desktop's secret service (libsecret), in its default collection, as base64 text under the
// attributes "application" and "alias". Calls block on the session bus; every failure reads as "no key".
class SecretServiceKeyStore : public KeyStoreBackend {
public:
    explicit SecretServiceKeyStore(std::string application);

    // True when a session bus is configured and a secret service answers on it.
    static bool IsAvailable();

    std::optional<std::vector<uint8_t>> Load(const std::string& alias, bool* failed = nullptr) override;
    bool Store(const std::string& alias, const std::vector<uint8_t>& key) override;
    bool Remove(const std::string& alias) override;
    const char* Name() const override { return "secret service"; }

private:
    std::string _application;
};

} // namespace engine::os
