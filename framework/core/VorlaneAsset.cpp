/*
 * Forwards an asset's routines to the shared frame runner and can still stop them through the
 * engine runtime.
 */
#include "framework/core/VorlaneAsset.h"

#include "engine/core/Runtime.h"
#include "framework/core/FrameEventRunner.h"

namespace framework::core {

engine::RoutineHandle VorlaneAsset::RunRoutine(engine::Routine routine) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    // Without a runner the routine is dropped unstarted.
    if (!runner) {
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

// With neither a runner nor a runtime this does nothing.
void VorlaneAsset::StopRoutine(const engine::RoutineHandle& handle) {
    if (FrameEventRunner* runner = FrameEventRunner::Instance()) {
        runner->StopRoutine(handle);
    } else if (auto* runtime = engine::Runtime::TryGet()) {
        runtime->StopRoutine(handle); // the runner is gone; the handle still names the routine
    }
}

} // namespace framework::core
