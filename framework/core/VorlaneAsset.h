#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace framework::core {

// The framework's data-asset base. Assets have no frame loop, so their timed routines run on the
// FrameEventRunner. Fields reach authored data through Reflect (maps and polymorphic fields too).
class VorlaneAsset : public engine::Asset {
public:
    // Starts the routine on the runner (created when none exists); it runs at once up to its first
    // wait. Nothing starts, and the handle is empty, once the runner's type has shut down.
    engine::RoutineHandle RunRoutine(engine::Routine routine);
    void StopRoutine(const engine::RoutineHandle& handle);
};

MENAGERIE_TYPE(VorlaneAsset, "framework::core::VorlaneAsset", engine::Asset)

} // namespace framework::core
