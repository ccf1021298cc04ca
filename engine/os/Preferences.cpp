/*
 * Forwards each static preference call to a shared PreferenceStore that is looked up anew every
 * time. The lookup compares the store's path with the current data folder and replaces the store
 * when they differ, so no caller has to announce a folder change. The lock here covers only that
 * lookup; reads and writes then rely on the store's own lock.
 */
#include "engine/os/Preferences.h"

#include <memory>
#include <mutex>

#include "engine/os/Paths.h"
#include "engine/os/PreferenceStore.h"

namespace engine::os {
namespace {

struct Shared {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store;
};

// Allocated once and never deleted, so preferences still work from the destructors of other
// statics at exit.
Shared& GetShared() {
    static Shared* shared = new Shared();
    return *shared;
}

// The store for the current data folder; a caller keeps it alive while it uses it, even if another
// thread switches the folder meanwhile.
std::shared_ptr<PreferenceStore> Store() {
    std::string path = Paths::Join(Paths::DataDir(), Preferences::FileName);
    Shared& shared = GetShared();
    std::lock_guard lock(shared.mutex);
    if (!shared.store || shared.store->FilePath() != path) {
        // Built under the lock, so two threads arriving together after a folder change cannot
        // create two stores for one file.
        shared.store = std::make_shared<PreferenceStore>(path);
    }
    return shared.store;
}

} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Preferences::SetInt(const std::string& key, int value) {
    Store()->SetInt(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Store()->SetFloat(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Store()->SetString(key, value);
}
bool Preferences::HasKey(const std::string& key) {
    return Store()->HasKey(key);
}
void Preferences::DeleteKey(const std::string& key) {
    Store()->DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store()->DeleteAll();
}
bool Preferences::Save() {
    return Store()->Save();
}
void Preferences::Reload() {
    Store()->Reload();
}
std::string Preferences::FilePath() {
    // Returned by value: the store's reference may dangle once the temporary shared_ptr is gone.
    return Store()->FilePath();
}

} // namespace engine::os
