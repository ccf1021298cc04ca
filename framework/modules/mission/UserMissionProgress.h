#pragma once

#include <memory>
#include <string>

#include "framework/modules/mission/IUserMissionProgress.h"

namespace framework::modules::mission {

// The stock progress record. Writing Progress first keeps the value it replaces in LastValue when
// HasUpdatedValue is set, so a reader that has shown a change can tell the next one apart.
class UserMissionProgress : public IUserMissionProgress {
public:
    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    const std::string& ConfigId() const override { return configId; }
    void SetConfigId(std::string value) override { configId = std::move(value); }
    MissionState State() const override { return state; }
    void SetState(MissionState value) override { state = value; }
    float Progress() const override { return progress; }
    void SetProgress(float value) override;
    float LastValue() const override { return lastValue; }
    void SetLastValue(float value) override { lastValue = value; }
    bool HasUpdatedValue() const override { return hasUpdated; }
    void SetHasUpdatedValue(bool value) override { hasUpdated = value; }
    std::shared_ptr<MissionConfig> Config() const override { return _config; }
    void SetConfig(std::shared_ptr<MissionConfig> config) override { _config = std::move(config); }
    // State NotStarted and progress 0, leaving LastValue and HasUpdatedValue as they are.
    void Reset() override;

    void Reflect(engine::Visitor& visitor) override;

    std::string id;
    std::string configId;
    MissionState state = MissionState::NotStarted;
    float progress = 0;
    float lastValue = 0;
    bool hasUpdated = true;

private:
    std::shared_ptr<MissionConfig> _config; // not saved: looked up from configId
};

MENAGERIE_TYPE(UserMissionProgress, "framework::modules::mission::UserMissionProgress", IUserMissionProgress)

} // namespace framework::modules::mission
