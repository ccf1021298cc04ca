/*
 * Runs a start-up step and tracks its progress, completion and dependencies. Completion is flagged
 * last, after the body has ended, so a body that throws leaves the step uncompleted.
 */
#include "framework/core/BaseLoader.h"

#include <algorithm>

namespace framework::core {

engine::Routine BaseLoader::Initialize() {
    co_await InitializeBody();
    SetProgress(1);
    Finish();
}

void BaseLoader::Reset() {
    // Dependencies and weight are kept, so the step can run again.
    _completed = false;
    _running = false;
    _currentProgress = 0;
}

bool BaseLoader::HasDependenciesCompleted() const {
    for (const auto& dependency : dependencies) {
        if (dependency && !dependency->Completed()) {
            return false;
        }
    }
    return true;
}

void BaseLoader::SetProgress(float progress) {
    _currentProgress = std::min(progress, 1.0f);
}

void BaseLoader::UpdateProgress(float increase) {
    // With progress 0.8, an increase of 0.5 gives 1, not 1.3.
    _currentProgress = std::min(_currentProgress + increase, 1.0f);
}

void BaseLoader::Reflect(engine::Visitor& visitor) {
    VorlaneAsset::Reflect(visitor);
    visitor.Field("_progressWeight", _progressWeight);
    visitor.Field("dependencies", dependencies);
}

} // namespace framework::core
