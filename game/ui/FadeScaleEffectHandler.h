#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/BaseTweenEffectHandler.h"

namespace game::ui {

// Fades its object's canvas group and scales the object between the hide and the show end values
// (scales relative to the object's scale when first initialised).
class FadeScaleEffectHandler : public BaseTweenEffectHandler {
public:
    void Show(std::function<void()> onComplete = {}) override;
    void Hide(std::function<void()> onComplete = {}, bool inactiveMainObject = true) override;

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void Init();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Vector3 _originScale = engine::Vector3::One();
    bool _isInited = false;
};

MENAGERIE_TYPE(FadeScaleEffectHandler, "game::ui::FadeScaleEffectHandler", BaseTweenEffectHandler)

} // namespace game::ui
