/*
 * Turns the machine's id into an application-specific identifier and keeps it for the life of the
 * process. Get tries the configured files in order, falls back to a random id stored in the data
 * folder, hashes whichever it got with the salt and caches the hex text. The settings and the
 * cache sit in one shared state behind a mutex, and changing a setting empties the cache so the
 * next Get computes afresh.
 */
#include "engine/os/DeviceId.h"

#include <sodium.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/os/Crypto.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::os {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> files{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    std::string salt = DeviceId::DefaultSalt;
    // Empty means not computed yet; a finished identifier has 32 digits, so the two cannot be
    // confused.
    std::string cached;
};

// Built on the first call, which C++ makes thread-safe, so the lock inside it exists before anyone
// takes it.
State& Shared() {
    static State state;
    return state;
}

std::string Trim(std::string text) {
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<std::string> ReadMachineId(const std::vector<std::string>& files) {
    for (const auto& path : files) {
        if (auto text = File::ReadText(path)) {
            std::string id = Trim(text.value);
            // A file that is blank after trimming counts as missing, so the next path is tried.
            if (!id.empty()) {
                return id;
            }
        }
    }
    return std::nullopt;
}

// A random id of our own, made once and kept in the data folder.
std::optional<std::string> FallbackId() {
    std::string path = Paths::Join(Paths::DataDir(), DeviceId::FallbackFileName);
    if (auto text = File::ReadText(path)) {
        std::string id = Trim(text.value);
        if (!id.empty()) {
            return id;
        }
    }
    auto bytes = Crypto::RandomBytes(16);
    std::string id = Hex(bytes.data(), bytes.size());
    // The folder is made first because WriteAtomic needs it to exist. If keeping fails, the id is
    // still returned and serves this run through the cache.
    if (!Paths::EnsureDataDir() || !File::WriteAtomic(path, id)) {
        engine::Log::Warning("[DeviceId] Could not keep the device id; it will change at the next start");
    }
    return id;
}

} // namespace

std::string DeviceId::Get() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.cached.empty()) {
        return state.cached;
    }
    Crypto::Initialize();
    std::optional<std::string> raw = ReadMachineId(state.files);
    if (!raw) {
        raw = FallbackId();
    }
    // The salt is the hash key: the same machine gives unrelated ids to different applications.
    unsigned char hash[16];
    // The key is cut to the longest one libsodium accepts, 64 bytes, so characters of a longer
    // salt beyond that do not affect the result.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(raw->data()), raw->size(),
                       reinterpret_cast<const unsigned char*>(state.salt.data()),
                       std::min<std::size_t>(state.salt.size(), crypto_generichash_KEYBYTES_MAX));
    Crypto::Wipe(*raw);
    state.cached = Hex(hash, sizeof hash);
    return state.cached;
}

void DeviceId::SetMachineIdFiles(std::vector<std::string> files) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.files = std::move(files);
    state.cached.clear();
}

void DeviceId::SetSalt(std::string salt) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.salt = std::move(salt);
    state.cached.clear();
}

// The fallback file stays on disk, so a machine without a readable id gets the same identifier
// again.
void DeviceId::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.files = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    state.salt = DefaultSalt;
    state.cached.clear();
}

} // namespace engine::os
