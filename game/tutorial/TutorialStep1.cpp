/*
 * Empties and hides the line-up behind the welcome pages, and leaves on the first tap that finds
 * them all typed.
 */
#include "game/tutorial/TutorialStep1.h"

#include "game/shop/LineUpShop.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep1::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::LineUpShop* lineUp = TutorialShop::LineUp()) {
        lineUp->InitData(game::net::MakeList<std::shared_ptr<game::net::Models::PetModel>>(), 2);
        lineUp->Hide();
    }
}

void TutorialStep1::OnPointerDown(engine::ui::PointerEventData&) {
    // IsLeaving is tested first, so a tap during the fade turns no page.
    if (IsLeaving() || !CompleteTextWriter()) {
        return;
    }
    PlayUIAudio("button");
    LogTag("tut_dialogue_1_1");
    OnNextStep();
}

} // namespace game::tutorial
