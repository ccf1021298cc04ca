#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Turns the queued platform input into UI and world pointer events in the tick's input phase.
//  - Hit test: the top-most raycast target (drawing order reversed) of canvases that block
//    raycasts, outside groups that do not and inside every mask above it.
//  - Delivery: only to enabled components on active objects outside non-interactable groups.
//  - Press: pointer-down bubbles from the hit object to the nearest object with a handler;
//    then the click and drag receivers are fixed as the nearest handlers from the hit upward.
//  - Drag: begin-drag once the pointer is the threshold (pixels) from the press point, then
//    drag on every move; a drag taken by another object than the press receiver cancels the click.
//  - Release: up to the press receiver; click when the nearest click handler under the pointer
//    is the fixed click receiver; drop to the nearest drop handler under the pointer; end-drag.
//  - Enter and exit follow the hovered chain (also during a drag).
//  - World pointer handlers: the press goes to the nearest collider under the pointer (main
//    camera, Physics::Raycast), held every frame until release, release to the pressed object;
//    after the UI events and whatever the UI shows.
class EventSystem {
public:
    explicit EventSystem(App& app);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    int WorldLayerMask() const { return _worldLayerMask; }
    void SetWorldLayerMask(int mask) { _worldLayerMask = mask; }

    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

    // The object of the top-most UI raycast target under a screen point.
    GameObject* RaycastUI(Vector2 screen) const;
    bool IsPointerOverUI() const { return RaycastUI(_pointer.position) != nullptr; }
    const PointerEventData& Pointer() const { return _pointer; }
    GameObject* WorldPressed() const { return _worldPressed.Get(); }

    // One input phase: layout, then the queued events in order, then the per-frame work.
    void Process();

private:
    void HandleMove(Vector2 position);
    void HandlePress(PointerButton button);
    void HandleRelease(PointerButton button);
    void UpdateHover(GameObject* hit);
    void WorldPress(Vector2 position);
    void WorldRelease();

    App* _app;
    int _handler = 0;
    float _dragThreshold = 10;
    int _worldLayerMask = ~0;
    PointerEventData _pointer;
    bool _pressed = false;
    PointerButton _pressButton = PointerButton::Left;
    Ref<GameObject> _press, _click, _drag;
    std::vector<Ref<GameObject>> _hovered; // the hovered object first, then its ancestors
    Ref<GameObject> _selected;
    Ref<GameObject> _worldPressed;
    bool _worldHeld = false;
    long long _worldPressFrame = -1;
};

} // namespace engine::ui
