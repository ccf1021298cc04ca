#pragma once

#include "engine/core/Reflect.h"

namespace framework::core {

// Marker of everything the persistent storage keeps. A record type needs a parameterless
// constructor (missing records are made by default construction) and a registered type name.
class IData : public engine::Reflectable {};

MENAGERIE_INTERFACE(IData, "framework::core::IData", engine::Reflectable)

} // namespace framework::core
