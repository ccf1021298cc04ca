/*
 * Holds the live game objects and drives their lifecycle hooks, routines, delayed calls and task
 * timers. ActivateComponent and DeactivateComponent pair OnEnable with OnDisable through flags on
 * the component, whichever path changed the activity. Destruction marks objects and parks them in
 * dead lists until CollectGarbage frees them, so pointers met while hooks run stay readable. Hooks
 * can call back into this class, so flags are set before a hook is called and pending lists are
 * moved aside before they are walked. AdvanceTime has to run before the passes that compare
 * against the clocks or frameCount, or waits do not come due.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

Runtime* g_runtime = nullptr;

// Waits are given in float seconds; without a little slack 0.1f would miss the tick at 0.1.
constexpr double kTimeSlack = 1e-6;

// Hooks that throw are logged; the rest of the tick goes on.
template <class F> void Guard(F&& f) {
    // Callers set their flags before entering here, so a hook that throws still counts as called
    // and is not repeated.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception");
    }
}

} // namespace

Runtime::Runtime() {
    // The counter is shared by the whole process, so each Runtime gets a number no earlier one
    // had; the first gets 1.
    static std::atomic<unsigned long long> generations{0};
    _generation = ++generations;
    g_runtime = this;
}

Runtime::~Runtime() {
    // Frames first: their locals may refer to components.
    for (auto& r : _routines) {
        r->stopped = true;
        // Assigning an empty Routine goes through the move assignment, whose Reset destroys the
        // old coroutine frame and runs the destructors of its locals.
        r->root = Routine();
        r->condition = nullptr;
    }
    _routines.clear();
    _pendingStart.clear();
    _order.clear();
    _deadComponents.clear();
    _deadObjects.clear();
    // Children before parents is not needed: components never touch others in destructors.
    _objects.clear();
    // A Runtime constructed later has already replaced the pointer, and destroying this older one
    // must not take it away.
    if (g_runtime == this) {
        g_runtime = nullptr;
    }
}

Runtime& Runtime::Get() {
    if (!g_runtime) {
        std::terminate(); // no App: a programming error, not a runtime condition
    }
    return *g_runtime;
}

Runtime* Runtime::TryGet() { return g_runtime; }

// Returns a snapshot in creation order. Slots emptied by DestroyObjectNow stay null until
// CollectGarbage closes the gaps, hence the null test. The pointers are borrowed, so they must not
// be kept past the tick.
std::vector<GameObject*> Runtime::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(_objects.size());
    for (auto& o : _objects) {
        if (o && !o->IsDestroyed()) {
            out.push_back(o.get());
        }
    }
    return out;
}

// The transform must not be null; it becomes the first component and is what links the object into
// the hierarchy. The returned pointer is borrowed, as _objects owns the object. With a parent, the
// scene, survival and activity flags are copied from it, replacing the active scene set first.
GameObject* Runtime::NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* object = owned.get();
    object->SetName(name);
    object->_scene = activeScene;
    Transform* t = transform.get();
    t->_gameObject = object;
    object->_transform = t;
    object->_components.push_back(std::move(transform));
    // The slot is the object's index in _objects, which lets DestroyObjectNow find the owning
    // pointer without a search. CollectGarbage renumbers it when entries are removed.
    object->_slot = _objects.size();
    _objects.push_back(std::move(owned));
    if (parent) {
        t->_parent = parent;
        parent->_children.push_back(t);
        object->_scene = parent->GetGameObject()->_scene;
        object->_survivesSceneLoads = parent->GetGameObject()->_survivesSceneLoads;
        object->_activeInHierarchy = parent->GetGameObject()->_activeInHierarchy;
        object->_destroying = parent->GetGameObject()->_destroying; // goes with the parent, unwoken
    } else {
        _roots.push_back(object);
        object->_activeInHierarchy = true;
    }
    _orderDirty = true;
    // During a build the hooks are held back until the outermost EndBuild, so the builder can
    // still add components and change activity before Awake runs.
    if (_buildDepth > 0) {
        object->_awaitingWake = true;
        _pendingWake.push_back(object);
    } else {
        Wake(object);
    }
    return object;
}

void Runtime::Attach(GameObject* object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = object;
    object->_components.push_back(std::move(component));
    _orderDirty = true;
    // An object awaiting its wake is skipped because EndBuild activates its components in the
    // order they were attached. On an inactive object the component waits until ApplyActivity
    // wakes the object.
    if (!object->_awaitingWake && object->_activeInHierarchy) {
        ActivateComponent(c);
    }
}

void Runtime::Wake(GameObject* object) {
    if (object->IsDestroyed() || !object->_activeInHierarchy) {
        return;
    }
    // Index loop: a hook may add components, which wake on their own.
    for (size_t i = 0; i < object->_components.size(); ++i) {
        ActivateComponent(object->_components[i].get());
    }
}

// Brings a component as far as its state allows: Awake once in its life, then OnEnable once per
// enabled period. Calling it again is harmless, since _awoken and _onEnableCalled record what has
// already run.
void Runtime::ActivateComponent(Component* c) {
    GameObject* go = c->_gameObject;
    // Nothing wakes or is enabled while it is being destroyed: its OnEnable could not be matched.
    if (c->IsDestroyed() || c->_destroying || go->_destroying || !go->_activeInHierarchy) {
        return;
    }
    if (!c->_awoken) {
        // Set before the call, because Awake may enable its own component or reactivate its object
        // and so come back here; it must not run twice.
        c->_awoken = true;
        Guard([c] { c->Awake(); });
        if (c->IsDestroyed() || !go->_activeInHierarchy) {
            return;
        }
    }
    // Read after Awake, so a component that disables itself there gets no OnEnable. If Awake
    // already led to OnEnable through a nested call, the flag stops a second one.
    if (c->_enabled && !c->_onEnableCalled) {
        c->_onEnableCalled = true;
        if (!c->_started) {
            _pendingStart.push_back(c);
        }
        Guard([c] { c->OnEnable(); });
    }
}

// OnDisable runs only for a component whose OnEnable was called, and clearing the flag first keeps
// a nested call from repeating it.
void Runtime::DeactivateComponent(Component* c) {
    if (c->_onEnableCalled) {
        c->_onEnableCalled = false;
        Guard([c] { c->OnDisable(); });
    }
}

void Runtime::ParentsFirst(std::vector<GameObject*>& objects) {
    // Creation order, except that an object listed after its descendants moves before them.
    if (objects.size() < 2) {
        return;
    }
    // Two fresh numbers per call serve as marks, so marks left by earlier calls match neither and
    // need no clearing.
    const unsigned long long listed = ++_orderEpoch;
    const unsigned long long placed = ++_orderEpoch;
    for (GameObject* o : objects) {
        o->_orderMark = listed;
    }
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    std::vector<GameObject*> chain;
    for (GameObject* o : objects) {
        chain.clear();
        // Climbs from the object and gathers listed ancestors not yet placed; unlisted ones are
        // passed over. The climb can stop at a placed ancestor, since its own listed ancestors
        // were placed with it. For the list C, P where P is C's parent, the chain is C, P; read
        // backwards it gives P, C, and P is then skipped on its own turn.
        for (GameObject* a = o; a && a->_orderMark != placed; a = a->Parent()) {
            if (a->_orderMark == listed) {
                chain.push_back(a);
            }
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            (*it)->_orderMark = placed;
            out.push_back(*it);
        }
    }
    objects.swap(out);
}

// Appends a parent before its descendants. ApplyActivity depends on this, as it computes a child's
// activity from the parent's updated value.
void Runtime::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->_transform->_children) {
        CollectSubtree(child->GetGameObject(), out);
    }
}

void Runtime::SetActive(GameObject* object, bool active) {
    if (object->_activeSelf == active) {
        return;
    }
    // Under an inactive parent only this flag changes: ApplyActivity finds the same
    // activeInHierarchy as before and calls no hooks.
    object->_activeSelf = active;
    ApplyActivity(object);
}

void Runtime::ApplyActivity(GameObject* object) {
    // First settle activeInHierarchy for the whole subtree, then call the hooks.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<GameObject*> activated, deactivated;
    for (GameObject* o : subtree) {
        Transform* p = o->_transform->_parent;
        // For example, switching off P with an active child C gives false for P, then true and
        // false for C, so both are listed as deactivated. A child that was already off by its own
        // flag does not change and gets no hook.
        bool now = o->_activeSelf && (!p || p->GetGameObject()->_activeInHierarchy);
        if (now != o->_activeInHierarchy) {
            o->_activeInHierarchy = now;
            (now ? activated : deactivated).push_back(o);
        }
    }
    auto byCreation = [](GameObject* a, GameObject* b) { return a->InstanceId() < b->InstanceId(); };
    std::sort(activated.begin(), activated.end(), byCreation);
    std::sort(deactivated.begin(), deactivated.end(), byCreation);
    ParentsFirst(activated);
    ParentsFirst(deactivated);
    // Routines of the whole deactivated group stop before the first OnDisable, so no hook finds a
    // routine of a sibling or child still going.
    for (GameObject* o : deactivated) {
        for (auto& c : o->_components) {
            StopRoutinesOf(c.get());
        }
    }
    for (GameObject* o : deactivated) {
        // The size is read again on each pass and elements are reached by index, because OnDisable
        // may add components and move the vector's storage.
        for (size_t i = 0; i < o->_components.size(); ++i) {
            if (o->IsDestroyed() || o->_activeInHierarchy) {
                break; // a hook reactivated it: the components not yet disabled stay enabled
            }
            DeactivateComponent(o->_components[i].get());
        }
    }
    for (GameObject* o : activated) {
        // Objects still being built are left to EndBuild, which recomputes their activity and
        // wakes them.
        if (!o->_awaitingWake) {
            Wake(o);
        }
    }
}

void Runtime::SetEnabled(Component* c, bool enabled) {
    if (c->_enabled == enabled) {
        return;
    }
    c->_enabled = enabled;
    GameObject* go = c->_gameObject;
    // Before Awake, or while the object is inactive, only the flag is stored; ActivateComponent
    // reads it when the object wakes.
    if (!go || !go->_activeInHierarchy || !c->_awoken) {
        return;
    }
    if (enabled) {
        ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

void Runtime::Reparent(Transform* child, Transform* parent) {
    GameObject* object = child->GetGameObject();
    if (child->_parent == parent) {
        return;
    }
    // Starts at the new parent itself, so making an object its own parent is refused too. A cycle
    // would make the climbs and subtree walks here endless. A null parent skips the loop and turns
    // the object into a root.
    for (Transform* p = parent; p; p = p->_parent) {
        if (p == child) {
            Log::Error("SetParent refused: the new parent is inside the object's own subtree");
            return;
        }
    }
    if (child->_parent) {
        std::erase(child->_parent->_children, child);
        child->_parent->OnHierarchyChanged();
    } else {
        std::erase(_roots, object);
    }
    child->_parent = parent;
    if (parent) {
        parent->_children.push_back(child);
        parent->OnHierarchyChanged();
        object->_survivesSceneLoads = parent->GetGameObject()->_survivesSceneLoads;
        object->_scene = parent->GetGameObject()->_scene;
    } else {
        _roots.push_back(object);
    }
    child->OnHierarchyChanged();
    _orderDirty = true;
    // The activity depends on the new parent, so it is recomputed once the links are in place:
    // moving an active object under an inactive one disables it.
    ApplyActivity(object);
}

void Runtime::BeginBuild() { ++_buildDepth; }

void Runtime::EndBuild() {
    // Builds nest, and only the outermost end wakes anything. Each BeginBuild needs its EndBuild,
    // or the objects stay unwoken.
    if (--_buildDepth > 0) {
        return;
    }
    // Taken out of the member first, so that a hook which runs a build of its own fills and drains
    // a separate list.
    auto pending = std::move(_pendingWake);
    _pendingWake.clear();
    std::erase_if(pending, [](GameObject* o) { return o->IsDestroyed(); });
    // The loop below reads the parent's activity, so a pending parent has to be settled before its
    // children. Hooks start only in the second loop, when the activity of the whole group is
    // final.
    ParentsFirst(pending);
    for (GameObject* o : pending) {
        // Activity may have been changed by the builder after creation; recompute from the parents.
        if (o->IsDestroyed()) {
            continue;
        }
        Transform* p = o->_transform->_parent;
        o->_activeInHierarchy = o->_activeSelf && (!p || p->GetGameObject()->_activeInHierarchy);
        o->_awaitingWake = false;
    }
    for (GameObject* o : pending) {
        Wake(o);
    }
}

// Only records the request; the hooks run later in RunDestroys. The _destroyQueued flag keeps the
// same object from being listed twice.
void Runtime::QueueDestroy(Object* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyQueued) {
            return;
        }
        go->_destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->_destroyQueued) {
            return;
        }
        c->_destroyQueued = true;
    } else {
        return; // assets are owned by the asset database
    }
    _destroyQueue.push_back(object);
}

void Runtime::DestroyNow(Object* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

// Works in three passes over the whole group: stop routines, disable, then destroy. An OnDestroy
// therefore runs after the OnDisable calls of the other objects in the group. Components that
// never had Awake get no OnDestroy.
void Runtime::RunDestroyHooks(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        for (auto& c : o->_components) {
            StopRoutinesOf(c.get());
        }
    }
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            DeactivateComponent(o->_components[i].get());
        }
    }
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_awoken && !c->IsDestroyed()) {
                DeactivateComponent(c); // enabled by an earlier hook of this destroy
                Guard([c] { c->OnDestroy(); });
            }
        }
    }
}

void Runtime::DestroyObjectNow(GameObject* object) {
    if (object->IsDestroyed() || object->_destroying) {
        return; // already going (a hook destroying it again, or a descendant, during its own destroy)
    }
    // Hooks may parent new objects under the subtree; they get their hooks in a further round.
    std::vector<GameObject*> handled;
    // Each round handles what earlier rounds have not marked. An existing object moved in by a
    // hook through Reparent arrives unmarked and counts as fresh. One created under a marked
    // parent copies the mark in NewObject, so it is never woken and needs no hooks. The round
    // limit stops hooks that keep moving objects in.
    for (int round = 0; round < 8 && !object->IsDestroyed(); ++round) {
        std::vector<GameObject*> subtree, fresh;
        CollectSubtree(object, subtree);
        for (GameObject* o : subtree) {
            if (!o->_destroying) {
                o->_destroying = true;
                fresh.push_back(o);
            }
        }
        if (fresh.empty()) {
            break;
        }
        RunDestroyHooks(fresh);
        handled.insert(handled.end(), fresh.begin(), fresh.end());
    }
    if (!object->IsDestroyed()) {
        std::vector<GameObject*> subtree;
        // Collected again, because hooks may have moved objects in or out since the last round;
        // what is under the object now is what goes.
        CollectSubtree(object, subtree);
        Transform* t = object->_transform;
        if (t->_parent) {
            std::erase(t->_parent->_children, t);
            t->_parent->OnHierarchyChanged();
            t->_parent = nullptr;
        } else {
            std::erase(_roots, object);
        }
        for (GameObject* o : subtree) {
            for (auto& c : o->_components) {
                StopRoutinesOf(c.get()); // routines started by OnDisable or OnDestroy
                c->MarkDestroyed();
            }
            o->MarkDestroyed();
        }
        for (GameObject* o : subtree) {
            // Moving the owner out leaves a null in _objects without shifting the rest, so the
            // slots of the other objects stay right until CollectGarbage compacts the list.
            _deadObjects.push_back(std::move(_objects[o->_slot]));
            ++_deadSlots;
        }
        _orderDirty = true;
    }
    // Objects a hook moved out of the subtree live on (destroyed memory is kept until the tick's end).
    for (GameObject* o : handled) {
        if (!o->IsDestroyed()) {
            o->_destroying = false;
        }
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->IsDestroyed()) {
        return;
    }
    GameObject* go = c->_gameObject;
    if (c == go->_transform) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    if (c->_destroying) {
        return;
    }
    // Blocks both a second destroy from inside the hooks and a new activation, which would call
    // OnEnable with no OnDisable to follow.
    c->_destroying = true;
    StopRoutinesOf(c);
    DeactivateComponent(c);
    if (c->IsDestroyed()) {
        return; // its object went inside OnDisable, with its OnDestroy
    }
    if (c->_awoken) {
        Guard([c] { c->OnDestroy(); });
    }
    if (c->IsDestroyed()) {
        return;
    }
    // Stops routines that OnDisable or OnDestroy started on this component after the first stop.
    StopRoutinesOf(c);
    c->MarkDestroyed();
    // The owner moves to the dead list before the empty entry is erased, so a caller further up
    // the stack can still read the component.
    for (auto& slot : go->_components) {
        if (slot.get() == c) {
            _deadComponents.push_back(std::move(slot));
        }
    }
    std::erase(go->_components, nullptr);
    _orderDirty = true;
}

void Runtime::DestroyAll(bool includeSurvivors) {
    if (includeSurvivors) {
        _tearingDown = true;
    }
    // Hooks of the objects going may create new ones (in the same scene); those go too.
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> going;
        for (GameObject* root : _roots) {
            if (!root->IsDestroyed() && (includeSurvivors || !root->_survivesSceneLoads)) {
                going.push_back(root);
            }
        }
        if (going.empty()) {
            return;
        }
        for (GameObject* root : going) {
            DestroyObjectNow(root);
        }
    }
    Log::Error("Destroy hooks kept creating objects; the last ones created are left");
}

// Lists components depth first, a parent's before its children's. Roots and children are pushed in
// reverse because the stack hands back the last one first: with roots A and B, and C under A, the
// order is A, C, B.
void Runtime::RebuildOrder() {
    _order.clear();
    std::vector<Transform*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) {
        stack.push_back((*it)->_transform);
    }
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->GetGameObject()->_components) {
            _order.push_back(c.get());
        }
        for (auto it = t->_children.rbegin(); it != t->_children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    _orderDirty = false;
}

// A negative step counts as zero, though the frame still advances. With dt 0.02 and timeScale 0.5,
// unscaledTime grows by 0.02 and time by 0.01.
void Runtime::AdvanceTime(double dt) {
    if (dt < 0) {
        dt = 0;
    }
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    unscaledTime += dt;
    time += deltaTime;
    realtimeSinceStartup += dt;
}

void Runtime::RunStarts() {
    // A component enabled by a Start goes into the emptied member list and is started by the next
    // call of this method.
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (Component* c : pending) {
        // A component enabled twice before its first Start is listed twice, and _started keeps
        // that to one call. One that is inactive now is dropped without harm, since
        // ActivateComponent lists it again when it is next enabled.
        if (!c->IsDestroyed() && !c->_started && c->IsActiveAndEnabled()) {
            c->_started = true;
            Guard([c] { c->Start(); });
        }
    }
}

void Runtime::RunUpdates() {
    ForEachComponentInOrder([](Component* c) {
        // Checked when the component's turn comes, so one disabled by an earlier Update in this
        // pass is skipped. One enabled after RunStarts has no Start yet and gets no Update either.
        if (c->_started && c->_enabled && !c->IsDestroyed() && c->_gameObject->_activeInHierarchy) {
            Guard([c] { c->Update(); });
        }
    });
}

void Runtime::RunLateUpdates() {
    ForEachComponentInOrder([](Component* c) {
        if (c->_started && c->_enabled && !c->IsDestroyed() && c->_gameObject->_activeInHierarchy) {
            Guard([c] { c->LateUpdate(); });
        }
    });
}

void Runtime::RunDestroys() {
    // Repeats until the queue is empty, so objects queued by destroy hooks go in the same call.
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (Object* o : batch) {
            // Destroyed memory is kept until the tick's end, so a queued object that already went
            // with its parent is still safe to ask.
            DestroyNow(o);
        }
    }
}

// Frees destroyed memory, so it must not run while a hook, a list walk or a caller may still use a
// destroyed object.
void Runtime::CollectGarbage() {
    // A component woken and destroyed before its first Start must not be started after it is freed.
    std::erase_if(_pendingStart, [](Component* c) { return c->IsDestroyed(); });
    _deadComponents.clear();
    _deadObjects.clear();
    if (_deadSlots > 0) {
        // Erasing keeps the order but moves later entries down: if slot 1 of 0, 1, 2 is dead, the
        // object from slot 2 now has slot 1.
        std::erase(_objects, nullptr);
        for (size_t i = 0; i < _objects.size(); ++i) {
            _objects[i]->_slot = i;
        }
        _deadSlots = 0;
    }
}

void Runtime::SendApplicationQuit() {
    ForEachComponentInOrder([](Component* c) {
        // Only Awake is required, so disabled components and those on inactive objects are told as
        // well.
        if (c->_awoken && !c->IsDestroyed()) {
            Guard([c] { c->OnApplicationQuit(); });
        }
    });
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachComponentInOrder([paused](Component* c) {
        if (c->_awoken && !c->IsDestroyed()) {
            Guard([c, paused] { c->OnApplicationPause(paused); });
        }
    });
}

// ---- Routines ----

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    if (!owner || owner->IsDestroyed() || !owner->_gameObject->_activeInHierarchy) {
        Log::Warning("Routine not started: the object '" + (owner ? owner->_gameObject->Name() : std::string()) +
                     "' is not active");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    // The handle has to be read before the move on the next line, which leaves the parameter
    // empty.
    state->leaf = routine.GetHandle();
    state->root = std::move(routine);
    state->order = ++_routineOrder;
    _routines.push_back(state);
    // A Routine is created suspended, so this runs its first step, up to its first wait, before
    // the caller gets the handle. The local shared pointer keeps the state alive meanwhile.
    Resume(*state);
    return RoutineHandle(state);
}

void Runtime::Resume(RoutineState& state) {
    RoutineState*& current = detail::CurrentRoutine();
    // A step can start another routine, which resumes inside this one. Restoring the previous
    // pointer lets later waits of the outer step be recorded on the right state.
    RoutineState* previous = current;
    current = &state;
    state.running = true;
    // Cleared before the step, because the next wait writes its own kind here while the coroutine
    // suspends.
    state.wait = WaitKind::None;
    std::coroutine_handle<> leaf = state.leaf;
    leaf.resume();
    state.running = false;
    current = previous;
    if (state.root.GetHandle().done()) {
        state.finished = true;
    }
    // A routine stopped from within its own step was only flagged, as a running frame must not be
    // destroyed; its frames go here, now that it is suspended.
    if (state.finished || state.stopped) {
        FinishRoutine(state);
    }
}

// Kept out of the routine pass, which stays small for the many routines that wait for frames.
[[gnu::noinline]] void Runtime::ResumeAfterTask(RoutineState& state) {
    // The wait keeps its task until the step has read the result; the step may wait for another.
    std::function<bool()> awaited;
    awaited.swap(state.condition);
    Resume(state);
}

// Safe to repeat on a stopped routine. The state stays listed, so passes over _routines are not
// disturbed, and RunRoutines removes it at the end of a pass.
void Runtime::FinishRoutine(RoutineState& state) {
    state.stopped = true;
    if (!state.running) {
        state.root = Routine(); // destroys the frames, nested ones included
        state.condition = nullptr;
    }
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle.Lock()) {
        FinishRoutine(*state);
    }
}

void Runtime::StopRoutinesOf(Component* owner) {
    for (auto& state : _routines) {
        if (state->owner == owner && !state->stopped) {
            FinishRoutine(*state);
        }
    }
}

void Runtime::RunRoutines(bool endOfFrame) {
    // Routines added during the pass are left out; StartRoutine has already run their first step.
    size_t count = _routines.size();
    unsigned long long serialLimit = waitSerial;
    for (size_t i = 0; i < count; ++i) {
        // Owned by the list until the pass ends (steps may add routines, which moves the list's entries).
        RoutineState* state = _routines[i].get();
        if (state->stopped || state->running) {
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            // For this kind of wait, due is read as a serial number instead of a time. Only waits
            // numbered up to the value read at the start of the pass go on, so one with a later
            // number is left for another pass.
            ready = state->wait == WaitKind::EndOfFrame && static_cast<unsigned long long>(state->due) <= serialLimit;
        } else {
            switch (state->wait) {
            // A wait issued in frame 5 goes on in frame 6, even if this pass runs again within
            // frame 5.
            case WaitKind::NextFrame: ready = state->frame < frameCount; break;
            case WaitKind::Seconds: ready = time + kTimeSlack >= state->due; break;
            case WaitKind::SecondsRealtime: ready = unscaledTime + kTimeSlack >= state->due; break;
            // The frame test comes first, so the condition is not called again in the frame that
            // issued the wait. WaitUntil goes on when it returns true, WaitWhile when it returns
            // false.
            case WaitKind::Condition:
                ready = state->frame < frameCount && state->condition() == state->conditionValue;
                break;
            case WaitKind::Task: ready = state->condition(); break;
            default: break;
            }
        }
        if (ready) {
            if (state->wait == WaitKind::Task) {
                ResumeAfterTask(*state);
            } else {
                Resume(*state);
            }
        }
    }
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) {
        if (s->stopped && !s->running) {
            s->root = Routine();
            s->condition = nullptr;
            return true;
        }
        return false;
    });
}

// ---- Delayed calls ----

void Runtime::AddInvoke(Component* target, const std::string& name, double delay, double repeat) {
    // A negative delay counts as zero. The due time is on the scaled clock, so a timeScale of 0
    // holds the call back; the sequence number settles ties.
    _invokes.push_back(InvokeEntry{RefBase(target), name, time + std::max(0.0, delay), repeat, ++_invokeSeq});
}

void Runtime::CancelInvokes(Component* target, const std::string* name) {
    auto matches = [&](const InvokeEntry& e) {
        return e.target.GetObject() == target && (!name || e.name == *name);
    };
    std::erase_if(_invokes, matches);
    // Calls of this tick not yet run are cancelled too.
    for (size_t i = _firingNext; i < _firing.size(); ++i) {
        if (matches(_firing[i])) {
            // The entry is emptied but not erased, because RunInvokes is walking this list by
            // index; it skips entries without a target.
            _firing[i].target.Reset();
        }
    }
}

bool Runtime::HasInvoke(const Component* target, const std::string* name) const {
    auto matches = [&](const InvokeEntry& e) {
        return e.target.GetObject() == target && (!name || e.name == *name);
    };
    // The start is clamped to the list's size, so the range is valid even when no calls are
    // firing.
    return std::any_of(_invokes.begin(), _invokes.end(), matches) ||
           std::any_of(_firing.begin() + static_cast<std::ptrdiff_t>(std::min(_firingNext, _firing.size())),
                       _firing.end(), matches);
}

void Runtime::RunInvokes() {
    std::erase_if(_invokes, [](const InvokeEntry& e) { return !e.target; }); // dropped with their object
    _firing.clear();
    _firingNext = 0;
    for (auto it = _invokes.begin(); it != _invokes.end();) {
        if (it->due <= time + kTimeSlack) {
            _firing.push_back(std::move(*it));
            it = _invokes.erase(it);
        } else {
            ++it;
        }
    }
    if (_firing.empty()) {
        return;
    }
    std::stable_sort(_firing.begin(), _firing.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // The calls stay listed until they run, so an earlier call can see and cancel a later one.
    while (_firingNext < _firing.size()) {
        // The index moves on before the call, so a method asking about its own name no longer
        // finds the call now running.
        InvokeEntry e = std::move(_firing[_firingNext++]);
        auto* target = static_cast<Component*>(e.target.GetObject());
        if (!target) {
            continue;
        }
        if (e.repeat > 0) {
            // The next time is counted from the due time, not from now, so lateness does not add
            // up: due at 1.0 with repeat 0.5 and run at 1.2, it is next due at 1.5. It is listed
            // before the method runs, so the method can cancel its own repetition, and it fires at
            // most once per pass.
            _invokes.push_back(InvokeEntry{e.target, e.name, e.due + e.repeat, e.repeat, ++_invokeSeq});
        }
        Guard([&] {
            if (!target->CallBound(e.name)) {
                Log::Warning("Invoke: no method named '" + e.name + "' on '" + target->GetGameObject()->Name() + "'");
            }
        });
    }
    _firing.clear();
    _firingNext = 0;
}

// ---- Tasks ----

void Runtime::AddOwnedTask(detail::TaskPromiseBase* p) {
    _ownedTasks.push_back(p);
}

// Fills the gap with the last entry, so the list keeps no order. A promise that is not listed is
// ignored.
void Runtime::RemoveOwnedTask(detail::TaskPromiseBase* p) {
    auto it = std::find(_ownedTasks.begin(), _ownedTasks.end(), p);
    if (it != _ownedTasks.end()) {
        *it = _ownedTasks.back();
        _ownedTasks.pop_back();
    }
}

void Runtime::ResumeCancelledAwaiters() {
    if (_ownedTasks.empty()) {
        return;
    }
    // Tasks whose owner went while something awaits them: the awaited task itself resumes (and ends)
    // only when what it waits for comes in, which may be never, so its awaiter is told now.
    std::vector<std::pair<std::coroutine_handle<>, detail::TaskPromiseBase*>> awaiters;
    // Pairs are collected before the first resume, because a resumed task may add or remove
    // entries in _ownedTasks. Clearing the continuation hands each awaiter out once, so the
    // awaited task cannot resume it again when it ends.
    for (detail::TaskPromiseBase* p : _ownedTasks) {
        if (p->continuation && p->IsCancelled()) {
            awaiters.emplace_back(std::exchange(p->continuation, {}),
                                  std::exchange(p->continuationPromise, nullptr));
        }
    }
    // An awaiter suspended on a detached task is held by its own body until it is resumed or cancelled
    // here, so each pair stays valid while the ones before it run.
    for (auto& [h, p] : awaiters) {
        detail::ResumeTask(h, p);
    }
}

// ---- Task timers ----

void Runtime::AddTaskTimer(double dueUnscaled, std::coroutine_handle<> h, detail::TaskPromiseBase* p) {
    _taskTimers.push_back(TaskTimer{dueUnscaled, h, p, ++_timerSeq});
}

void Runtime::RunTaskTimers() {
    // Due timers are taken out before the first resume. A timer added by a resumed task waits for
    // the next call, even with no delay, so a task that keeps waiting cannot hold up this loop.
    std::vector<TaskTimer> due;
    for (auto it = _taskTimers.begin(); it != _taskTimers.end();) {
        if (it->due <= unscaledTime + kTimeSlack) {
            due.push_back(*it);
            it = _taskTimers.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const TaskTimer& a, const TaskTimer& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& t : due) {
        detail::ResumeTask(t.handle, t.promise);
    }
}

// ---- Free functions ----

GameObject* FindGameObject(const std::string& name) {
    // Returns the earliest created match among active objects and null when there is none. It
    // copies the object list on each call, and needs a living Runtime, since Get ends the program
    // without one.
    for (GameObject* o : Runtime::Get().Objects()) {
        if (o->ActiveInHierarchy() && o->Name() == name) {
            return o;
        }
    }
    return nullptr;
}

void Destroy(Object* object) {
    // Without a Runtime the request is dropped, so this may be called during shutdown.
    if (auto* r = Runtime::TryGet()) {
        r->QueueDestroy(object);
    }
}

void DestroyImmediate(Object* object) {
    if (auto* r = Runtime::TryGet()) {
        r->DestroyNow(object);
    }
}

} // namespace engine
