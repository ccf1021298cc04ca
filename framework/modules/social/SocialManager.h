#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/modules/social/ISocialManager.h"

namespace framework::modules::social {

class SocialManager : public ISocialManager {
public:
    const std::shared_ptr<SocialSetting>& Setting() const override { return _socialSetting; }
    std::string RateUrl() const override;
    // A non-empty list replaces the registry (a list with two networks of one type is refused with
    // an error, and the setting is then not taken either); otherwise only the setting is taken.
    void Initialize(std::shared_ptr<SocialSetting> setting,
                    const std::vector<std::shared_ptr<ISocialNetwork>>& socialNetworks) override;
    // In registry order; a network that throws stops the pass and the error reaches the caller.
    void InitializeSocialNetworks() override;
    // The first network of a type stays.
    void RegisterSocialNetwork(std::shared_ptr<ISocialNetwork> socialNetwork) override;
    void RemoveSocialNetwork(std::type_index type) override { _socialNetworkds.Remove(type); }
    std::shared_ptr<ISocialNetwork> GetSocialNetwork(std::type_index type) const override;

    using ISocialManager::GetSocialNetwork;
    using ISocialManager::RemoveSocialNetwork;

private:
    std::shared_ptr<SocialSetting> _socialSetting;
    engine::OrderedMap<std::type_index, std::shared_ptr<ISocialNetwork>> _socialNetworkds;
};

} // namespace framework::modules::social
