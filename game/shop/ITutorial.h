#pragma once

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace game::shop {

// What the shop needs of the scene's scripted tutorial: the step to resume when the player comes back from a
// fight. The tutorial sits above the shop, so the shop reaches it only through this.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual void SetPendingNextStep(engine::Object* step) = 0;
    // Activates the pending step once and forgets it; nothing without one.
    virtual void PlayNextPendingStep() = 0;
};

MENAGERIE_INTERFACE(ITutorial, "game::shop::ITutorial")

} // namespace game::shop
