/*
 * Turns one randomly picked creative into a texture or a playable clip address. Load stores the
 * choice in the ad, then awaits LoadImage or LoadVideo, and LoadImage hands an address that is not
 * on the web to LoadContentImage. Those routines read the choice back from the ad and end in
 * Loaded or Failed, which raise the matching event. AfterLoad, the subclass's hook, runs last, so
 * listeners hear the outcome before it. The routines are static and take the ad as a shared
 * pointer, because a coroutine keeps its parameters for as long as it runs.
 */
#include "framework/modules/advertising/BaseCrossPromoteAd.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/core/StableHash.h"
#include "engine/net/ImageCodec.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/os/Random.h"
#include "engine/services/VideoPlayer.h"
#include "framework/core/FileDownloader.h"
#include "framework/core/PathHelper.h"

namespace framework::modules::advertising {

namespace {

// Both searches are needed, since "https:" does not contain "http:". They match anywhere in the
// string, not just at its start.
bool IsWebUrl(const std::string& url) {
    return url.find("http:") != std::string::npos || url.find("https:") != std::string::npos;
}

// The list must not be empty, as there would be no valid index; Load tests both lists before it
// calls this.
template <class T> const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(engine::os::Random::Shared().Range(0, static_cast<int>(items.size())))];
}

std::shared_ptr<engine::world::Texture> Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Decoded by what the bytes are, whatever the file is called; capped like any download.
    auto image = engine::net::ImageCodec::Decode(view, core::FileDownloader::Limits(), error);
    return image ? engine::world::Texture::FromRgba(image->width, image->height, std::move(image->rgba))
                 : nullptr;
}

} // namespace

std::string BaseCrossPromoteAd::CachePath(const std::string& adId) {
    // The same on every platform and run, so the cache file of an ad id is found again.
    return "CrossPromote/" + std::to_string(engine::StableHash32(adId)) + ".png";
}

engine::Routine BaseCrossPromoteAd::LoadAd(std::shared_ptr<ICrossPromoteAdSetting> setting) {
    return Load(shared_from_this(), std::move(setting));
}

// A null texture means there is no picture to store, as with a video, and leaves _texture alone.
// The flag is set before the event, so a listener that asks IsLoaded gets true.
void BaseCrossPromoteAd::Loaded(std::shared_ptr<engine::world::Texture> texture) {
    if (texture) {
        _texture = std::move(texture);
    }
    _isLoaded = true;
    _onAdLoaded.Invoke();
}

void BaseCrossPromoteAd::Failed(const std::string& why) {
    engine::Log::Warning("[CrossPromote] The ad " + _adId + " did not load: " + why);
    _onAdFailedToLoad.Invoke();
}

engine::Routine BaseCrossPromoteAd::Load(std::shared_ptr<BaseCrossPromoteAd> self,
                                         std::shared_ptr<ICrossPromoteAdSetting> setting) {
    self->_setting = setting;
    self->_adId = setting ? setting->AdId() : std::string();
    if (!setting || setting->Creatives().empty()) {
        self->Failed("its setting has no creative");
        self->AfterLoad();
        co_return;
    }
    const CreativeData& creative = Pick(setting->Creatives());
    self->_storeUrl = creative.storeUrl;
    if (creative.showInfos.empty()) {
        self->Failed("its creative has nothing to show");
        self->AfterLoad();
        co_return;
    }
    self->_showInfo = Pick(creative.showInfos);
    switch (self->_showInfo.showType) {
    case CrossPromoteAdShowType::Image:
        co_await LoadImage(self);
        break;
    case CrossPromoteAdShowType::Video:
        co_await LoadVideo(self);
        break;
    default:
        break;
    }
    self->AfterLoad();
}

