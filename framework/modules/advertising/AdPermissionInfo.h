#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"

namespace framework::modules::advertising {

// One permission value of the player.
class AdPermissionInfo : public engine::Reflectable {
public:
    AdPermissionInfo() = default;
    AdPermissionInfo(std::string key, float initialValue)
        : permissionKey(std::move(key)), value(initialValue) {}

    std::string permissionKey;
    float value = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("permissionKey", permissionKey);
        visitor.Field("value", value);
    }
};

MENAGERIE_TYPE(AdPermissionInfo, "framework::modules::advertising::AdPermissionInfo")

// Permission key to its value; shared as one object between the permission manager and its save record.
using AdPermissionMap = engine::OrderedMap<std::string, std::shared_ptr<AdPermissionInfo>>;

} // namespace framework::modules::advertising
