#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace engine {

// The live world of one App: objects, their wake and destroy bookkeeping, the routine and
// delayed-call schedulers and the clock. Reached through Runtime::Get() while an App exists.
class Runtime {
public:
    Runtime();
    ~Runtime();
    static Runtime& Get();
    static Runtime* TryGet();
    // Numbers the worlds of a process (1, 2, ...), so state kept beside one can tell a fresh one apart.
    unsigned long long Generation() const { return _generation; }

    // Objects.
    GameObject* NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(GameObject* object, std::unique_ptr<Component> component);
    void SetActive(GameObject* object, bool active);
    void SetEnabled(Component* component, bool enabled);
    void Reparent(Transform* child, Transform* parent);
    void HierarchyChanged() { _orderDirty = true; }
    const std::vector<GameObject*>& Roots() const { return _roots; }
    // Live objects in creation order.
    std::vector<GameObject*> Objects() const;
    template <class F> void ForEachComponentInOrder(F&& f);

    // Builds: objects created between Begin and End wake together at the end.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return _buildDepth > 0; }

    // Destruction.
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    // Destroys every root (the survivors too, when asked); objects that hooks create meanwhile go as well.
    void DestroyAll(bool includeSurvivors);
    // True while the whole world goes (the app quits or is destroyed), survivors included.
    bool IsTearingDown() const { return _tearingDown; }

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(Component* owner);
    size_t RoutineCount() const { return _routines.size(); }

    // Delayed calls.
    void AddInvoke(Component* target, const std::string& name, double delay, double repeat);
    void CancelInvokes(Component* target, const std::string* name);
    bool HasInvoke(const Component* target, const std::string* name) const;

    // Task timers.
    void AddTaskTimer(double dueUnscaled, std::coroutine_handle<> h, detail::TaskPromiseBase* p);
    // Tasks owned by components, so their awaiters hear at once when the owner is destroyed.
    void AddOwnedTask(detail::TaskPromiseBase* p);
    void RemoveOwnedTask(detail::TaskPromiseBase* p);
    void ResumeCancelledAwaiters();

    // Clock.
    double time = 0, unscaledTime = 0, deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    int currentPhase = 0;

    // Tick phases run by App.
    void AdvanceTime(double dt);
    void RunTaskTimers();
    void RunStarts();
    void RunUpdates();
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void RunLateUpdates();
    void RunDestroys();
    void CollectGarbage();
    // Quit and pause notices go, in hierarchy order, to every component that has woken: disabled ones
    // and ones on objects deactivated since included. A component that never woke gets none, as it gets
    // no OnDestroy: none of its hooks has run, so it has set up nothing to save or let go.
    void SendApplicationQuit();
    void SendApplicationPause(bool paused);

    int activeScene = 0;
    unsigned long long waitSerial = 0;

private:
    void Wake(GameObject* object);
    void ApplyActivity(GameObject* object);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Resume(RoutineState& state);
    void ResumeAfterTask(RoutineState& state);
    void FinishRoutine(RoutineState& state);
    void RebuildOrder();
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
    void ParentsFirst(std::vector<GameObject*>& objects);
    void RunDestroyHooks(const std::vector<GameObject*>& objects);

    unsigned long long _generation;
    unsigned long long _orderEpoch = 0;
    bool _tearingDown = false;

    std::vector<std::unique_ptr<GameObject>> _objects; // creation order; null slots are compacted
    size_t _deadSlots = 0;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _order; // all components in hierarchy order
    bool _orderDirty = true;
    std::vector<Component*> _pendingStart;
    int _buildDepth = 0;
    std::vector<GameObject*> _pendingWake;
    std::vector<Object*> _destroyQueue;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;

    std::vector<std::shared_ptr<RoutineState>> _routines;
    unsigned long long _routineOrder = 0;

    struct InvokeEntry {
        RefBase target;
        std::string name;
        double due;
        double repeat;
        unsigned long long seq;
    };
    std::vector<InvokeEntry> _invokes;
    std::vector<InvokeEntry> _firing; // the calls due in this tick, run from _firingNext on
    size_t _firingNext = 0;
    unsigned long long _invokeSeq = 0;

    struct TaskTimer {
        double due;
        std::coroutine_handle<> handle;
        detail::TaskPromiseBase* promise;
        unsigned long long seq;
    };
    std::vector<TaskTimer> _taskTimers;
    std::vector<detail::TaskPromiseBase*> _ownedTasks;
    unsigned long long _timerSeq = 0;
};

template <class F> void Runtime::ForEachComponentInOrder(F&& f) {
    if (_orderDirty) {
        RebuildOrder();
    }
    for (size_t i = 0, n = _order.size(); i < n; ++i) {
        f(_order[i]);
    }
}

// Finds, Instantiate and Destroy.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* o : Runtime::Get().Objects()) {
        if (!includeInactive && !o->ActiveInHierarchy()) {
            continue;
        }
        for (auto& c : o->Components()) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
    }
    return out;
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
GameObject* FindGameObject(const std::string& name);

void Destroy(Object* object);
void DestroyImmediate(Object* object);

// Deep-copies a live subtree under parent; the copy wakes as a whole (an inactive copy stays unwoken).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
template <class T> T* Instantiate(T* original, Transform* parent = nullptr) requires std::is_base_of_v<Component, T>
{
    GameObject* copy = Instantiate(original->GetGameObject(), parent);
    if (!copy) {
        return nullptr;
    }
    // The copy's component at the same index as the original's.
    auto& comps = original->GetGameObject()->Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == original && i < copy->Components().size()) {
            return dynamic_cast<T*>(copy->Components()[i].get());
        }
    }
    return copy->GetComponent<T>();
}

} // namespace engine
