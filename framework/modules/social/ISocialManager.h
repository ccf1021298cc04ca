#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/modules/social/ISocialNetwork.h"
#include "framework/modules/social/SocialSetting.h"

namespace framework::modules::social {

// The registry of social networks, at most one per runtime type, with the application's links.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;
    virtual const std::shared_ptr<SocialSetting>& Setting() const = 0;
    // The rate link of the platform the application runs on; "" elsewhere or without a setting.
    virtual std::string RateUrl() const = 0;
    virtual void Initialize(std::shared_ptr<SocialSetting> setting,
                            const std::vector<std::shared_ptr<ISocialNetwork>>& socialNetworks) = 0;
    virtual void InitializeSocialNetworks() = 0;
    virtual void RegisterSocialNetwork(std::shared_ptr<ISocialNetwork> socialNetwork) = 0;
    virtual void RemoveSocialNetwork(std::type_index type) = 0;
    virtual std::shared_ptr<ISocialNetwork> GetSocialNetwork(std::type_index type) const = 0;

    // The entry of exactly the type M.
    template <class M> void RemoveSocialNetwork() { RemoveSocialNetwork(typeid(M)); }
    template <class M> std::shared_ptr<M> GetSocialNetwork() const {
        return std::static_pointer_cast<M>(GetSocialNetwork(typeid(M)));
    }
};

} // namespace framework::modules::social
