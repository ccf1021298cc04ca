#pragma once

#include <memory>
#include <vector>

#include "framework/core/ApplicationStartLoader.h"
#include "framework/modules/social/SocialSetting.h"

namespace framework::modules::social {

// Registers the social manager, lets every configured network setting create its network, then
// initializes the networks.
class SocialNetworkInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;

private:
    engine::Routine UpdateRoutine();
    engine::Routine ProgressRoutine();
    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> Settings() const;

    std::shared_ptr<SocialSetting> _setting;
    bool _hasCompleteProcess = false;
};

MENAGERIE_TYPE(SocialNetworkInitializer, "framework::modules::social::SocialNetworkInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::social
