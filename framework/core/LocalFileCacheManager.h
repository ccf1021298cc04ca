#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Texture.h"

namespace framework::core {

// Files (bytes) and textures kept in memory by id and, on request, on disk at "FileCache/" + id +
// extension under the writable folder (the extension includes its dot; byte operations without one use
// ".cache", textures are PNG). Ids often come from servers, so an id that is not a plain file name is
// encoded before it becomes one. The memory maps belong to the running App and are emptied only on low
// memory; nothing on disk is evicted. Main thread only.
class LocalFileCacheManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using BytesPtr = std::shared_ptr<const Bytes>;

    // Holds the bytes under id (replacing); with saveToDisk also writes them to the id's file.
    static void CacheFile(const std::string& id, Bytes bytes, bool saveToDisk = false,
                          const std::string& extensions = ".cache");
    // Calls onLoadComplete, before returning, with the bytes held for id, read from the id's ".cache" file
    // when memory has none; with none when neither has them.
    static void GetCacheFile(const std::string& id, const std::function<void(BytesPtr)>& onLoadComplete);
    // As GetCacheFile, from the file with the given extension.
    static BytesPtr GetCacheFileSync(const std::string& id, const std::string& extensions = ".cache");
    // Forgets the bytes of id and deletes its ".cache" file; a texture of the same id stays.
    static void DeleteCacheFile(const std::string& id);

    // Holds the texture under id (replacing); with saveToDisk also writes it as PNG to the id's file.
    static void CacheTexture(const std::string& id, std::shared_ptr<engine::world::Texture> tex,
                             bool saveToDisk = false, const std::string& extensions = ".png");
    // The texture held for id, else the id's file decoded (and then held), else none. A file that does not
    // decode within the image limits is deleted and gives none, so the picture is downloaded again.
    static std::shared_ptr<engine::world::Texture>
    GetCacheTextureSync(const std::string& id, const std::string& extensions = ".png");

    // Empties both memory maps on the platform's low-memory signal.
    static void Initialize();
    static void OnMemoryLow();

private:
    // "FileCache/" + the id as a file name + extension, relative to the writable folder.
    static std::string RelativePath(const std::string& id, const std::string& extension);
};

} // namespace framework::core
