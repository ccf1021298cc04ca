#pragma once

#include <mutex>
#include <string>

#include "engine/os/KeyStoreBackend.h"

namespace engine::os {

// Keys in files readable and writable by their owner only, one per alias in a folder of the writable data
// folder that only the owner may enter: the fallback where no secret service runs, as desktop programs keep
// their secrets when no keyring does. Weaker than a keyring (anyone who can read the user's files can read
// the keys), but a saved login survives a restart. A key file that others could read is tightened when it is
// next read.
class FileKeyStore : public KeyStoreBackend {
public:
    // The folder holding the key files; empty means "keys" in the data folder at the time of each call.
    explicit FileKeyStore(std::string folder = {});

    std::optional<std::vector<uint8_t>> Load(const std::string& alias, bool* failed = nullptr) override;
    bool Store(const std::string& alias, const std::vector<uint8_t>& key) override;
    bool Remove(const std::string& alias) override;
    const char* Name() const override { return "key file"; }

    std::string Folder() const;
    // The file of an alias (its name encoded so that any alias is one plain file name).
    std::string PathOf(const std::string& alias) const;

    static constexpr const char* FolderName = "keys";
    // A key file is ALIAS.key; it is written as ALIAS.key.tmp-PID-COUNT and renamed. A write cut short leaves
    // that copy of the key, which File::RemoveLeftoverTemporaries deletes at the next start.
    static constexpr const char* FileExtension = ".key";

private:
    bool EnsureFolder() const;

    std::string _folder;
    std::mutex _mutex;
};

} // namespace engine::os
