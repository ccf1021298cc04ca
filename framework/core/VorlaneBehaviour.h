#pragma once

#include "engine/core/Component.h"

namespace framework::core {

// The framework's component base. Its fields reach authored data through Reflect, which already
// handles maps and polymorphic fields, so no separate serializer record is kept.
class VorlaneBehaviour : public engine::Component {};

MENAGERIE_TYPE(VorlaneBehaviour, "framework::core::VorlaneBehaviour", engine::Component)

} // namespace framework::core