engine::Routine BaseCrossPromoteAd::LoadImage(std::shared_ptr<BaseCrossPromoteAd> self) {
    const std::string url = self->_showInfo.url;
    if (!IsWebUrl(url)) {
        co_await LoadContentImage(self);
        co_return;
    }
    // Filled by the callback below; it stays null if that never runs, hence the null tests further
    // down. Capturing it by reference works because this routine's frame waits at the co_await.
    std::shared_ptr<core::DownloadRequest> request;
    auto completed = [&request](std::shared_ptr<core::DownloadRequest> finished) {
        request = std::move(finished);
    };
    co_await core::FileDownloader::Start(url, completed, {}, {}, 20.0f, true, 3, 0.0f);

    // Named by the ad id alone, so all the web pictures of one ad share a single cache file.
    const std::string cachePath = CachePath(self->_adId);
    if (request && request->IsSuccess() && request->Texture()) {
        const auto& texture = request->Texture();
        engine::net::DownloadedImage image{texture->Width(), texture->Height(), texture->Pixels()};
        std::string error;
        // Written as a PNG, which is what the file's name says it holds.
        if (auto png = engine::net::ImageCodec::EncodePng(image, &error)) {
            auto* bytes = reinterpret_cast<const uint8_t*>(png->data());
            core::PathHelper::SaveFile(std::span<const uint8_t>(bytes, png->size()), cachePath, false);
        } else {
            engine::Log::Warning("[CrossPromote] Cannot keep the picture of " + self->_adId + ": " + error);
        }
        // Reached even if encoding failed: that costs only the offline copy, not the picture
        // already in memory.
        self->Loaded(texture);
        co_return;
    }
    if (!core::PathHelper::IsFileExist(cachePath, false)) {
        self->Failed(request ? request->Error() : std::string("the download failed and nothing is cached"));
        co_return;
    }
    auto bytes = core::PathHelper::LoadFile(cachePath, false);
    std::string error;
    // An unreadable file gives no bytes and skips decoding, then takes the same path as one that
    // does not decode.
    auto texture = bytes ? Decode(*bytes, &error) : nullptr;
    if (!texture) {
        // A damaged cache file still counts as loaded, with a blank picture, as a failed decode gives.
        engine::Log::Warning("[CrossPromote] The cached picture of " + self->_adId + " is damaged: " + error);
        // One RGBA pixel takes four bytes, so four times 0xFF is a single opaque white pixel.
        texture = engine::world::Texture::FromRgba(1, 1, std::vector<uint8_t>(4, 0xFF));
    }
    self->Loaded(texture);
}

engine::Routine BaseCrossPromoteAd::LoadContentImage(std::shared_ptr<BaseCrossPromoteAd> self) {
    const std::string path = engine::os::Paths::Join(engine::os::Paths::ContentDir(), self->_showInfo.url);
    if (path.find("://") != std::string::npos) { // a content folder that is itself behind an address
        std::shared_ptr<core::DownloadRequest> request;
        auto completed = [&request](std::shared_ptr<core::DownloadRequest> finished) {
            request = std::move(finished);
        };
        co_await core::FileDownloader::Start(path, completed, {}, {}, 20.0f, false, 0, 0.0f);
        // Without a picture the code falls through to the disk checks, so one of the two events is
        // still raised.
        if (request && request->IsSuccess() && request->Texture()) {
            self->Loaded(request->Texture());
            co_return;
        }
    }
    if (!engine::os::File::IsFile(path)) {
        self->Failed("no file " + path);
        co_return;
    }
    auto read = engine::os::File::ReadBytes(path);
    std::string error = read.error;
    // Unlike the web cache, an undecodable file here is a failure, with no blank picture in its
    // place.
    auto texture = read.ok ? Decode(read.value, &error) : nullptr;
    if (!texture) {
        self->Failed(error);
        co_return;
    }
    self->Loaded(texture);
}

engine::Routine BaseCrossPromoteAd::LoadVideo(std::shared_ptr<BaseCrossPromoteAd> self) {
    struct Answer {
        bool done = false;
        bool playable = false;
        std::string error;
    };
    auto answer = std::make_shared<Answer>(); // shared: the decoder may answer after this routine has gone
    const std::string url = self->_showInfo.url;
    engine::services::VideoPlayer::Backend().Open(
        url, [answer](std::unique_ptr<engine::services::VideoStream> stream, const std::string& error) {
            answer->playable = stream != nullptr;
            answer->error = error;
            // Set last, so the routine waiting on it finds the other two fields filled.
            answer->done = true;
        });
    auto answered = [answer] { return answer->done; };
    co_await engine::WaitUntil(answered);
    if (!answer->playable) {
        self->Failed("its clip cannot be played here: " + answer->error);
        co_return;
    }
    self->_clipUrl = url; // the view plays it from the address
    // A clip has no texture; its address is stored first so that a listener can already read
    // ClipUrl.
    self->Loaded(nullptr);
}

} // namespace framework::modules::advertising
