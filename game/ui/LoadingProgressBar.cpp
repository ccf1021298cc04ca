#include "game/ui/LoadingProgressBar.h"

#include "engine/core/SceneManager.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void LoadingProgressBar::Awake() {
    framework::core::ServiceLocator::Add<LoadingProgressBar>(this, true, "default");
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void LoadingProgressBar::SetParts(engine::ui::Slider* mainSlider, engine::GameObject* mainLogo,
                                  engine::GameObject* mask) {
    _mainSlider = mainSlider;
    _mainLogo = mainLogo;
    _mask = mask;
}

void LoadingProgressBar::SetSlider(float value) {
    if (auto* slider = _mainSlider.Get()) {
        slider->SetValueWithoutNotify(value);
    }
}

void LoadingProgressBar::StartRun(LoadingCompleted onLoadingComplete) {
    _busySetOn = ViewManager::Instance();
    if (auto* viewManager = _busySetOn.Get()) {
        viewManager->SetPendingShowViewStatus(true);
    }
    _currentProcess = 0;
    _nextProcess = 0;
    SetSlider(0);
    _onLoadingCompleted = std::move(onLoadingComplete);
    // An inactive bar could not run its crawl and would hold the busy flag for good.
    if (!GetGameObject()->ActiveInHierarchy()) {
        GetGameObject()->SetActive(true);
    }
    StopRoutine(_crawl); // one crawl at a time, or the bar would climb twice as fast
    _crawl = StartRoutine(Crawl());
}

void LoadingProgressBar::LoadSceneThroughBar(std::string sceneName) {
    auto* bar = framework::core::ServiceLocator::Get<LoadingProgressBar>("default");
    if (!bar) {
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    bar->GetGameObject()->SetActive(true);
    bar->StartRun([sceneName](const std::string&) { engine::SceneManager::LoadScene(sceneName); });
    if (bar->CurrentProcess() < 1) {
        bar->SetProgressValue({}, 1);
    }
}

void LoadingProgressBar::SetProgressValue(const std::string&, float value) {
    if (value > _currentProcess) {
        _nextProcess = value;
    }
}

engine::Routine LoadingProgressBar::Crawl() {
    while (true) {
        if (_currentProcess >= 1) {
            if (_onLoadingCompleted) {
                LoadingCompleted completed = _onLoadingCompleted;
                completed("");
            }
            co_await engine::WaitForSeconds(HideDelaySeconds);
            // Only the flag it set itself: the next scene's screens may have set theirs meanwhile (a login
            // under way, an alert), and clearing it would let input through under them.
            if (auto* viewManager = ViewManager::Instance(); viewManager && viewManager == _busySetOn.Get()) {
                viewManager->SetPendingShowViewStatus(false);
            }
            if (auto* logo = _mainLogo.Get()) {
                logo->SetActive(false);
            }
            if (auto* mask = _mask.Get()) {
                mask->SetActive(true);
            }
            SetSlider(0);
            GetGameObject()->SetActive(false); // ends this routine
            co_return;
        }
        if (_currentProcess > _nextProcess) {
            co_await engine::WaitForSeconds(IdleCheckSeconds);
        } else {
            _currentProcess += Step;
            SetSlider(_currentProcess);
            co_await engine::WaitForSeconds(StepSeconds);
        }
    }
}

void LoadingProgressBar::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainSlider", _mainSlider);
    visitor.Field("_mainLogo", _mainLogo);
    visitor.Field("_mask", _mask);
}

} // namespace game::ui
