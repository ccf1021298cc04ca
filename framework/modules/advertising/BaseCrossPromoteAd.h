#pragma once

#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "framework/modules/advertising/ICrossPromoteAd.h"

namespace framework::modules::advertising {

// Loads one creative chosen at random from an ad id's setting. A picture from the web is kept on disk
// as the ad id's cache file, which is read only when a later download fails, so a picture once fetched
// still shows offline.
class BaseCrossPromoteAd : public engine::Reflectable,
                           public ICrossPromoteAd,
                           public std::enable_shared_from_this<BaseCrossPromoteAd> {
public:
    const std::string& AdId() const override { return _adId; }
    bool IsReady() const override { return _isReady; }
    bool IsLoaded() const override { return _isLoaded; }
    engine::Event<>& OnAdLoaded() override { return _onAdLoaded; }
    engine::Event<>& OnAdFailedToLoad() override { return _onAdFailedToLoad; }
    engine::Event<>& OnAdOpening() override { return _onAdOpening; }
    engine::Event<>& OnAdClosed() override { return _onAdClosed; }
    // The routine keeps the ad alive until it ends.
    engine::Routine LoadAd(std::shared_ptr<ICrossPromoteAdSetting> setting) override;
    void Destroy() override { _texture.reset(); }
    const std::shared_ptr<ICrossPromoteAdSetting>& Setting() const override { return _setting; }
    const CrossPromoteAdShowInfo& ShowInfo() const override { return _showInfo; }
    const std::shared_ptr<engine::world::Texture>& TextureData() const override { return _texture; }
    const std::string& ClipUrl() const override { return _clipUrl; }
    const std::string& StoreUrl() const override { return _storeUrl; }

    // "CrossPromote/" + the ad id's stable hash + ".png", under the writable data folder.
    static std::string CachePath(const std::string& adId);

protected:
    void RaiseOpening() { _onAdOpening.Invoke(); }
    void RaiseClosed() { _onAdClosed.Invoke(); }
    // Runs after the load has ended, whether it succeeded or not.
    virtual void AfterLoad() {}

private:
    static engine::Routine Load(std::shared_ptr<BaseCrossPromoteAd> self,
                                std::shared_ptr<ICrossPromoteAdSetting> setting);
    static engine::Routine LoadImage(std::shared_ptr<BaseCrossPromoteAd> self);
    static engine::Routine LoadContentImage(std::shared_ptr<BaseCrossPromoteAd> self);
    // Asks the platform's video decoder to open the clip: a clip it cannot play does not count as loaded.
    static engine::Routine LoadVideo(std::shared_ptr<BaseCrossPromoteAd> self);
    void Loaded(std::shared_ptr<engine::world::Texture> texture);
    void Failed(const std::string& why);

    bool _isReady = false;
    bool _isLoaded = false;
    std::string _adId;
    engine::Event<> _onAdLoaded;
    engine::Event<> _onAdFailedToLoad;
    engine::Event<> _onAdOpening;
    engine::Event<> _onAdClosed;
    std::shared_ptr<ICrossPromoteAdSetting> _setting;
    CrossPromoteAdShowInfo _showInfo;
    std::shared_ptr<engine::world::Texture> _texture;
    std::string _clipUrl;
    std::string _storeUrl;
};

MENAGERIE_TYPE(BaseCrossPromoteAd, "framework::modules::advertising::BaseCrossPromoteAd")

} // namespace framework::modules::advertising
