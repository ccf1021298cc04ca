#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace game::ui {

// The dragged body of the charm equipment screen's drags (a stock cell's icon, an equip slot's charm): lifted
// out of its place into a canvas drawn over everything and grown while dragged, following the pointer, and
// flown back to its place when the drag ends. The masked picture stands in the place meanwhile.
struct CharmDragBody {
    engine::Ref<engine::Transform> dragTarget;
    engine::Ref<engine::Transform> targetParent;
    engine::Ref<engine::ui::RawImage> maskedImg;
    engine::Ref<engine::ui::Canvas> mainCanvas;
    float timeScaleUp = 0.2f;
    float scaleMul = 1.5f;
    bool isRollback = false;
    bool isDragging = false;
    // Out of its place: from the lift until it is back (also while the drop's request runs, which the body
    // waits for before it flies back), so a second drag cannot lift it from where it hangs.
    bool isAway = false;
    engine::Vector3 dragTargetLocalPosition;
    engine::Vector3 dragTargetOriginalScale = engine::Vector3::One();
    int dragTargetOriginalSiblingIndex = 0;

    // Notes where the body rests, shows the masked picture, grows the body and lifts it, drawn last.
    void Lift();
    // The body's x and y become the pointer's world point (its z kept).
    void Follow(engine::Vector2 screen);
    // Back under its parent: the scale in timeScaleUp, the position in half of it; at the end of the move the
    // sibling index comes back, the masked picture hides and `done` runs, unless the owner (the component
    // that holds this body) is gone by then.
    void FlyBack(engine::Component* owner, std::function<void()> done);

    // Reflects the fields under the names the components use.
    void Reflect(engine::Visitor& visitor);
};

} // namespace game::ui
