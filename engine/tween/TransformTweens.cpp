/*
 * Builds tweens that drive a Transform. A public function picks a getter and setter pair for one
 * property, and a helper such as Vector, Axis or ShakeWith wraps the pair in a plugin and passes
 * it to Make, which creates and registers the core. Nothing moves during these calls: the core
 * starts the plugin later, which then reads its start value through the getter and writes through
 * the setter.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/JumpPlugin.h"
#include "engine/tween/PathPlugin.h"
#include "engine/tween/PunchPlugin.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValuePlugin.h"

namespace engine::tween {
namespace {

// The tween only calls these while the transform is alive (it is the tween's target).
struct Accessors {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Accessors WorldPosition(Transform* t) {
    return {[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}
Accessors LocalPosition(Transform* t) {
    return {[t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
}
Accessors LocalScale(Transform* t) {
    return {[t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}
Accessors WorldEuler(Transform* t) {
    return {[t] { return t->EulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }};
}
Accessors LocalEuler(Transform* t) {
    return {[t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }};
}

// Passing t as the target lets TweenCore test TargetGone before it starts or applies the plugin,
// whose functions hold the bare pointer.
Tween Make(Transform* t, float duration, std::unique_ptr<TweenPlugin> plugin) {
    return Tween(detail::NewTween(t, duration, std::move(plugin)));
}

Tween Vector(Transform* t, Accessors a, Vector3 end, float duration) {
    if (!t) {
        return {};
    }
    return Make(t, duration, std::make_unique<ValuePlugin<Vector3>>(std::move(a.get), std::move(a.set), end));
}

// One component of a vector; the others are read fresh at every write.
Tween Axis(Transform* t, Accessors a, int axis, float end, float duration) {
    if (!t) {
        return {};
    }
    // Both lambdas need the getter, so they copy it; moving it into the first would leave nothing
    // reliable for the second.
    auto get = [g = a.get, axis] {
        Vector3 v = g();
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
    auto set = [g = a.get, s = a.set, axis](float value) {
        // If another tween took y from 0 to 5 since the last write, an x tween puts back 5, so
        // MoveX and MoveY can run together.
        Vector3 v = g();
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        s(v);
    };
    return Make(t, duration, std::make_unique<ValuePlugin<float>>(get, set, end));
}

Tween JumpWith(Transform* t, Accessors a, Vector3 end, float power, int jumps, float duration) {
    if (!t) {
        return {};
    }
    return Make(t, duration,
                std::make_unique<JumpPlugin>(std::move(a.get), std::move(a.set), end, power, jumps));
}

Tween ShakeWith(Transform* t, Accessors a, float duration, Vector3 strength, int vibrato, float randomness,
                bool snapping, bool fadeOut) {
    if (!t) {
        return {};
    }
    // duration goes to both: the core times the cycle with it, and the plugin multiplies it by
    // vibrato, so 0.5 s at 10 gives 5 segments. The seed is drawn once per tween, so loops repeat
    // the same tosses.
    return Make(t, duration,
                std::make_unique<ShakePlugin>(std::move(a.get), std::move(a.set), duration, strength, vibrato,
                                              randomness, snapping, fadeOut, TweenManager::NextSeed()));
}

Tween PunchWith(Transform* t, Accessors a, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) {
        return {};
    }
    return Make(t, duration,
                std::make_unique<PunchPlugin>(std::move(a.get), std::move(a.set), punch, duration, vibrato,
                                              elasticity));
}

} // namespace

// Only the end is fixed here. The start is read when play begins, so a Move appended after another
// sets out from where that one ended.
Tween Move(Transform* t, Vector3 end, float d) {
    return t ? Vector(t, WorldPosition(t), end, d) : Tween();
}
Tween MoveX(Transform* t, float end, float d) {
    return t ? Axis(t, WorldPosition(t), 0, end, d) : Tween();
}
Tween MoveY(Transform* t, float end, float d) {
    return t ? Axis(t, WorldPosition(t), 1, end, d) : Tween();
}
Tween MoveZ(Transform* t, float end, float d) {
    return t ? Axis(t, WorldPosition(t), 2, end, d) : Tween();
}
Tween LocalMove(Transform* t, Vector3 end, float d) {
    return t ? Vector(t, LocalPosition(t), end, d) : Tween();
}
Tween LocalMoveX(Transform* t, float end, float d) {
    return t ? Axis(t, LocalPosition(t), 0, end, d) : Tween();
}
Tween LocalMoveY(Transform* t, float end, float d) {
    return t ? Axis(t, LocalPosition(t), 1, end, d) : Tween();
}
Tween LocalMoveZ(Transform* t, float end, float d) {
    return t ? Axis(t, LocalPosition(t), 2, end, d) : Tween();
}

Tween Scale(Transform* t, Vector3 end, float d) {
    return t ? Vector(t, LocalScale(t), end, d) : Tween();
}
Tween Scale(Transform* t, float end, float d) {
    // Sets all three axes to end: a scale of (1, 2, 1) sent to 3 becomes (3, 3, 3), losing its
    // proportions.
    return Scale(t, Vector3(end, end, end), d);
}

// Components are interpolated as plain numbers, so from 350 to 10 the turn goes down through 180
// rather than across 0.
Tween Rotate(Transform* t, Vector3 end, float d) {
    return t ? Vector(t, WorldEuler(t), end, d) : Tween();
}
Tween LocalRotate(Transform* t, Vector3 end, float d) {
    return t ? Vector(t, LocalEuler(t), end, d) : Tween();
}

Tween Jump(Transform* t, Vector3 end, float power, int jumps, float d) {
    return t ? JumpWith(t, WorldPosition(t), end, power, jumps, d) : Tween();
}
Tween LocalJump(Transform* t, Vector3 end, float power, int jumps, float d) {
    return t ? JumpWith(t, LocalPosition(t), end, power, jumps, d) : Tween();
}

Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float d) {
    if (!t) {
        return {};
    }
    Accessors a = LocalPosition(t);
    return Make(t, d, std::make_unique<PathPlugin>(std::move(a.get), std::move(a.set), std::move(waypoints)));
}

Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return t ? ShakeWith(t, LocalPosition(t), d, strength, vibrato, randomness, snapping, fadeOut) : Tween();
}
// A nonzero strength covers z too, so tosses also tilt out of the xy plane; the vector form with z
// = 0 keeps them flat.
Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Snapping is off because whole numbers would swallow the effect: 1.3 would round back to 1.
    return t ? ShakeWith(t, LocalScale(t), d, strength, vibrato, randomness, false, fadeOut) : Tween();
}
Tween ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return t ? PunchWith(t, LocalPosition(t), punch, d, vibrato, elasticity) : Tween();
}
// The punch is added, not multiplied: a scale of 2 with a punch of 0.5 swings toward 2.5.
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return t ? PunchWith(t, LocalScale(t), punch, d, vibrato, elasticity) : Tween();
}

} // namespace engine::tween
