#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// One start-up step: a data asset with a progress from 0 to 1, a weight in its container's
// progress, and the steps that must have completed before it starts.
class BaseLoader : public VorlaneAsset {
public:
    virtual float CurrentProgress() const { return _currentProgress; }
    // Called once per run before any step starts. It is also the engine's after-read hook of the
    // asset; the base's is empty.
    void OnLoaded() override {}
    // The step's whole run: its body to the end, then progress 1 and completed. Running stays set.
    virtual engine::Routine Initialize();
    // The step's own work.
    virtual engine::Routine InitializeBody() = 0;
    // Not completed, not running, progress 0.
    virtual void Reset();
    // True when every dependency has completed (true for none).
    virtual bool HasDependenciesCompleted() const;
    // Capped at 1, no lower bound.
    virtual void SetProgress(float progress);
    virtual void UpdateProgress(float increase);
    // The step classes this step needs; a step that is, derives from or implements one counts.
    virtual std::vector<engine::Type> DependenciesType() const { return {}; }

    float ProgressWeight() const { return _progressWeight; }
    bool Completed() const { return _completed; }
    void SetCompleted(bool completed) { _completed = completed; }
    bool Running() const { return _running; }
    void SetRunning(bool running) { _running = running; }

    void Reflect(engine::Visitor& visitor) override;

    // Steps that must have completed first: declared-type matches, then hand-added ones
    // (LoaderContainer::UpdateDependencies). An entry that names no asset is ignored.
    std::vector<std::shared_ptr<BaseLoader>> dependencies;

protected:
    void Finish() { _completed = true; }

    float _currentProgress = 0;
    float _progressWeight = 1;

private:
    bool _completed = false;
    bool _running = false;
};

MENAGERIE_TYPE(BaseLoader, "framework::core::BaseLoader", VorlaneAsset)

} // namespace framework::core
