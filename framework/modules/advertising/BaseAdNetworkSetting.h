#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/VorlaneAsset.h"
#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::modules::advertising {

// The setting asset of one ad network: the advertise step hands it the advertiser, and its
// Initialize routine creates the network, registers it and calls Finish.
class BaseAdNetworkSetting : public core::VorlaneAsset {
public:
    // The id the created network gets, which placement entries name.
    std::string networkId;
    std::shared_ptr<IAdvertiser> advertiser;
    bool Completed = false;
    bool Running = false;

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
};

MENAGERIE_TYPE(BaseAdNetworkSetting, "framework::modules::advertising::BaseAdNetworkSetting",
               core::VorlaneAsset)

} // namespace framework::modules::advertising
