#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::modules::social {

class ISocialManager;

// The settings of one social network; its routine creates the network and registers it with the
// manager the start-up step gives it.
class BaseSocialNetworkSetting : public core::VorlaneAsset {
public:
    virtual engine::Routine Initialize() = 0;
    virtual void Reset() {
        Completed = false;
        Running = false;
    }
    void OnLoaded() override {}
    virtual void Finish() { Completed = true; }

    void Reflect(engine::Visitor& visitor) override {
        core::VorlaneAsset::Reflect(visitor);
        visitor.Field("networkId", networkId);
    }

    std::string networkId;
    // Set by the start-up step. Held weakly: the manager holds the social setting, which holds this.
    std::weak_ptr<ISocialManager> socialManager;
    bool Completed = false;
    bool Running = false;
};

MENAGERIE_TYPE(BaseSocialNetworkSetting, "framework::modules::social::BaseSocialNetworkSetting",
               core::VorlaneAsset)

} // namespace framework::modules::social
