#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/core/BaseLoader.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// Runs a list of start-up steps by their dependencies over as many frames as they need, several
// at a time, reporting the weighted progress every frame until every step has completed.
// Nothing times out; a step still running 30 s after the run began is named in a warning.
class LoaderContainer : public VorlaneAsset {
public:
    using LoadingCompleted = std::function<void()>;
    using LoadingProgress = std::function<void(float progress)>;

    // Raised once per run, when every step has completed.
    engine::Event<> OnInitializeComplete;
    // Raised every frame of a run with the weighted mean of the steps' progress.
    engine::Event<float> OnInitializeProgressing;

    // Resets and prepares every step, then schedules them; the first pass runs inside this call.
    // A new run stops what is left of the previous one.
    void RunInitialize();
    void Reset();
    std::vector<std::shared_ptr<BaseLoader>> GetAllInitializers() const { return _initializers; }
    void Register(std::shared_ptr<BaseLoader> step);
    void UnRegister(const std::shared_ptr<BaseLoader>& step);
    // The first step, in list order, that is an M.
    template <class M> std::shared_ptr<M> GetProcess() const {
        for (const auto& step : _initializers) {
            if (auto match = std::dynamic_pointer_cast<M>(step)) {
                return match;
            }
        }
        return nullptr;
    }
    bool HasCompleted() const;
    // Recomputes each step's dependencies: the other steps matching its declared types (in
    // declared-type order, then list order), then what is left of the hand-added ones.
    void UpdateDependencies();

    // The asset was read: its steps start from reset.
    void OnLoaded() override { Reset(); }
    void Reflect(engine::Visitor& visitor) override;

    // How long a run may go before the steps still running are named in a warning.
    static constexpr double StuckWarningSeconds = 30.0;

private:
    engine::Routine ScheduleRoutine();
    engine::Routine ProgressRoutine();
    void WarnAboutRunningSteps() const;

    std::vector<std::shared_ptr<BaseLoader>> _initializers;
    std::vector<engine::RoutineHandle> _runRoutines; // the current run's routines
};

MENAGERIE_TYPE(LoaderContainer, "framework::core::LoaderContainer", VorlaneAsset)

} // namespace framework::core
