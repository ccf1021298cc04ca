#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/world/Texture.h"
#include "framework/modules/advertising/CrossPromoteAdShowInfo.h"
#include "framework/modules/advertising/ICrossPromoteAdSetting.h"

namespace framework::modules::advertising {

// One loaded creative of a cross-promotion ad id.
class ICrossPromoteAd {
public:
    virtual ~ICrossPromoteAd() = default;
    virtual const std::string& AdId() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual engine::Event<>& OnAdLoaded() = 0;
    virtual engine::Event<>& OnAdFailedToLoad() = 0;
    virtual engine::Event<>& OnAdOpening() = 0;
    virtual engine::Event<>& OnAdClosed() = 0;
    // Picks a creative at random and loads it; the routine ends when it is loaded or has failed.
    virtual engine::Routine LoadAd(std::shared_ptr<ICrossPromoteAdSetting> setting) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual const std::shared_ptr<ICrossPromoteAdSetting>& Setting() const = 0;
    virtual const CrossPromoteAdShowInfo& ShowInfo() const = 0;
    virtual const std::shared_ptr<engine::world::Texture>& TextureData() const = 0;
    virtual const std::string& ClipUrl() const = 0;
    virtual const std::string& StoreUrl() const = 0;
};

} // namespace framework::modules::advertising
