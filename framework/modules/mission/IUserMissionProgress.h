#pragma once

#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "framework/modules/mission/MissionState.h"

namespace framework::modules::mission {

class MissionConfig;

// The player's progress on one mission. Saved with its concrete type.
class IUserMissionProgress : public engine::Reflectable {
public:
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::string& ConfigId() const = 0;
    virtual void SetConfigId(std::string configId) = 0;
    virtual MissionState State() const = 0;
    virtual void SetState(MissionState state) = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    virtual float LastValue() const = 0;
    virtual void SetLastValue(float lastValue) = 0;
    virtual bool HasUpdatedValue() const = 0;
    virtual void SetHasUpdatedValue(bool hasUpdated) = 0;
    // The mission's record, linked when the manager initializes; none when the table lacks it.
    virtual std::shared_ptr<MissionConfig> Config() const = 0;
    virtual void SetConfig(std::shared_ptr<MissionConfig> config) = 0;
    virtual void Reset() = 0;
};

MENAGERIE_INTERFACE(IUserMissionProgress, "framework::modules::mission::IUserMissionProgress")

} // namespace framework::modules::mission
