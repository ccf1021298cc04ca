/*
 * Delivers a picture to a callback, from the file cache when it can and by download otherwise. A
 * cache hit calls back before the method returns; a miss starts a routine that calls back later
 * and then stores the texture if asked to. The file name is the cache key, while the image path
 * only decides the address, so two paths under one name share a picture.
 */
#include "game/ui/BlockChainImageDownloader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "framework/core/DownloadRequest.h"
#include "framework/core/FileDownloader.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/LocalFileCacheManager.h"

namespace game::ui {

using framework::core::LocalFileCacheManager;

namespace {

const char* const kExtension = ".png";

// Only the text is lowered, so the prefix must be given in lower case. The cast keeps bytes above
// 127 from reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

} // namespace

bool BlockChainImageDownloader::IsFullAddress(const std::string& imageUrl) {
    // A relative path may well contain "http" (a query, a file named after it); only the scheme counts.
    return StartsWithNoCase(imageUrl, "http://") || StartsWithNoCase(imageUrl, "https://");
}

// Joins without adding a slash: one must end the base or begin the path.
std::string BlockChainImageDownloader::ResolveUrl(const std::string& imageUrl) const {
    return IsFullAddress(imageUrl) ? imageUrl : downloadUrl + imageUrl;
}

engine::RoutineHandle BlockChainImageDownloader::DownloadOrGetFromCache(const std::string& fileName,
                                                                        const std::string& imageUrl,
                                                                        Callback callback, bool needCache,
                                                                        bool saveToDisk, bool forceNew) {
    if (imageUrl.empty()) {
        throw std::invalid_argument("Image Url is NULL!!!");
    }
    // The file cache turns names that are not plain file names into safe ones itself.
    if (auto cached = LocalFileCacheManager::GetCacheTextureSync(fileName, kExtension); cached && !forceNew) {
        if (callback) {
            callback(imageUrl, cached);
        }
        return {};
    }
    // Captures copies, because the download ends after this call has returned and its parameters
    // are gone.
    auto onCompleted = [fileName, imageUrl, callback, needCache,
                        saveToDisk](std::shared_ptr<framework::core::DownloadRequest> request) {
        std::shared_ptr<engine::world::Texture> texture = request ? request->Texture() : nullptr;
        // Runs with a null texture too, so the caller learns of a failure; only a real texture is
        // cached.
        if (callback) {
            callback(imageUrl, texture);
        }
        if (texture && needCache) {
            LocalFileCacheManager::CacheTexture(fileName, texture, saveToDisk, kExtension);
        }
    };
    auto* runner = framework::core::FrameEventRunner::Instance();
    if (!runner) {
        return {};
    }
    return runner->StartRoutine(framework::core::FileDownloader::Start(ResolveUrl(imageUrl), onCompleted, {},
                                                                       {}, TimeOut, true, RetryCount, 0));
}

void BlockChainImageDownloader::StopDownloadRoutine(const engine::RoutineHandle& handle) {
    // A call without a running engine is ignored, before any object search is made.
    if (!engine::Runtime::TryGet()) {
        return;
    }
    if (auto* runner = engine::FindObjectOfType<framework::core::FrameEventRunner>(true)) {
        runner->StopRoutine(handle);
    }
}

} // namespace game::ui
