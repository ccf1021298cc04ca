#pragma once

#include <string>

#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/TutorialStep.h"

namespace game::tutorial {

// Buying with what the sale paid: a purchase, or one merged into a line-up pet, that brings the mana to 2 or
// less closes selling again and moves on.
class TutorialStep7 : public TutorialStep, public engine::ui::IPointerClickHandler {
public:
    void OnBuyPet(const std::string& petName);
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    static constexpr int AdvanceMana = 2;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

MENAGERIE_TYPE(TutorialStep7, "game::tutorial::TutorialStep7", TutorialStep)

} // namespace game::tutorial
