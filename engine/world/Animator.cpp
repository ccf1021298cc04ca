/*
 * Runs a controller's states by the clock. SetTrigger only records a name; each LateUpdate takes
 * at most one transition, or else advances the time and handles the clip's end. ClipEnded handlers
 * run in the middle of that and may change the state, so the state is compared again after them.
 */
#include "engine/world/Animator.h"

#include "engine/core/Time.h"

namespace engine::world {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    _state.clear();
    if (_controller) {
        if (const AnimatorState* s = _controller->DefaultState()) {
            Enter(s->name);
        }
    }
}

void Animator::Awake() {
    // A controller filled in by Reflect has not entered a state yet; a state already entered
    // through Play is kept.
    if (_controller && _state.empty()) {
        SetController(_controller);
    }
}

void Animator::SetTrigger(const std::string& name) {
    _triggers.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(name);
}

bool Animator::Play(const std::string& state) {
    if (!_controller || !_controller->FindState(state)) {
        return false;
    }
    Enter(state);
    return true;
}

void Animator::Enter(const std::string& state) {
    _state = state;
    _time = 0;
    _enteredThisFrame = true;
}

float Animator::CurrentStateLength() const {
    const AnimatorState* s = _controller ? _controller->FindState(_state) : nullptr;
    return s ? s->length : 0;
}

float Animator::CurrentStateNormalizedTime() const {
    float length = CurrentStateLength();
    return length > 0 ? _time / length : 0;
}

void Animator::LateUpdate() {
    if (!_controller) {
        return;
    }
    bool entered = _enteredThisFrame;
    _enteredThisFrame = false;
    for (const AnimatorTransition& t : _controller->transitions) {
        if (_triggers.count(t.trigger) && (t.from.empty() || t.from == _state) &&
            _controller->FindState(t.to)) {
            _triggers.erase(t.trigger);
            Enter(t.to);
            // Returning already leaves the time at 0 for this frame, so the next one must not be
            // skipped as well.
            _enteredThisFrame = false;
            return; // the new state's clip starts counting next frame
        }
    }
    if (entered) {
        return;
    }
    const AnimatorState* s = _controller->FindState(_state);
    if (!s) {
        return;
    }
    float before = _time;
    _time += Time::DeltaTime() * _speed;
    if (s->length <= 0 || _time < s->length) {
        return;
    }
    // Copied because a handler may replace the controller that `s` points into.
    std::string name = s->name;
    float length = s->length;
    if (s->loop) {
        // A long frame raises one event per loop: length 1 and time 2.5 raise two and leave 0.5.
        while (_time >= length && _state == name) {
            _time -= length;
            _clipEnded.Invoke(name);
        }
        return;
    }
    // Only the frame that crosses the end counts, so a finished clip does not raise its event
    // again.
    if (before < length) {
        _time = length;
        std::string next = s->next;
        _clipEnded.Invoke(name);
        if (!next.empty() && _state == name && _controller->FindState(next)) {
            Enter(next);
            _enteredThisFrame = false;
        }
    }
}

void Animator::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("controller", _controller);
    visitor.Field("speed", _speed);
}

} // namespace engine::world
