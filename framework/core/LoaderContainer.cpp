/*
 * Runs start-up steps with two routines side by side: one starts the steps whose dependencies have
 * completed, the other reports progress. Both poll the steps once a frame, so a step only has to
 * keep its own state current. RunInitialize stops the old routines, resets the steps and calls
 * their OnLoaded before the first pass. It leaves the dependency lists as they are;
 * UpdateDependencies is the separate call that rebuilds them. Null entries in the list are
 * skipped.
 */
#include "framework/core/LoaderContainer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace framework::core {
namespace {

std::string StepName(const BaseLoader& step) {
    if (!step.Name().empty()) {
        return step.Name();
    }
    return engine::Type::FromObject(step).FullName();
}

} // namespace

void LoaderContainer::RunInitialize() {
    // The list also holds the routines of the steps themselves, so a step left over from the old
    // run stops before its state is reset.
    for (auto& handle : _runRoutines) {
        StopRoutine(handle);
    }
    _runRoutines.clear();
    Reset();
    for (auto& step : _initializers) {
        if (step) {
            step->OnLoaded();
        }
    }
    // The first pass runs while this argument is evaluated, so the steps it starts enter the list
    // ahead of the scheduler's own handle.
    _runRoutines.push_back(RunRoutine(ScheduleRoutine()));
    _runRoutines.push_back(RunRoutine(ProgressRoutine()));
}

void LoaderContainer::Reset() {
    for (auto& step : _initializers) {
        if (step) {
            step->Reset();
        }
    }
}

void LoaderContainer::Register(std::shared_ptr<BaseLoader> step) {
    _initializers.push_back(std::move(step));
}

void LoaderContainer::UnRegister(const std::shared_ptr<BaseLoader>& step) {
    // Removes one entry only; a step registered twice stays in the list once.
    auto it = std::find(_initializers.begin(), _initializers.end(), step);
    if (it != _initializers.end()) {
        _initializers.erase(it);
    }
}

// True for an empty list, and null entries count as completed.
bool LoaderContainer::HasCompleted() const {
    return std::all_of(_initializers.begin(), _initializers.end(),
                       [](const auto& step) { return !step || step->Completed(); });
}

void LoaderContainer::UpdateDependencies() {
    for (auto& step : _initializers) {
        if (!step) {
            continue;
        }
        // Example: with old dependencies A and H, and declared types that match A and B, the
        // result is A, B, H. A step matching two declared types is listed twice; the next call
        // takes out both old copies, so the list does not grow.
        std::vector<std::shared_ptr<BaseLoader>> earlier = std::move(step->dependencies);
        step->dependencies.clear();
        for (engine::Type declared : step->DependenciesType()) {
            for (auto& other : _initializers) {
                if (!other || other == step || !engine::Type::FromObject(*other).IsA(declared)) {
                    continue;
                }
                step->dependencies.push_back(other);
                if (auto it = std::find(earlier.begin(), earlier.end(), other); it != earlier.end()) {
                    earlier.erase(it);
                }
            }
        }
        for (auto& rest : earlier) {
            step->dependencies.push_back(std::move(rest));
        }
    }
}

void LoaderContainer::Reflect(engine::Visitor& visitor) {
    VorlaneAsset::Reflect(visitor);
    visitor.Field("_initializers", _initializers);
}

// Steps still waiting for their dependencies have not been started and are left out.
void LoaderContainer::WarnAboutRunningSteps() const {
    for (const auto& step : _initializers) {
        if (step && step->Running() && !step->Completed()) {
            engine::Log::Warning("Start-up step '" + StepName(*step) + "' is still running " +
                                 std::to_string(static_cast<int>(StuckWarningSeconds)) +
                                 " s after start-up began");
        }
    }
}

engine::Routine LoaderContainer::ScheduleRoutine() {
    // Unscaled, so a time scale of 0 during start-up does not hide a stuck step.
    const double started = engine::Runtime::Get().unscaledTime;
    bool warned = false;
    while (true) {
        bool done = true;
        auto steps = _initializers; // a starting step may change the list
        for (auto& step : steps) {
            if (!step) {
                continue;
            }
            if (!step->Completed() && !step->Running() && step->HasDependenciesCompleted()) {
                // Marked before the routine starts, so a later pass does not start the step again
                // while it is unfinished.
                step->SetRunning(true);
                _runRoutines.push_back(RunRoutine(step->Initialize()));
            }
            // Asked again after the start, because a step may complete within its first run.
            if (!step->Completed()) {
                done = false;
            }
        }
        if (done) {
            // With an empty list this is raised inside RunInitialize, so listeners have to
            // subscribe before that call.
            OnInitializeComplete.Invoke();
            co_await engine::NextFrame();
            co_return;
        }
        if (!warned && engine::Runtime::Get().unscaledTime - started >= StuckWarningSeconds) {
            warned = true;
            WarnAboutRunningSteps();
        }
        co_await engine::NextFrame();
    }
}

engine::Routine LoaderContainer::ProgressRoutine() {
    float totalWeight = 0;
    for (auto& step : _initializers) {
        if (step) {
            totalWeight += step->ProgressWeight();
        }
    }
    while (true) {
        float weighted = 0;
        float plain = 0;
        size_t count = 0;
        bool allCompleted = true;
        for (auto& step : _initializers) {
            if (!step) {
                continue;
            }
            weighted += step->CurrentProgress() * step->ProgressWeight();
            plain += step->CurrentProgress();
            ++count;
            allCompleted = allCompleted && step->Completed();
        }
        // Weights that sum to 0 give the plain mean; an empty list is done.
        float progress = totalWeight != 0 ? weighted / totalWeight : (count ? plain / count : 1.0f);
        // Example: weights 1 and 3 with progress 1 and 0.5 give 2.5 / 4 = 0.625; if both weights
        // were 0, the mean would be 0.75. Sent before the completion test, so the last pass is
        // reported too.
        OnInitializeProgressing.Invoke(progress);
        if (allCompleted) {
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

} // namespace framework::core
