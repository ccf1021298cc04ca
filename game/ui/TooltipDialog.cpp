/*
 * Shows a text bubble beside a control and animates it out of and back into that control. Show
 * works out the destination, starts the bubble at the target's centre with zero scale, and tweens
 * both position and scale. It stores the starting point in _targetPos, which Hide uses as the
 * place to return to. The object is active from Show until Hide's scale tween has finished.
 */
#include "game/ui/TooltipDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

namespace tw = engine::tween;
using engine::Vector3;

// Keeps a transform that was already set. Show repeats the lookup, so it does not depend on this
// having run.
void TooltipDialog::Awake() {
    if (!_rectTransform) {
        _rectTransform = dynamic_cast<engine::ui::RectTransform*>(GetTransform());
    }
}

void TooltipDialog::SetParts(engine::ui::Image* graphic, engine::ui::Text* contentTxt,
                             std::shared_ptr<engine::world::Sprite> shownOnLeft,
                             std::shared_ptr<engine::world::Sprite> shownOnRight) {
    _graphic = graphic;
    _contentTxt = contentTxt;
    _backgroundShownOnLeft = std::move(shownOnLeft);
    _backgroundShownOnRight = std::move(shownOnRight);
}

void TooltipDialog::Show(const std::string& contentKey, const Vector3& pressPosition,
                         engine::ui::RectTransform* target) {
    engine::ui::RectTransform* own =
        _rectTransform ? _rectTransform.Get() : dynamic_cast<engine::ui::RectTransform*>(GetTransform());
    // A request that arrives while the bubble is still moving is dropped, leaving its text and
    // destination unchanged.
    if (!own || !target || tw::TweenManager::IsTweening(own)) {
        return;
    }
    // A press exactly in the middle counts as left: on a screen 1920 wide, x = 960 opens the
    // bubble to the right.
    bool onLeft = pressPosition.x <= static_cast<float>(engine::ui::Screen::Width() / 2);
    float sign = onLeft ? 1.0f : -1.0f;
    if (auto* image = _graphic.Get()) {
        // The picture is named after the side of the press, not the side the bubble opens to.
        image->SetSprite(onLeft ? _backgroundShownOnLeft : _backgroundShownOnRight);
    }
    if (auto* text = _contentTxt.Get()) {
        text->SetText(LanguageManager::GetResourceByKey(contentKey));
    }
    // Placed beside the target in the target's own space, to find the destination in world space.
    engine::Transform* parent = own->Parent();
    // Changing parents would lose the drawing order among the siblings, so the index is saved and
    // put back below.
    int sibling = own->GetSiblingIndex();
    own->SetParent(target, false);
    // Distance between centres: half of each width plus the gap. A target 100 wide, a bubble 300
    // wide and a gap of 30 give 230.
    float offset = _distance + (target->Size().x + own->Size().x) * 0.5f;
    own->SetLocalPosition({sign * offset, 0, own->LocalPosition().z});
    // Must be read while the bubble is still a child of the target, so that the target's scale and
    // rotation are included.
    Vector3 destination = own->Position();
    own->SetParent(parent, true);
    own->SetSiblingIndex(sibling);

    // Saved at showing time; if the target moves later, the bubble still returns to this point.
    _targetPos = target->Position();
    own->SetPosition(_targetPos);
    own->SetLocalScale(Vector3::Zero());
    tw::Move(own, destination, _animationDuration);
    tw::Scale(own, 1.0f, _animationDuration);
    // Activated after it has been moved and scaled to zero, so it does not flash at its old place.
    GetGameObject()->SetActive(true);
    if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
        audio->PlayUIAudio("button");
    }
}

// Needs an earlier Show, which sets _targetPos. The object is switched off when the shrinking
// ends, so the return stays visible.
void TooltipDialog::Hide() {
    engine::Transform* own = GetTransform();
    tw::Move(own, _targetPos, _animationDuration);
    // The tween can outlive the object, so the callback checks the reference first.
    engine::Ref<engine::GameObject> self(GetGameObject());
    tw::Scale(own, 0.0f, _animationDuration).OnComplete([self] {
        if (self) {
            self->SetActive(false);
        }
    });
}

void TooltipDialog::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_rectTransform", _rectTransform);
    visitor.Field("_graphic", _graphic);
    visitor.Field("_contentTxt", _contentTxt);
    visitor.Field("_backgroundShownOnLeft", _backgroundShownOnLeft);
    visitor.Field("_backgroundShownOnRight", _backgroundShownOnRight);
    visitor.Field("_distance", _distance);
    visitor.Field("_animationDuration", _animationDuration);
}

} // namespace game::ui
