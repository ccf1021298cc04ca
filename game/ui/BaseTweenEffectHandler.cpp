/*
 * Opens or closes an object through the effect component on it, with plain activation as the
 * fallback, so callers need not know which objects are animated.
 */
#include "game/ui/BaseTweenEffectHandler.h"

#include "engine/core/GameObject.h"

namespace game::ui {

void BaseTweenEffectHandler::ShowOn(engine::GameObject* object) {
    if (auto* handler = object->GetComponent<BaseTweenEffectHandler>()) {
        handler->Show();
    } else {
        object->SetActive(true);
    }
}

void BaseTweenEffectHandler::HideOn(engine::GameObject* object) {
    if (auto* handler = object->GetComponent<BaseTweenEffectHandler>()) {
        // Runs with the default arguments: no callback, and inactiveMainObject true.
        handler->Hide();
    } else {
        object->SetActive(false);
    }
}

void BaseTweenEffectHandler::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_showTween", _showTween);
    visitor.Field("_hideTween", _hideTween);
}

} // namespace game::ui
