#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/world/Texture.h"
#include "game/net/IImageDownloader.h"

namespace game::ui {

// Pet and charm images by file name: from the file cache, else downloaded on the frame runner and then
// cached. An image path that is not a full web address is appended to the game server's base URL.
class BlockChainImageDownloader : public game::net::IImageDownloader {
public:
    // The game server's base URL.
    std::string downloadUrl;

    void SetDownloadUrl(const std::string& url) override { downloadUrl = url; }
    const std::string& DownloadUrl() const override { return downloadUrl; }

    // Throws std::invalid_argument for an empty imageUrl. Calls back at once with the cached texture (and
    // returns none) unless forceNew; otherwise returns the handle of the download routine, whose callback
    // gets the texture, or none when the download failed.
    engine::RoutineHandle DownloadOrGetFromCache(const std::string& fileName, const std::string& imageUrl,
                                                 Callback callback, bool needCache, bool saveToDisk,
                                                 bool forceNew) override;
    // Stops a download routine on the frame runner, when there is one.
    static void StopDownloadRoutine(const engine::RoutineHandle& handle);

    // The address an image path is fetched from.
    std::string ResolveUrl(const std::string& imageUrl) const;
    // Only an "http://" or "https://" prefix marks a full web address.
    static bool IsFullAddress(const std::string& imageUrl);

    static constexpr float TimeOut = 20;
    // One attempt per call: the game data holder, the one caller, keeps each picture's retry budget, and
    // retries stacked here beneath it would multiply the attempts at a refused picture.
    static constexpr int RetryCount = 0;
};

} // namespace game::ui
