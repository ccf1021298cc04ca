/*
 * Drains the input queue once per tick and turns each event into calls on handler components. A
 * pointer event first updates position, hover and drag through HandleMove, and only then presses
 * or releases. HandlePress fixes the press, click and drag receivers as Refs, which later moves
 * and the release use until HandleRelease clears them. Key, text and composition events go to the
 * input fields of the selected object. World presses run beside this with their own held state,
 * after the UI handlers of the same event.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/IWorldPointerHandler.h"
#include "engine/world/Physics.h"

namespace engine::ui {
namespace {

EventSystem* g_current = nullptr;

// Tested both when a receiver is looked up and again just before each call, because an earlier
// handler may have disabled the component or its group.
bool CanReceive(Component* c) {
    return c->IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(c->GetGameObject());
}

template <class I> bool HasHandler(GameObject* o) {
    for (auto& c : o->Components()) {
        if (dynamic_cast<I*>(c.get()) && !c->IsDestroyed() && CanReceive(c.get())) {
            return true;
        }
    }
    return false;
}

// The search starts at the object itself. An object whose handlers are all disabled or blocked
// counts as having none, so the event goes on to its parent. A null start gives null, which
// Execute accepts.
template <class I> GameObject* FindUpward(GameObject* o) {
    for (; o; o = o->Parent()) {
        if (HasHandler<I>(o)) {
            return o;
        }
    }
    return nullptr;
}

// Every receiving handler on the object; a throwing handler is logged and the others still run.
template <class I, class F> bool Execute(GameObject* o, F&& f) {
    if (!o || o->IsDestroyed()) {
        return false;
    }
    // Gather the receivers first: a handler may add or remove components, which would upset a loop
    // running directly over the object's list.
    std::vector<Ref<Component>> targets;
    for (auto& c : o->Components()) {
        if (dynamic_cast<I*>(c.get())) {
            targets.emplace_back(c.get());
        }
    }
    bool any = false;
    for (auto& t : targets) {
        Component* c = t.Get();
        if (!c || !CanReceive(c)) {
            continue;
        }
        // Set before the call, so a handler that throws still counts as having received the event.
        any = true;
        try {
            f(dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return any;
}

// Gathers receivers and logs exceptions as Execute does, but without CanReceive: canvas groups
// have no say in world events.
template <class F> void ExecuteWorld(GameObject* o, F&& f) {
    if (!o || o->IsDestroyed()) {
        return;
    }
    std::vector<Ref<Component>> targets;
    for (auto& c : o->Components()) {
        if (dynamic_cast<world::IWorldPointerHandler*>(c.get())) {
            targets.emplace_back(c.get());
        }
    }
    for (auto& t : targets) {
        if (Component* c = t.Get()) {
            try {
                f(dynamic_cast<world::IWorldPointerHandler*>(c));
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }
}

// A selectable that is not interactable is passed over, and the search goes on through its
// ancestors.
Selectable* NearestSelectable(GameObject* o) {
    for (; o; o = o->Parent()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            if (CanReceive(s) && s->IsInteractable()) {
                return s;
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem::EventSystem(App& app) : _app(&app) {
    Input::ResetState();
    _handler = app.AddPhaseHandler(TickPhase::Input, [this] { Process(); });
    // The system created last becomes the current one.
    g_current = this;
}

EventSystem::~EventSystem() {
    // The app is touched only while it is still the current one; otherwise the stored pointer is
    // merely compared and never followed.
    if (App::Current() == _app) {
        _app->RemovePhaseHandler(_handler);
    }
    // A newer system may have taken the place already, and its registration must stay.
    if (g_current == this) {
        g_current = nullptr;
    }
}

EventSystem* EventSystem::Current() {
    return g_current;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) {
        return;
    }
    // Stored before the callbacks, so OnDeselect and OnSelect already see the new selection, and
    // selecting the same object again from inside them returns at once.
    _selected = object;
    if (old) {
        for (Selectable* s : old->GetComponents<Selectable>()) {
            s->OnDeselect();
        }
    }
    if (object) {
        for (Selectable* s : object->GetComponents<Selectable>()) {
            s->OnSelect();
        }
    }
}

// Both loops run backwards, so the first match is the one drawn last, on top. A canvas that does
// not block raycasts is skipped with all its nodes, and the search falls through to the canvases
// below.
GameObject* EventSystem::RaycastUI(Vector2 screen) const {
    std::vector<Canvas*> canvases = UiTree::RootCanvases();
    std::vector<UiNode> nodes;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->BlocksRaycasts()) {
            continue;
        }
        nodes.clear();
        UiTree::Collect(*it, nodes);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            if (n->raycastable && n->Contains(screen)) {
                return n->graphic->GetGameObject();
            }
        }
    }
    return nullptr;
}

void EventSystem::Process() {
    Input::BeginFrame();
    // Layout comes before the events, so that hit tests use this tick's rectangles.
    UiTree::UpdateLayout();
    std::vector<Input::Event> events = Input::TakeQueue();
    // Set by pointer events only, since HandleMove has then refreshed the hover. Keys, text and
    // the wheel leave it false.
    bool moved = false;
    for (const Input::Event& e : events) {
        Input::Apply(e);
        switch (e.kind) {
        case Input::Event::Kind::PointerMove:
            HandleMove(e.position);
            moved = true;
            break;
        case Input::Event::Kind::PointerDown:
            // A press or release also counts as a move, so position, hover and drag are up to date
            // even when no move event came before it.
            HandleMove(e.position);
            moved = true;
            // One button owns the pointer at a time. With left held, pressing and releasing right
            // does nothing here; only the left release ends the press.
            if (!_pressed) {
                HandlePress(e.button);
                WorldPress(e.position);
            }
            break;
        case Input::Event::Kind::PointerUp:
            HandleMove(e.position);
            moved = true;
            if (_pressed && e.button == _pressButton) {
                HandleRelease(e.button);
                WorldRelease();
            }
            break;
        case Input::Event::Kind::KeyDown:
            if (GameObject* s = _selected.Get()) {
                for (InputField* f : s->GetComponents<InputField>()) {
                    f->ProcessKey(e.key);
                }
            }
            break;
        case Input::Event::Kind::Text:
            if (GameObject* s = _selected.Get()) {
                for (InputField* f : s->GetComponents<InputField>()) {
                    f->ProcessText(e.text);
                }
            }
            break;
        case Input::Event::Kind::Composition:
            if (GameObject* s = _selected.Get()) {
                for (InputField* f : s->GetComponents<InputField>()) {
                    f->ProcessComposition(e.text, e.start);
                }
            }
            break;
        case Input::Event::Kind::Scroll: {
            // For the wheel, the event's position field carries the scroll amount; the target is
            // found at the last pointer position. The amount is reset afterwards, so it is visible
            // only during the scroll handlers.
            _pointer.scrollDelta = e.position;
            GameObject* target = FindUpward<IScrollHandler>(RaycastUI(_pointer.position));
            Execute<IScrollHandler>(target, [&](IScrollHandler* h) { h->OnScroll(_pointer); });
            _pointer.scrollDelta = {};
            break;
        }
        default:
            break;
        }
    }
    if (!moved) {
        // Things move under a resting pointer too.
        _pointer.delta = {};
        UpdateHover(RaycastUI(_pointer.position));
    }
    // The press frame is left out because it already had its down call: a press in frame 7 gets
    // its first held call in frame 8. A release handled above has cleared the flag, so no held
    // call follows it.
    if (_worldHeld && _worldPressFrame != Time::FrameCount()) {
        ExecuteWorld(_worldPressed.Get(), [](world::IWorldPointerHandler* h) { h->OnWorldPointerHeld(); });
    }
}

void EventSystem::HandleMove(Vector2 position) {
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    GameObject* hit = RaycastUI(position);
    _pointer.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    GameObject* drag = _drag.Get();
    if (!_pressed || !drag) {
        return;
    }
    // Measured from the press point, not from the last move. With the default threshold of 10, a
    // press at (100, 100) starts dragging at (106, 108), exactly 10 away.
    if (!_pointer.dragging && Vector2::Distance(position, _pointer.pressPosition) >= _dragThreshold) {
        _pointer.dragging = true;
        if (drag != _press.Get()) {
            _pointer.eligibleForClick = false;
        }
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(_pointer); });
    }
    // The move that begins the drag also delivers the first drag call. A press or release at an
    // unchanged position has a zero delta and sends none.
    if (_pointer.dragging && (_pointer.delta.x != 0 || _pointer.delta.y != 0)) {
        Execute<IDragHandler>(_drag.Get(), [&](IDragHandler* h) { h->OnDrag(_pointer); });
    }
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->Parent()) {
        chain.emplace_back(o);
    }
    auto inChain = [](const std::vector<Ref<GameObject>>& c, GameObject* o) {
        return std::any_of(c.begin(), c.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
    };
    // The same front object means nothing was entered or left. Two empty chains pass this test,
    // but the loops below then have nothing to do.
    if (!_hovered.empty() && !chain.empty() && _hovered.front().Get() == hit) {
        return;
    }
    // The new state is stored before any handler runs, and the loops work on local copies, so
    // handlers see the new hover target. For old chain A, P, R and new chain B, P, R, A gets an
    // exit, B gets an enter, and both loops stop at the shared P.
    std::vector<Ref<GameObject>> old = std::move(_hovered);
    _hovered = chain;
    _pointer.pointerEnter = hit;
    // Exit: the old object and those of its ancestors the new chain does not share.
    for (auto& r : old) {
        GameObject* o = r.Get();
        if (!o) {
            continue;
        }
        if (inChain(chain, o)) {
            break;
        }
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* h) { h->OnPointerExit(_pointer); });
    }
    // Enter: the new object and its ancestors up to the shared part.
    for (auto& r : chain) {
        GameObject* o = r.Get();
        if (!o || inChain(old, o)) {
            break;
        }
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler* h) { h->OnPointerEnter(_pointer); });
    }
}

void EventSystem::HandlePress(PointerButton button) {
    _pressed = true;
    _pressButton = button;
    _pointer.button = button;
    _pointer.pressPosition = _pointer.position;
    _pointer.delta = {};
    _pointer.dragging = false;
    _pointer.eligibleForClick = true;
    _pointer.pressTime = Time::GetUnscaledTime();
    GameObject* hit = RaycastUI(_pointer.position);
    _pointer.pointerCurrentRaycast = hit;

    // Selection changes before the down handlers run. Pressing where no usable selectable is found
    // clears it.
    Selectable* sel = NearestSelectable(hit);
    SetSelected(sel ? sel->GetGameObject() : nullptr);

    GameObject* down = FindUpward<IPointerDownHandler>(hit);
    _pointer.pointerPress = down;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(_pointer); });
    // Fixed after the down handlers ran, which may have switched handlers on or off.
    GameObject* click = FindUpward<IPointerClickHandler>(hit);
    // With no down receiver, the click receiver takes the press role, so it gets the pointer-up
    // and its own drag does not cancel the click.
    _press = down ? down : click;
    _click = click;
    _drag = FindUpward<IDragHandler>(hit);
    _pointer.pointerPress = _press.Get();
    _pointer.pointerClick = _click.Get();
    _pointer.pointerDrag = _drag.Get();
}

void EventSystem::HandleRelease(PointerButton button) {
    _pointer.button = button;
    GameObject* hit = RaycastUI(_pointer.position);
    _pointer.pointerCurrentRaycast = hit;
    // The order is up, click, drop, end-drag. The press state is cleared only afterwards, so these
    // handlers can still read who was pressed and dragged.
    Execute<IPointerUpHandler>(_press.Get(), [&](IPointerUpHandler* h) { h->OnPointerUp(_pointer); });
    GameObject* click = _click.Get();
    if (click && _pointer.eligibleForClick && FindUpward<IPointerClickHandler>(hit) == click) {
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(_pointer); });
    }
    // A drop needs a drag that really began; end-drag goes to the fixed drag receiver wherever the
    // pointer is.
    if (_pointer.dragging) {
        GameObject* drop = FindUpward<IDropHandler>(hit);
        Execute<IDropHandler>(drop, [&](IDropHandler* h) { h->OnDrop(_pointer); });
        Execute<IEndDragHandler>(_drag.Get(), [&](IEndDragHandler* h) { h->OnEndDrag(_pointer); });
    }
    _pressed = false;
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = _pointer.pointerClick = _pointer.pointerDrag = nullptr;
    _press = nullptr;
    _click = nullptr;
    _drag = nullptr;
}

void EventSystem::WorldPress(Vector2 position) {
    world::Camera* cam = world::Camera::Main();
    if (!cam) {
        return;
    }
    world::RaycastHit hit;
    if (!world::Physics::Raycast(cam->ScreenPointToRay(position), hit, world::Physics::kInfinity,
                                 _worldLayerMask)) {
        return;
    }
    // Reached only on a hit; a miss or a missing main camera leaves no world press to hold or
    // release.
    _worldPressed = hit.collider->GetGameObject();
    _worldHeld = true;
    _worldPressFrame = Time::FrameCount();
    ExecuteWorld(_worldPressed.Get(), [](world::IWorldPointerHandler* h) { h->OnWorldPointerDown(); });
}

void EventSystem::WorldRelease() {
    if (!_worldHeld) {
        return;
    }
    // Flag and reference are cleared before the handlers run, so WorldPressed() is already null
    // inside OnWorldPointerUp.
    _worldHeld = false;
    GameObject* pressed = _worldPressed.Get();
    _worldPressed = nullptr;
    ExecuteWorld(pressed, [](world::IWorldPointerHandler* h) { h->OnWorldPointerUp(); });
}

} // namespace engine::ui
