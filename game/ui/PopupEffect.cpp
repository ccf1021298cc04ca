/*
 * Drives a popup's scale and alpha together, on a transform and a canvas group that may each be
 * null. Both directions begin with Stop, so a hide started during a show does not compete with the
 * show's tweens. PlayHide sets no start values and carries on from the size and alpha it finds.
 */
#include "game/ui/PopupEffect.h"

#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace game::ui {

namespace tw = engine::tween;

void PopupEffect::Stop(engine::Transform* target, engine::ui::CanvasGroup* group) {
    if (target) {
        tw::TweenManager::Kill(target);
    }
    if (group) {
        tw::TweenManager::Kill(group);
    }
}

void PopupEffect::PlayShow(engine::Transform* target, engine::ui::CanvasGroup* group, const Settings& s) {
    Stop(target, group);
    if (group) {
        group->SetAlpha(0);
    }
    tw::Fade(group, 1, s.timeToPlay);
    if (!target) {
        return;
    }
    target->SetLocalScale({s.smallSizeScale, s.smallSizeScale, 0});
    engine::Ref<engine::Transform> ref(target);
    // The shake waits for the scale to end because both drive the local scale. The Ref is tested
    // since the target may be destroyed by then.
    tw::Scale(target, s.normalSizeScale, s.timeToPlay).OnComplete([ref, s] {
        if (ref) {
            tw::ShakeScale(ref.Get(), s.timeToPlay, s.shakeScaleStrength, 10, 90, true);
        }
    });
}

void PopupEffect::PlayHide(engine::Transform* target, engine::ui::CanvasGroup* group, const Settings& s,
                           std::function<void()> onEnd) {
    Stop(target, group);
    tw::Fade(group, 0, s.timeToPlay);
    if (!target) {
        // No scale tween exists here to carry onEnd, so a delayed call of the same length runs it,
        // 0.25 by default.
        if (onEnd) {
            tw::DelayedCall(s.timeToPlay, std::move(onEnd));
        }
        return;
    }
    tw::Scale(target, s.smallSizeScale, s.timeToPlay).OnComplete(std::move(onEnd));
}

} // namespace game::ui
