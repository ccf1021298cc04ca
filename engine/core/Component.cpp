/*
 * Passes enabling, routines and delayed calls on to the Runtime with the component itself as
 * owner, so the schedules are kept there. The component holds its state flags and a table from
 * names to functions. A delayed call is requested by name, and CallBound looks that name up only
 * when it runs, so the latest binding is the one used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (auto* rt = Runtime::TryGet()) {
        rt->SetEnabled(this, enabled);
    } else {
        // With no runtime only the flag changes, and no hook is called here.
        _enabled = enabled;
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Get().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    // The lock comes back empty once the routine's state is gone. The owner check keeps one
    // component from stopping another's routine.
    if (auto state = handle.Lock(); state && state->owner == this) {
        Runtime::Get().StopRoutine(handle);
    }
}

void Component::StopAllRoutines() { Runtime::Get().StopRoutinesOf(this); }

void Component::BindInvoke(const std::string& name, std::function<void()> method) {
    _invokeMethods[name] = std::move(method);
}

void Component::Invoke(const std::string& name, float seconds) { Runtime::Get().AddInvoke(this, name, seconds, 0); }

void Component::InvokeRepeating(const std::string& name, float seconds, float repeatRate) {
    // A rate of zero, below zero or NaN becomes 0, the value Invoke passes for a single call.
    Runtime::Get().AddInvoke(this, name, seconds, repeatRate > 0 ? repeatRate : 0);
}

// A null name, as in the overloads without a parameter, stands for all of this component's calls.
void Component::CancelInvoke(const std::string& name) { Runtime::Get().CancelInvokes(this, &name); }
void Component::CancelInvoke() { Runtime::Get().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Runtime::Get().HasInvoke(this, &name); }
bool Component::IsInvoking() const { return Runtime::Get().HasInvoke(this, nullptr); }

bool Component::CallBound(const std::string& name) {
    auto it = _invokeMethods.find(name);
    if (it == _invokeMethods.end()) {
        return false;
    }
    auto method = it->second; // the method may rebind its own name
    method();
    return true;
}

// Only the enabled flag is visited, not the life-cycle flags or bound names. An override has to
// call this one to keep it, as AudioSource does.
void Component::Reflect(Visitor& visitor) { visitor.Field("enabled", _enabled); }

} // namespace engine
