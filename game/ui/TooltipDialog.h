#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

namespace game::ui {

// The long-press tooltip bubble: it flies out of the pressed control to its side (right of a control
// pressed in the left half of the screen, left otherwise) and back into it when hidden.
class TooltipDialog : public engine::Component {
public:
    void Show(const std::string& contentKey, const engine::Vector3& pressPosition,
              engine::ui::RectTransform* target);
    void Hide();

    // Scene set-up.
    void SetParts(engine::ui::Image* graphic, engine::ui::Text* contentTxt,
                  std::shared_ptr<engine::world::Sprite> shownOnLeft,
                  std::shared_ptr<engine::world::Sprite> shownOnRight);
    void SetDistance(float distance) { _distance = distance; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _graphic;
    engine::Ref<engine::ui::Text> _contentTxt;
    std::shared_ptr<engine::world::Sprite> _backgroundShownOnLeft;
    std::shared_ptr<engine::world::Sprite> _backgroundShownOnRight;
    float _distance = 30;
    float _animationDuration = 0.3f;
    engine::Vector3 _targetPos;
};

MENAGERIE_TYPE(TooltipDialog, "game::ui::TooltipDialog", engine::Component)

} // namespace game::ui
