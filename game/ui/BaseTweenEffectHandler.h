#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "game/ui/TweenInfo.h"

namespace game::ui {

// The show and hide effect of a panel; screens and panels open and close through this base.
class BaseTweenEffectHandler : public engine::Component {
public:
    virtual void Show(std::function<void()> onComplete = {}) = 0;
    virtual void Hide(std::function<void()> onComplete = {}, bool inactiveMainObject = true) = 0;
    // Shows or hides an object through its effect, or at once where it has none.
    static void ShowOn(engine::GameObject* object);
    static void HideOn(engine::GameObject* object);

    TweenInfo& ShowTween() { return _showTween; }
    TweenInfo& HideTween() { return _hideTween; }

    void Reflect(engine::Visitor& visitor) override;

protected:
    TweenInfo _showTween{{}, 1, 0.3f, 0, engine::tween::Ease::OutBack};
    TweenInfo _hideTween{{}, 0, 0.2f, 0, engine::tween::Ease::InBack};
};

MENAGERIE_TYPE(BaseTweenEffectHandler, "game::ui::BaseTweenEffectHandler", engine::Component)

} // namespace game::ui
