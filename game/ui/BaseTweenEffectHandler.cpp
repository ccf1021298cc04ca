#include "game/ui/BaseTweenEffectHandler.h"

namespace game::ui {

void BaseTweenEffectHandler::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_showTween", _showTween);
    visitor.Field("_hideTween", _hideTween);
}

} // namespace game::ui
