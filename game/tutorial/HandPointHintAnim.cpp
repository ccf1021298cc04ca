/*
 * Places a hand beside a target through the target's own transform and switches its object on or
 * off; a null target changes nothing.
 */
#include "game/tutorial/HandPointHintAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::tutorial {

void HandPointHintAnim::Show(engine::Transform* target) {
    if (!target) {
        return;
    }
    float width = 0;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(target)) {
        width = rect->GetRect().width;
    }
    // A width of 100 gives 20 + 50 = 70; a target without a rectangle gives 20.
    GetTransform()->SetPosition(target->TransformPoint({Gap + width / 2, 0, 0}));
    GetGameObject()->SetActive(true);
}

void HandPointHintAnim::Hide() {
    GetGameObject()->SetActive(false);
}

} // namespace game::tutorial
