#pragma once

#include <map>
#include <mutex>

#include "engine/os/KeyStoreBackend.h"

namespace engine::os {

// Keys held in this process only: for tests, and where no secret service runs (a key then lasts only as long
// as the process, so values sealed under it cannot be opened after a restart).
class MemoryKeyStore : public KeyStoreBackend {
public:
    ~MemoryKeyStore() override;

    std::optional<std::vector<uint8_t>> Load(const std::string& alias, bool* failed = nullptr) override;
    bool Store(const std::string& alias, const std::vector<uint8_t>& key) override;
    bool Remove(const std::string& alias) override;
    const char* Name() const override { return "memory"; }

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<uint8_t>> _keys;
};

} // namespace engine::os
