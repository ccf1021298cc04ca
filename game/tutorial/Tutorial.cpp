/*
 * Chains the tutorial's steps and keeps one step that can be parked for later. OnEnable links each
 * step to its successor and gives the last one the callback that ends the tutorial, which cleans
 * up the slot blocker and hides the object. SetPendingNextStep and PlayNextPendingStep let a step
 * wait until something outside the chain, such as a fight, is over.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/os/Preferences.h"
#include "engine/os/Random.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LoadingProgressBar.h"

namespace game::tutorial {

void Tutorial::SetParts(std::vector<TutorialStep*> steps, game::shop::PetSlotBlockHandler* slotBlockHandler,
                        game::ui::NewButton* homeButton) {
    _tutorialSteps.clear();
    for (TutorialStep* step : steps) {
        _tutorialSteps.emplace_back(step);
    }
    _slotBlockHandler = slotBlockHandler;
    _homeButton = homeButton;
}

void Tutorial::Awake() {
    if (auto* blocker = _slotBlockHandler.Get()) {
        blocker->Initialize();
    }
    if (auto* home = _homeButton.Get()) {
        // Only a replay offers the way home: a first run goes through to the end.
        home->GetGameObject()->SetActive(engine::os::Preferences::GetInt(ShowedPreference, 0) > 0);
    }
}

void Tutorial::OnEnable() {
    for (size_t i = 0; i < _tutorialSteps.size(); ++i) {
        TutorialStep* step = _tutorialSteps[i].Get();
        if (!step) {
            continue;
        }
        // With three steps, 0 leads to 1 and 1 to 2, while step 2 gets no successor but the
        // completion callback. A lone step counts as the last.
        bool last = i + 1 == _tutorialSteps.size();
        if (last) {
            engine::Ref<Tutorial> self(this);
            step->Initialize(nullptr, [self] {
                if (self) {
                    self->OnComplete();
                }
            });
        } else {
            step->Initialize(_tutorialSteps[i + 1].Get(), nullptr);
        }
    }
}

void Tutorial::Show() {
    // Activation comes before the preference is written: when it runs Awake, that must still read
    // the value earlier runs left, or a first run would already show the home button.
    GetGameObject()->SetActive(true);
    engine::os::Preferences::SetInt(ShowedPreference, 1);
}

void Tutorial::OnComplete() {
    if (auto* blocker = _slotBlockHandler.Get()) {
        blocker->CleanUp();
    }
    GetGameObject()->SetActive(false);
}

void Tutorial::SetPendingNextStep(engine::Object* step) {
    // The cast gives null for an object that is not a step, so passing one, or null, clears what
    // was pending.
    _pendingNextStep = dynamic_cast<TutorialStep*>(step);
}

void Tutorial::PlayNextPendingStep() {
    TutorialStep* step = _pendingNextStep.Get();
    if (!step) {
        return;
    }
    // Cleared before the step is activated, so a pending step set during the activation is kept
    // and a repeated call does not start the same step again.
    _pendingNextStep = nullptr;
    step->GetGameObject()->SetActive(true);
}

void Tutorial::OnGoHomeClick() {
    game::ui::LoadingProgressBar::LoadSceneThroughBar("MainMenu");
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayUIAudio("button");
        audio->SetBackgroundAudio("bgm_mainmenu_return_" +
                                  std::to_string(engine::os::Random::Shared().Range(1, 4)));
    }
}

void Tutorial::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_tutorialSteps", _tutorialSteps);
    visitor.Field("_slotBlockHandler", _slotBlockHandler);
    visitor.Field("_homeButton", _homeButton);
    visitor.Field("_pendingNextStep", _pendingNextStep);
}

} // namespace game::tutorial
