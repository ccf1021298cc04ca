/*
 * Builds tweens from a getter and setter pair, and delayed calls as tweens that animate nothing.
 * The typed overloads forward to one template, which wraps the pair in a plugin and hands it to
 * NewTween, where the tween is registered with the manager. The getter is not called here but when
 * the tween starts.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValuePlugin.h"

namespace engine::tween {
namespace {
template <class T>
Tween Make(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // With either function empty, nothing is registered and the caller gets a default Tween.
    if (!getter || !setter) {
        return {};
    }
    auto plugin = std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end);
    return Tween(detail::NewTween(target, duration, std::move(plugin)));
}
} // namespace

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    return Make<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration) {
    return Make<Vector2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration) {
    return Make<Vector3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
    return Make<Color>(target, std::move(getter), std::move(setter), end, duration);
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, not its delay, so the callback fires on completion.
    Tween t(detail::NewTween(nullptr, seconds, nullptr));
    t.SetEase(Ease::Linear);
    t.OnComplete(std::move(callback));
    return t;
}

} // namespace engine::tween
