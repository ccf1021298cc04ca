/*
 * Passes a loader's two events on to the transition bar as new targets, so the scene changes when
 * the bar has filled, not at the moment the loader finishes. SetParts has to run before Start,
 * because Start subscribes only to the loader it finds then; OnDestroy removes the same two
 * subscriptions by their stored tokens. References are tested before use, so a missing part only
 * drops its own effect. The login handlers are a separate path that shares three flags and this
 * object's routines, and a login result there ends in FetchComplete, which reveals the tap prompt.
 */
#include "game/ui/LoadingSceneController.h"

#include "engine/core/SceneManager.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/analytics/IAnalyticManager.h"
#include "game/ui/AudioManager.h"

namespace game::ui {

using framework::core::ServiceLocator;

void LoadingSceneController::SetParts(framework::core::SceneLoader* loader, LoadingProgressBar* bar,
                                      engine::GameObject* tapToPlayText, engine::ui::Button* proceedBtn) {
    _loader = loader;
    _loadingProgressBar = bar;
    _tapToPlayText = tapToPlayText;
    _proceedBtn = proceedBtn;
}

void LoadingSceneController::Start() {
    if (auto* loader = _loader.Get()) {
        _progressToken = loader->OnProgress.Subscribe(
            [this](const std::string& hubId, float progress) { OnLoaderProgress(hubId, progress); });
        _completedToken =
            loader->OnCompleted.Subscribe([this](const std::string& hubId) { OnLoaderCompleted(hubId); });
    }
    if (auto* bar = _loadingProgressBar.Get()) {
        bar->GetGameObject()->SetActive(true);
        // The completion captures nothing from this controller, because the bar survives scene
        // loads and can outlive this screen.
        bar->StartRun([](const std::string&) { engine::SceneManager::LoadScene("MainMenu"); });
        // A loader that finished before this screen appeared sends no more events.
        if (auto* loader = _loader.Get();
            loader && loader->GetLoader() && loader->GetLoader()->HasCompleted()) {
            OnLoaderCompleted(loader->GetLoader()->Name());
        }
    }
    if (auto* audio = ServiceLocator::Get<AudioManager>("default")) {
        audio->SetBackgroundAudio("bgm_main");
    }
}

void LoadingSceneController::OnDestroy() {
    // Both callbacks hold a bare pointer to this controller, so they must be off the loader before
    // the controller is gone.
    if (auto* loader = _loader.Get()) {
        loader->OnProgress.Unsubscribe(_progressToken);
        loader->OnCompleted.Unsubscribe(_completedToken);
    }
}

void LoadingSceneController::OnLoaderProgress(const std::string& hubId, float progress) {
    if (auto* bar = _loadingProgressBar.Get()) {
        bar->SetProgressValue(hubId, progress);
    }
}

void LoadingSceneController::OnLoaderCompleted(const std::string& hubId) {
    // Moves the target to 1 and lets the bar climb there. If the bar stands at 0.4, the remaining
    // 0.6 is 30 steps of 0.02, about 0.6 s, before the completion runs. A bar already at 1 is left
    // alone.
    if (auto* bar = _loadingProgressBar.Get(); bar && bar->CurrentProcess() < 1) {
        bar->SetProgressValue(hubId, 1);
    }
}

void LoadingSceneController::OnOpenBrowser() {
    _isBrowsing = true;
}

void LoadingSceneController::OnCloseBrowser() {
    _isBrowsing = false;
    StopAllRoutines();
    if (_isLogging) {
        _isLogging = false;
        StartRoutine(WaitForLoginTimeout());
    }
}

void LoadingSceneController::OnDeeplinkReceived() {
    _logInComplete = true;
}

void LoadingSceneController::OnOreLoginComplete(bool success) {
    _logInComplete = true;
    // Ends a timeout still waiting, so it cannot log "login timeout" after the result has come.
    StopAllRoutines();
    LogNetworkFlow("login completed");
    FetchComplete();
}

void LoadingSceneController::LogNetworkFlow(const std::string& step) {
    using framework::modules::analytics::AnalyticParameter;
    using framework::modules::analytics::IAnalyticManager;
    if (auto* analytics = ServiceLocator::Get<IAnalyticManager>("default")) {
        analytics->LogEvent("network_flow", {AnalyticParameter("step", step)});
    }
}

engine::Routine LoadingSceneController::WaitForLoginTimeout() {
    co_await engine::WaitForSeconds(LoginTimeoutSeconds);
    // The 15 seconds are the shortest wait: with a browser open the routine goes on frame by
    // frame. The completion flag is read only after that, so a login that finished meanwhile logs
    // no timeout.
    while (_isBrowsing) {
        co_await engine::NextFrame();
    }
    if (_logInComplete) {
        co_return;
    }
    LogNetworkFlow("login timeout");
    _isLogging = false;
}

void LoadingSceneController::FetchComplete() {
    if (auto* button = _proceedBtn.Get()) {
        button->GetGameObject()->SetActive(true);
        button->SetInteractable(true);
    }
    engine::GameObject* text = _tapToPlayText.Get();
    if (!text) {
        return;
    }
    text->SetActive(true);
    // The prefab already gives its text a group; a text from elsewhere gets one here, since the
    // fade needs it.
    auto* group = text->GetComponent<engine::ui::CanvasGroup>();
    if (!group) {
        group = text->AddComponent<engine::ui::CanvasGroup>();
    }
    group->SetAlpha(0);
    // One round takes 0.5 s up and 0.2 s down, 0.7 s in all, and ends at the alpha 0 it began
    // with, so the repeat shows no jump.
    engine::tween::Sequence::Create()
        .Append(engine::tween::Fade(group, 1, 0.5f))
        .Append(engine::tween::Fade(group, 0, 0.2f))
        .SetLoops(-1)
        .SetTarget(group);
}

void LoadingSceneController::Reflect(engine::Visitor& visitor) {
    // The four scene references are visited after the base's fields; flags and tokens belong to a
    // single run and stay out.
    Component::Reflect(visitor);
    visitor.Field("_loader", _loader);
    visitor.Field("_loadingProgressBar", _loadingProgressBar);
    visitor.Field("_tapToPlayText", _tapToPlayText);
    visitor.Field("_proceedBtn", _proceedBtn);
}

} // namespace game::ui
