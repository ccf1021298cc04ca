/*
 * Holds the saved actors of a profile in one ordered map, keyed by actor id. Reflection visits the
 * base profile data first and then the map, so both belong to the same stored record.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/IProfileData.h"
#include "framework/modules/actor/CasualActorSaveData.h"

namespace framework::modules::actor {

// The actors of the profile, by actor id.
class CasualGameActorSaveData : public core::IProfileData {
public:
    engine::OrderedMap<std::string, std::shared_ptr<CasualActorSaveData>> actors;

    void Reflect(engine::Visitor& visitor) override {
        core::IProfileData::Reflect(visitor);
        visitor.Field("actors", actors);
    }
};

MENAGERIE_TYPE(CasualGameActorSaveData, "framework::modules::actor::CasualGameActorSaveData",
               core::IProfileData)

} // namespace framework::modules::actor
