#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/ScriptedFightStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

class HandPointHintAnim;

// The first fight: the hint points at the mana, the first click shows the go button, and the go button
// fights one fixed opponent.
class TutorialStep4 : public ScriptedFightStep, public engine::ui::IPointerClickHandler {
public:
    TutorialStep4();
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    void SetParts(game::ui::NewButton* goButton, engine::Transform* manaPanel, HandPointHintAnim* pointHint);
    game::ui::NewButton* GoButton() const { return _goButton.Get(); }
    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnActivated() override;
    void HideHint() override;
    void OnFightFailed() override;

private:
    engine::Ref<game::ui::NewButton> _goButton;
    engine::Ref<engine::Transform> _manaPanel;
    engine::Ref<HandPointHintAnim> _pointHint;
};

MENAGERIE_TYPE(TutorialStep4, "game::tutorial::TutorialStep4", ScriptedFightStep)

} // namespace game::tutorial
