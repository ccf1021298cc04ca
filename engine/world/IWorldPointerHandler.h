#pragma once

namespace engine::world {

// Pointer handling on a collider's object: pressed when the press lands on its collider, held
// every frame until release (also off the collider), released on the pressed object. Delivered
// whatever the component's enabled flag, and regardless of what the UI shows over the object.
class IWorldPointerHandler {
public:
    virtual ~IWorldPointerHandler() = default;
    virtual void OnWorldPointerDown() {}
    virtual void OnWorldPointerHeld() {}
    virtual void OnWorldPointerUp() {}
};

} // namespace engine::world
