#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Reflect.h"

namespace framework::core {

// Authored objects that can be duplicated.
class ICloneable {
public:
    virtual ~ICloneable() = default;
    // A new duplicate with the authored field values copied.
    virtual std::shared_ptr<engine::Reflectable> Clone() = 0;
    // Copies from `original`; the framework's own types copy nothing here.
    virtual void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) = 0;
};

MENAGERIE_INTERFACE(ICloneable, "framework::core::ICloneable")

} // namespace framework::core
