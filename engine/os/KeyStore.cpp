/*
 * Hands out symmetric keys through one process-wide backend, chosen on first use and kept until
 * another is installed. Each key operation fetches the backend under the lock and then works on it
 * outside the lock. A new key is returned only after the backend has stored it.
 */
#include "engine/os/KeyStore.h"

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/os/FileKeyStore.h"
#include "engine/os/SecretServiceKeyStore.h"

namespace engine::os {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Touched only with Mutex() held; null means that the next Backend() call must choose one.
std::shared_ptr<KeyStoreBackend>& Current() {
    static std::shared_ptr<KeyStoreBackend> backend;
    return backend;
}

std::shared_ptr<KeyStoreBackend> ChooseDefault() {
    if (SecretServiceKeyStore::IsAvailable()) {
        std::string application = engine::Application::Identifier();
        return std::make_shared<SecretServiceKeyStore>(application.empty() ? "menagerie" : application);
    }
    // Keys that last only as long as the process would lose the saved login at every restart.
    auto files = std::make_shared<FileKeyStore>();
    engine::Log::Warning("[KeyStore] No secret service is running; keys are kept in files readable only by "
                         "this user, in " +
                         files->Folder());
    return files;
}

} // namespace

std::shared_ptr<KeyStoreBackend> KeyStore::Backend() {
    std::lock_guard lock(Mutex());
    if (!Current()) {
        Current() = ChooseDefault();
    }
    // The caller shares ownership, so replacing the backend cannot destroy it during a call.
    return Current();
}

void KeyStore::SetBackend(std::shared_ptr<KeyStoreBackend> backend) {
    std::lock_guard lock(Mutex());
    Current() = std::move(backend);
}

std::optional<std::vector<uint8_t>> KeyStore::GetKey(const std::string& alias) {
    // Without the flag, a missing key and an unreachable store look the same to the caller.
    return Backend()->Load(alias, nullptr);
}

std::optional<std::vector<uint8_t>> KeyStore::GetOrCreateKey(const std::string& alias, std::size_t size) {
    // Load and store both go to this backend, even if SetBackend runs in between.
    auto backend = Backend();
    bool failed = false;
    auto stored = backend->Load(alias, &failed);
    if (failed) {
        return std::nullopt; // the store did not answer: a new key would overwrite one we cannot see
    }
    if (auto key = std::move(stored)) {
        if (key->size() == size) {
            return key;
        }
        Crypto::Wipe(*key);
        engine::Log::Warning("[KeyStore] The stored key \"" + alias +
                             "\" has the wrong size; making a new one");
    }
    std::vector<uint8_t> key = Crypto::RandomBytes(size);
    // A key that was not stored could not be found again, and data sealed under it would be lost.
    if (!backend->Store(alias, key)) {
        Crypto::Wipe(key);
        return std::nullopt;
    }
    return key;
}

bool KeyStore::DeleteKey(const std::string& alias) {
    return Backend()->Remove(alias);
}

} // namespace engine::os
