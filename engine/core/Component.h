#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls the hooks; see the tick's phases in App.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool Enabled() const { return _enabled; }
    // On an object active in the hierarchy this calls OnEnable or OnDisable at once.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Sent to every component that has woken, enabled or not, active or not (never to one not yet woken).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Timed routines owned by this component. Starting runs the routine up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by method name (scaled time). Names are bound to member functions first.
    void BindInvoke(const std::string& name, std::function<void()> method);
    template <class C> void BindInvoke(const std::string& name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        BindInvoke(name, [self, method] { (self->*method)(); });
    }
    void Invoke(const std::string& name, float seconds);
    void InvokeRepeating(const std::string& name, float seconds, float repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    // Runs a bound name now; false when no method is bound to it.
    bool CallBound(const std::string& name);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    void Reflect(Visitor& visitor) override;

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _destroyQueued = false;
    bool _destroying = false; // its destroy hooks are running: it is not woken or enabled again
    std::unordered_map<std::string, std::function<void()>> _invokeMethods;
};

MENAGERIE_TYPE(Object, "engine::Object")
MENAGERIE_TYPE(Asset, "engine::Asset", Object)
MENAGERIE_TYPE(Component, "engine::Component", Object)

} // namespace engine
