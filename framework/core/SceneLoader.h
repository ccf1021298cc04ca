#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/SceneInstance.h"

namespace framework::core {

// Runs the start-up container of its scene when the scene starts and passes its progress and its
// completion on, with the container's name as the hub id.
class SceneLoader : public SceneInstance<SceneLoader> {
public:
    using LoadingCompleted = std::function<void(const std::string& hubId)>;
    using LoadingProgress = std::function<void(const std::string& hubId, float progress)>;

    engine::Event<const std::string&> OnCompleted;
    engine::Event<const std::string&, float> OnProgress;

    // Runs the container once; ignored while a run is under way.
    void Run();
    std::shared_ptr<LoaderContainer> GetLoader() const { return _loader; }

    // Scene set-up.
    void SetLoader(std::shared_ptr<LoaderContainer> loader) { _loader = std::move(loader); }
    void SetRunAtStartup(bool runAtStartup) { _runAtStartup = runAtStartup; }

    // Before the first frame: the target frame rate becomes 60 and, when so configured, the run starts.
    void Start() override;
    void CleanUp() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void HandleProgress(float progress);
    void HandleCompleted();
    void Unsubscribe();

    std::shared_ptr<LoaderContainer> _loader;
    bool _runAtStartup = true;
    bool _hasRunningProcess = false;
    std::shared_ptr<LoaderContainer> _subscribed; // the container whose events reach this object
    int _completedToken = 0;
    int _progressToken = 0;
};

MENAGERIE_TYPE(SceneLoader, "framework::core::SceneLoader", engine::Component)

} // namespace framework::core
