#pragma once

#include <string>

#include "framework/core/ScriptableRecord.h"

namespace framework::modules::mission {

// One mission of the mission table; each kind of mission has a config kind of its own.
class MissionConfig : public core::ScriptableRecord {
public:
    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }
    // The target amount.
    virtual float Total() const = 0;

    void Reflect(engine::Visitor& visitor) override;

    std::string id;
    std::string description;
    // The name of a MissionType asset.
    std::string missionType;
    // For the game to interpret.
    std::string reward;
};

MENAGERIE_TYPE(MissionConfig, "framework::modules::mission::MissionConfig", core::ScriptableRecord)

} // namespace framework::modules::mission
