#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/TutorialStep.h"

namespace game::shop {
class DeckController;
class PetSlotBlockHandler;
} // namespace game::shop

namespace game::tutorial {

class HandDragHintAnim;

// The first purchase: the line-up's slots blink for two seconds while nothing can be bought, then only the
// second "Scootie" card can be dragged and only the first slot takes it. The purchase opens the other card
// and every slot and moves on once it has cost enough.
class TutorialStep2b : public TutorialStep, public engine::ui::IPointerDownHandler {
public:
    void StopBlink();
    void OnBuyPet(const std::string& petName);
    void OnMergePet(const std::string& petName);
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    bool IsBuyPetSuccess() const { return _isBuyPetSuccess; }
    void SetParts(HandDragHintAnim* handDragAnim, game::shop::DeckController* deck,
                  game::shop::PetSlotBlockHandler* slotBlockHandler);
    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

    // Mana at or below which a purchase or merge moves on.
    static constexpr int AdvanceMana = 7;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<HandDragHintAnim> _handDragAnim;
    engine::Ref<game::shop::DeckController> _deckController;
    engine::Ref<game::shop::PetSlotBlockHandler> _slotBlockHandler;
    engine::RoutineHandle _blinkRoutine;
    bool _isBuyPetSuccess = false;
};

MENAGERIE_TYPE(TutorialStep2b, "game::tutorial::TutorialStep2b", TutorialStep)

} // namespace game::tutorial
