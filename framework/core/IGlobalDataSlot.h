#pragma once

#include "engine/core/Reflect.h"
#include "framework/core/IDataSlot.h"
#include "framework/core/IGlobalData.h"

namespace framework::core {

// The global store shared by every profile; its records live inside its own file.
class IGlobalDataSlot : public IDataSlot<IGlobalData>, public engine::Reflectable {};

MENAGERIE_INTERFACE(IGlobalDataSlot, "framework::core::IGlobalDataSlot", engine::Reflectable)

} // namespace framework::core
