/*
 * Leads the player from the mana panel to the go button by moving one pointing hint, and leaves
 * the fight itself to ScriptedFightStep. The go button's active state doubles as the record of
 * progress: a click reveals the button only while it is hidden, and a failed fight switches it on
 * again with the hint over it.
 */
#include "game/tutorial/TutorialStep4.h"

#include "game/tutorial/HandPointHintAnim.h"

namespace game::tutorial {

TutorialStep4::TutorialStep4() {
    SetFight({"Meowing Sneak"}, "tut_dialogue_1_4");
}

void TutorialStep4::SetParts(game::ui::NewButton* goButton, engine::Transform* manaPanel,
                             HandPointHintAnim* pointHint) {
    _goButton = goButton;
    _manaPanel = manaPanel;
    _pointHint = pointHint;
}

void TutorialStep4::OnActivated() {
    ScriptedFightStep::OnActivated();
    if (HandPointHintAnim* hint = _pointHint.Get()) {
        hint->Show(_manaPanel.Get());
    }
}

void TutorialStep4::OnPointerClick(engine::ui::PointerEventData&) {
    if (IsLeaving()) {
        return;
    }
    CompleteTextWriter();
    game::ui::NewButton* go = _goButton.Get();
    // Only a click that finds the button hidden reveals it and moves the hint; later clicks just
    // finish the text.
    if (go && !go->GetGameObject()->ActiveInHierarchy()) {
        go->GetGameObject()->SetActive(true);
        if (HandPointHintAnim* hint = _pointHint.Get()) {
            hint->Show(go->GetTransform());
        }
    }
}

void TutorialStep4::HideHint() {
    if (HandPointHintAnim* hint = _pointHint.Get()) {
        hint->Hide();
    }
}

void TutorialStep4::OnFightFailed() {
    if (game::ui::NewButton* go = _goButton.Get()) {
        go->GetGameObject()->SetActive(true);
        if (HandPointHintAnim* hint = _pointHint.Get()) {
            hint->Show(go->GetTransform());
        }
    }
}

void TutorialStep4::Reflect(engine::Visitor& visitor) {
    ScriptedFightStep::Reflect(visitor);
    visitor.Field("_goButton", _goButton);
    visitor.Field("_manaPanel", _manaPanel);
    visitor.Field("_pointHint", _pointHint);
}

} // namespace game::tutorial
