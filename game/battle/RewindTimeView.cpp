/*
 * Runs one showing of the splash from activation to hiding. OnEnable resets the opacity and
 * restarts the clip, and OnEndClip, called when the clip is over, fades the group and then
 * deactivates the object, so that the next activation starts afresh.
 */
#include "game/battle/RewindTimeView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"

namespace game::battle {

void RewindTimeView::SetParts(engine::ui::CanvasGroup* mainCanvasGroup, float timeToFade) {
    _mainCanvasGroup = mainCanvasGroup;
    _timeToFade = timeToFade;
}

void RewindTimeView::OnEnable() {
    if (auto* group = _mainCanvasGroup.Get()) {
        // A fade left from an earlier showing would hide this one.
        engine::tween::TweenManager::Kill(group);
        group->SetAlpha(1);
    }
    // The clip plays from its start at every showing.
    if (auto* animator = GetComponent<engine::world::Animator>()) {
        // Without a controller or a default state there is no clip to start, and the splash just
        // stands opaque.
        if (animator->Controller() && animator->Controller()->DefaultState()) {
            animator->Play(animator->Controller()->DefaultState()->name);
        }
    }
}

void RewindTimeView::OnEndClip() {
    // The view may be gone before the fade ends, so the callback holds a checked reference instead
    // of this.
    engine::Ref<RewindTimeView> self(this);
    engine::tween::Fade(_mainCanvasGroup.Get(), 0, _timeToFade).OnComplete([self] {
        if (self) {
            self->GetGameObject()->SetActive(false);
        }
    });
}

void RewindTimeView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainCanvasGroup", _mainCanvasGroup);
    visitor.Field("_timeToFade", _timeToFade);
}

} // namespace game::battle
