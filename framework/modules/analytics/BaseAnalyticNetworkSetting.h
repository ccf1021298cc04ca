#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::modules::analytics {

class IAnalyticManager;

// The settings of one analytics back end; its routine creates the back end and registers it with
// the manager the start-up step gives it.
class BaseAnalyticNetworkSetting : public core::VorlaneAsset {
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
    std::shared_ptr<IAnalyticManager> analyticManager; // set by the start-up step
    bool Completed = false;
    bool Running = false;
};

MENAGERIE_TYPE(BaseAnalyticNetworkSetting, "framework::modules::analytics::BaseAnalyticNetworkSetting",
               core::VorlaneAsset)

} // namespace framework::modules::analytics
