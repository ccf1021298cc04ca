#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/world/Texture.h"

namespace game::net {

// The pet- and charm-image downloader as the session and the game data holder use it. The screen shell's
// downloader implements it; the network start-up step makes it through NetworkInitializer's factory and
// registers it under this interface as "default".
class IImageDownloader {
public:
    // (the image URL passed in, the texture or none)
    using Callback =
        std::function<void(const std::string& imageUrl, std::shared_ptr<engine::world::Texture>)>;

    virtual ~IImageDownloader() = default;
    // The game server's base URL, to which image paths that are not full web addresses are joined.
    virtual void SetDownloadUrl(const std::string& url) = 0;
    virtual const std::string& DownloadUrl() const = 0;
    // The handle of the download routine, or none when the image came from the cache.
    virtual engine::RoutineHandle DownloadOrGetFromCache(const std::string& fileName,
                                                         const std::string& imageUrl, Callback callback,
                                                         bool needCache, bool saveToDisk, bool forceNew) = 0;
};

} // namespace game::net
