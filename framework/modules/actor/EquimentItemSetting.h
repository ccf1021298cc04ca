#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::actor {

// A starting equipment slot of an actor, with the item in it at start (may be empty).
class EquimentItemSetting : public engine::Reflectable {
public:
    std::string slotId;
    std::string equimentId;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("slotId", slotId);
        visitor.Field("equimentId", equimentId);
    }
};

MENAGERIE_TYPE(EquimentItemSetting, "framework::modules::actor::EquimentItemSetting")

} // namespace framework::modules::actor
