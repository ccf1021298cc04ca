#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialStep.h"

namespace game::shop {
class PetSlotBlockHandler;
}

namespace game::tutorial {

class HandDragHintAnim;

// Merging: the empty slots are covered and the hint drags the shop card that matches a line-up pet onto it.
// The merge opens the last card and the slots and types the merge tip; the step moves on once the
// purchases have spent the mana.
class TutorialStep3 : public TutorialStep, public engine::ui::IPointerClickHandler {
public:
    void CheckUpgradePetHint();
    void OnBuyPet(const std::string& petName);
    void OnMergePet(const std::string& petName);
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    void SetParts(HandDragHintAnim* handDragAnim, engine::ui::Text* contentText,
                  game::shop::PetSlotBlockHandler* slotBlockHandler);
    engine::ui::Text* ContentText() const { return _contentText.Get(); }
    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr int AdvanceMana = 1;
    static constexpr float HintCheckDelay = 0.2f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Advance();

    engine::Ref<HandDragHintAnim> _handDragAnim;
    engine::Ref<engine::ui::Text> _contentText;
    engine::Ref<game::shop::PetSlotBlockHandler> _slotBlockHandler;
};

MENAGERIE_TYPE(TutorialStep3, "game::tutorial::TutorialStep3", TutorialStep)

} // namespace game::tutorial
