/*
 * Forwards calls on a handle to the TweenCore it shares with its copies. Setters and controls do
 * nothing on an empty or dead core. Delay, loops and update kind also pass CanChangeTiming, while
 * ease, target and callbacks can change at any time before death, even inside a sequence.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

bool Tween::IsActive() const {
    return _core && !_core->dead && !_core->TargetGone();
}

float Tween::Duration() const {
    return _core ? static_cast<float>(_core->CycleDuration()) : 0.0f;
}

Object* Tween::Target() const {
    return _core ? _core->target.GetObject() : nullptr;
}

bool Tween::CanChangeTiming(const char* what) const {
    if (!_core || _core->dead) {
        return false;
    }
    // A sequence has already counted this tween's Span into its length, so a later change would
    // put the two out of step.
    if (_core->started || _core->nested) {
        Log::Warning(std::string("A tween's ") + what +
                     " cannot change once it has started or joined a sequence");
        return false;
    }
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core && !_core->dead) {
        _core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (CanChangeTiming("delay")) {
        _core->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (CanChangeTiming("loops")) {
        // -3 becomes -1 (endless), 0 becomes 1, and 3 stays.
        _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (CanChangeTiming("update kind")) {
        _core->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (_core && !_core->dead) {
        _core->target.Reset(target);
        // Both fields change together, as in NewTween, so that they name the same object.
        _core->targetKey = target;
    }
    return *this;
}

namespace {
detail::TweenCore::Callback Wrap(std::function<void()> callback) {
    // An empty function becomes null, which clears the callback. Sharing it lets Invoke keep the
    // function alive while it replaces itself.
    return callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
}
} // namespace

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core && !_core->dead) {
        _core->onComplete = Wrap(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core && !_core->dead) {
        _core->onKill = Wrap(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core && !_core->dead) {
        _core->onUpdate = Wrap(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!_core || _core->dead) {
        return;
    }
    // The parent drives a nested tween's position, so only the top of the tree may stop it.
    if (_core->nested) {
        Log::Warning("A tween inside a sequence is killed through its sequence");
        return;
    }
    _core->Kill(complete);
}

void Tween::Complete() {
    if (!_core || _core->dead) {
        return;
    }
    if (_core->nested) {
        Log::Warning("A tween inside a sequence is completed through its sequence");
        return;
    }
    _core->Complete();
}

} // namespace engine::tween
