#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/shop/ITutorial.h"
#include "game/shop/PetSlotBlockHandler.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

// The controller of the "Tutorial" scene: it chains the scripted steps, keeps the step that the battle
// screen's return to the shop resumes, holds the slot blocker and offers the way home on a replay.
class Tutorial : public engine::Component, public game::shop::ITutorial {
public:
    // Activates the tutorial and marks it as seen.
    void Show();
    // The advance of the last step: the fakes go and the tutorial object goes inactive.
    void OnComplete();
    void SetPendingNextStep(engine::Object* step) override;
    void PlayNextPendingStep() override;
    // The home button: the transition bar runs to full and loads "MainMenu", with the menu's return music.
    void OnGoHomeClick();

    TutorialStep* PendingNextStep() const { return _pendingNextStep.Get(); }
    const std::vector<engine::Ref<TutorialStep>>& Steps() const { return _tutorialSteps; }
    game::shop::PetSlotBlockHandler* SlotBlockHandler() const { return _slotBlockHandler.Get(); }
    game::ui::NewButton* HomeButton() const { return _homeButton.Get(); }

    // Scene set-up.
    void SetParts(std::vector<TutorialStep*> steps, game::shop::PetSlotBlockHandler* slotBlockHandler,
                  game::ui::NewButton* homeButton);

    void Awake() override;
    void OnEnable() override;
    void Reflect(engine::Visitor& visitor) override;

    // Written 1 when the tutorial has been seen; the login screen reads it.
    static constexpr const char* ShowedPreference = "IsShowedTutorital";

private:
    std::vector<engine::Ref<TutorialStep>> _tutorialSteps;
    engine::Ref<game::shop::PetSlotBlockHandler> _slotBlockHandler;
    engine::Ref<game::ui::NewButton> _homeButton;
    engine::Ref<TutorialStep> _pendingNextStep;
};

MENAGERIE_TYPE(Tutorial, "game::tutorial::Tutorial", engine::Component, game::shop::ITutorial)

} // namespace game::tutorial
