/*
 * Shows and hides an object by running an alpha fade and a scale change side by side, each pair as
 * one sequence. Init records the full size and finds the canvas group once, and Show and Hide both
 * measure their scales from that size. Each direction kills the other's stored sequence before it
 * starts, so the two never pull on the object together. The timings and end values come from
 * _showTween and _hideTween.
 */
#include "game/ui/FadeScaleEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game::ui {

using engine::tween::Sequence;
using engine::tween::Tween;

void FadeScaleEffectHandler::Awake() {
    Init();
}

// Runs its body once, so Awake, Show and Hide can come in any order. Reading the scale again
// during a tween would take a half-shrunk size for the full one.
void FadeScaleEffectHandler::Init() {
    if (_isInited) {
        return;
    }
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup) {
        _canvasGroup = GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
    _originScale = GetTransform()->LocalScale();
    _isInited = true;
}

void FadeScaleEffectHandler::Show(std::function<void()> onComplete) {
    Init();
    // A hide still running would keep driving the alpha and scale down and could deactivate the
    // object at its end.
    _hideTween.tween.Kill(false);
    GetGameObject()->SetActive(true);
    auto* group = _canvasGroup.Get();
    // The hidden pose is set at once, so the object holds it through the delay. With a hide end
    // value of 0.5 and an original scale of 2, it starts at alpha 0.5 and scale 1.
    group->SetAlpha(_hideTween.endValue);
    GetTransform()->SetLocalScale(_originScale * _hideTween.endValue);
    Tween fade = engine::tween::Fade(group, _showTween.endValue, _showTween.duration);
    fade.SetDelay(_showTween.delay).SetEase(_showTween.ease);
    Tween scale =
        engine::tween::Scale(GetTransform(), _originScale * _showTween.endValue, _showTween.duration);
    scale.SetDelay(_showTween.delay).SetEase(_showTween.ease);
    Sequence sequence = Sequence::Create();
    sequence.Append(fade).Join(scale).SetTarget(this);
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        // Calling an empty std::function throws, and the default argument is empty.
        if (onComplete) {
            onComplete();
        }
    });
    _showTween.tween = sequence;
}

// Unlike Show, this sets no starting pose: the tweens leave from the current alpha and scale, so a
// half-finished show turns back smoothly.
void FadeScaleEffectHandler::Hide(std::function<void()> onComplete, bool inactiveMainObject) {
    Init();
    _showTween.tween.Kill(false);
    Tween fade = engine::tween::Fade(_canvasGroup.Get(), _hideTween.endValue, _hideTween.duration);
    fade.SetDelay(_hideTween.delay).SetEase(_hideTween.ease);
    Tween scale =
        engine::tween::Scale(GetTransform(), _originScale * _hideTween.endValue, _hideTween.duration);
    scale.SetDelay(_hideTween.delay).SetEase(_hideTween.ease);
    Sequence sequence = Sequence::Create();
    sequence.Append(fade).Join(scale).SetTarget(this);
    engine::Ref<engine::GameObject> self(GetGameObject());
    sequence.OnComplete([self, inactiveMainObject, onComplete = std::move(onComplete)] {
        // The object goes inactive before the callback runs, so the callback may show it again
        // without being undone.
        if (inactiveMainObject && self) {
            self->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    _hideTween.tween = sequence;
}

void FadeScaleEffectHandler::Reflect(engine::Visitor& visitor) {
    BaseTweenEffectHandler::Reflect(visitor);
    // The original scale and the init flag are not visited; Init sets them at run time.
    visitor.Field("_canvasGroup", _canvasGroup);
}

} // namespace game::ui
