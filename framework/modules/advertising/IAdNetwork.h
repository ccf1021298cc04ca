#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/modules/advertising/AdShowType.h"
#include "framework/modules/advertising/ConsentStatus.h"
#include "framework/modules/advertising/IAdNetworkModule.h"
#include "framework/modules/advertising/ShowAdResult.h"

namespace framework::modules::advertising {

// One source of advertisements behind the advertiser.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual const std::string& Id() const = 0;
    virtual bool RemoveAds() const = 0;
    virtual int32_t Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void SetEnableRemoveAds(bool isRemoveAds) = 0;
    virtual void GrantDataPrivacyConsent() = 0;
    virtual void RevokeDataPrivacyConsent() = 0;
    virtual ConsentStatus GetDataPrivacyConsent() const = 0;
    virtual void AddModule(std::shared_ptr<IAdNetworkModule> module) = 0;
    virtual void RemoveModule(const std::shared_ptr<IAdNetworkModule>& module) = 0;
    // The module stored under exactly this class, or none.
    virtual std::shared_ptr<IAdNetworkModule> GetModule(std::type_index moduleClass) const = 0;
    virtual bool IsAdAvailable(AdShowType adShowType, const std::string& adId) = 0;
    virtual void ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) = 0;
    virtual void HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) = 0;

    // A base class or interface as M finds nothing: modules are stored under their own class.
    template <class M> std::shared_ptr<M> GetModule() const {
        return std::dynamic_pointer_cast<M>(GetModule(std::type_index(typeid(M))));
    }
};

} // namespace framework::modules::advertising
