/*
 * Drives one run of the scene's container: Start may trigger Run, which subscribes to the
 * container's events and starts it. Progress is passed on until completion, which drops the
 * subscriptions, tells the listeners and then allows another run.
 */
#include "framework/core/SceneLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace framework::core {

void SceneLoader::Start() {
    engine::Application::SetTargetFrameRate(60);
    if (_runAtStartup && _loader) {
        // Only the start-up path resets the container; a direct Run starts it as it stands.
        _loader->Reset();
        Run();
    }
}

void SceneLoader::Run() {
    if (_hasRunningProcess) {
        return;
    }
    if (!_loader) {
        engine::Log::Error("SceneLoader '" + GetGameObject()->Name() + "' has no loader container to run");
        return;
    }
    _hasRunningProcess = true;
    // Remembered apart from _loader, so Unsubscribe still reaches the right container after
    // SetLoader swaps it.
    _subscribed = _loader;
    _completedToken = _loader->OnInitializeComplete.Subscribe([this] { HandleCompleted(); });
    _progressToken = _loader->OnInitializeProgressing.Subscribe([this](float p) { HandleProgress(p); });
    _loader->RunInitialize();
}

void SceneLoader::HandleProgress(float progress) {
    if (_loader && OnProgress.HasSubscribers()) {
        OnProgress.Invoke(_loader->Name(), progress);
    }
}

void SceneLoader::HandleCompleted() {
    if (_loader) {
        Unsubscribe();
        // The running flag is still set here, so a listener that calls Run is ignored.
        OnCompleted.Invoke(_loader->Name());
    }
    _hasRunningProcess = false;
}

void SceneLoader::Unsubscribe() {
    if (_subscribed) {
        _subscribed->OnInitializeComplete.Unsubscribe(_completedToken);
        _subscribed->OnInitializeProgressing.Unsubscribe(_progressToken);
        _subscribed.reset();
    }
}

void SceneLoader::CleanUp() {
    SceneInstance<SceneLoader>::CleanUp();
    Unsubscribe(); // a container that outlives this object must not call into it
}

void SceneLoader::Reflect(engine::Visitor& visitor) {
    SceneInstance<SceneLoader>::Reflect(visitor);
    visitor.Field("_loader", _loader);
    visitor.Field("_runAtStartup", _runAtStartup);
}

} // namespace framework::core
