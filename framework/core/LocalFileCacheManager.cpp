/*
 * Keeps byte blocks and textures by id in two memory maps, backed by files under one folder. A get
 * looks in the map first, then on disk, and holds what it read for the next call. A put fills the
 * map and writes a file only on request. RelativePath names the files for reading, writing and
 * deleting alike, so the same id and extension lead back to the same file. The maps are static
 * state shared by all callers, and Initialize has to be called in each App for low memory to empty
 * them.
 */
#include "framework/core/LocalFileCacheManager.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/ImageCodec.h"
#include "engine/os/Paths.h"
#include "framework/core/FileDownloader.h"
#include "framework/core/PathHelper.h"

namespace framework::core {
namespace {

using engine::world::Texture;

constexpr const char* kFolder = "FileCache/";
constexpr const char* kBytesExtension = ".cache";
// Leaves room for the extension within the file-name limit.
constexpr std::size_t kMaxPlainIdLength = 200;

struct CacheState {
    std::unordered_map<std::string, LocalFileCacheManager::BytesPtr> cachedList;
    std::unordered_map<std::string, std::shared_ptr<Texture>> cachedTexList;
    bool subscribed = false;
    unsigned long long world = 0;
};

// The maps belong to the running App: a new App starts with empty ones.
CacheState& State() {
    // Allocated once and never deleted, so it outlives the destruction of other static objects at
    // exit.
    static CacheState* state = new CacheState();
    // The reset also clears the subscribed flag, so Initialize subscribes again in a new App.
    // Without a runtime the state stays as it is.
    if (auto* runtime = engine::Runtime::TryGet(); runtime && state->world != runtime->Generation()) {
        *state = CacheState();
        state->world = runtime->Generation();
    }
    return *state;
}

// Null both when the file is missing and when it cannot be loaded.
LocalFileCacheManager::BytesPtr ReadFile(const std::string& relativePath) {
    if (!PathHelper::IsFileExist(relativePath, false)) {
        return nullptr;
    }
    auto bytes = PathHelper::LoadFile(relativePath, false);
    if (!bytes) {
        return nullptr;
    }
    return std::make_shared<const LocalFileCacheManager::Bytes>(std::move(*bytes));
}

} // namespace

// Example: the plain id icon with .cache gives FileCache/icon.cache, while an id of 201 characters
// is encoded.
std::string LocalFileCacheManager::RelativePath(const std::string& id, const std::string& extension) {
    // A plain id keeps its name, so the files stay recognisable. Anything that could leave the folder, or
    // be read as another id's encoded name ('%'), is encoded.
    bool plain = engine::os::Paths::IsPlainFileName(id) && id.find('%') == std::string::npos &&
                 id.size() <= kMaxPlainIdLength;
    return kFolder + (plain ? id : engine::os::Paths::EncodeFileName(id)) + extension;
}

void LocalFileCacheManager::CacheFile(const std::string& id, Bytes bytes, bool saveToDisk,
                                      const std::string& extensions) {
    // The map and the callers share this one constant buffer, so a caller's pointer stays valid
    // after the map drops its entry.
    auto held = std::make_shared<const Bytes>(std::move(bytes));
    State().cachedList[id] = held;
    if (saveToDisk) {
        PathHelper::SaveFile(*held, RelativePath(id, extensions), false);
    }
}

void LocalFileCacheManager::GetCacheFile(const std::string& id,
                                         const std::function<void(BytesPtr)>& onLoadComplete) {
    // The callback runs before this method returns, and gets null when neither the map nor a
    // .cache file has the id.
    BytesPtr bytes = GetCacheFileSync(id, kBytesExtension);
    if (onLoadComplete) {
        onLoadComplete(std::move(bytes));
    }
}

LocalFileCacheManager::BytesPtr LocalFileCacheManager::GetCacheFileSync(const std::string& id,
                                                                        const std::string& extensions) {
    CacheState& state = State();
    // The map is keyed by id alone; the extension matters only when the file has to be read.
    auto found = state.cachedList.find(id);
    if (found != state.cachedList.end()) {
        return found->second;
    }
    BytesPtr bytes = ReadFile(RelativePath(id, extensions));
    // A miss is not remembered, so a file that appears later is found by the next call.
    if (bytes) {
        state.cachedList[id] = bytes;
    }
    return bytes;
}

// Covers the held bytes and the .cache file; a texture held under the same id stays.
void LocalFileCacheManager::DeleteCacheFile(const std::string& id) {
    State().cachedList.erase(id);
    std::string path = RelativePath(id, kBytesExtension);
    if (PathHelper::IsFileExist(path, false)) {
        PathHelper::DeleteFile(path, false);
    }
}

void LocalFileCacheManager::CacheTexture(const std::string& id, std::shared_ptr<Texture> tex, bool saveToDisk,
                                         const std::string& extensions) {
    if (!tex) {
        return;
    }
    // Held before encoding, so a texture that cannot be encoded is still served from memory.
    State().cachedTexList[id] = tex;
    if (!saveToDisk) {
        return;
    }
    engine::net::DownloadedImage image{tex->Width(), tex->Height(), tex->Pixels()};
    std::string error;
    auto png = engine::net::ImageCodec::EncodePng(image, &error);
    if (!png) {
        engine::Log::Error("Cannot cache the texture " + id + ": " + error);
        return;
    }
    auto* data = reinterpret_cast<const std::uint8_t*>(png->data());
    PathHelper::SaveFile(std::span<const std::uint8_t>(data, png->size()), RelativePath(id, extensions),
                         false);
}

std::shared_ptr<Texture> LocalFileCacheManager::GetCacheTextureSync(const std::string& id,
                                                                    const std::string& extensions) {
    CacheState& state = State();
    auto found = state.cachedTexList.find(id);
    if (found != state.cachedTexList.end()) {
        return found->second;
    }
    std::string path = RelativePath(id, extensions);
    BytesPtr bytes = ReadFile(path);
    if (!bytes) {
        return nullptr;
    }
    // The file came from the network and lies where anything can change it: it gets the same size cap as
    // a download. One that does not decode is dropped rather than kept as a blank picture for the rest of
    // the run; the caller then downloads the picture again.
    std::string error;
    std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto image = engine::net::ImageCodec::Decode(view, FileDownloader::Limits(), &error);
    if (!image) {
        engine::Log::Warning("Dropping the damaged cache file " + path + ": " + error);
        PathHelper::DeleteFile(path, false);
        return nullptr;
    }
    auto texture = Texture::FromRgba(image->width, image->height, std::move(image->rgba));
    texture->SetName(id);
    // Later calls get this same texture object, without reading or decoding the file again.
    state.cachedTexList[id] = texture;
    return texture;
}

void LocalFileCacheManager::Initialize() {
    CacheState& state = State();
    // Keeps repeated calls from adding a second handler within one App.
    if (state.subscribed) {
        return;
    }
    state.subscribed = true;
    engine::Application::LowMemory().Subscribe([] { OnMemoryLow(); });
}

// Drops only the maps' references: files stay and can be read again, and objects still held by
// callers live on. Entries that were never saved to disk have to be cached anew.
void LocalFileCacheManager::OnMemoryLow() {
    engine::Log::Warning("Start to clear cache");
    CacheState& state = State();
    state.cachedList.clear();
    state.cachedTexList.clear();
}

} // namespace framework::core
