#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

// After the second fight: the mana is refilled, every card opens, and the player may freeze, unfreeze and
// buy freely while the pages are read.
class TutorialStep9 : public TutorialStep, public engine::ui::IPointerDownHandler {
public:
    void OnFreeze();
    void OnUnFreeze();
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    void SetParts(game::ui::NewButton* freezeBtn, game::ui::NewButton* unfreezeBtn);
    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnActivated() override;

private:
    engine::Ref<game::ui::NewButton> _freezeBtn;
    engine::Ref<game::ui::NewButton> _unfreezeBtn;
};

MENAGERIE_TYPE(TutorialStep9, "game::tutorial::TutorialStep9", TutorialStep)

} // namespace game::tutorial
