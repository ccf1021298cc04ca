/*
 * Carries one transform through a drag by remembering its resting pose, moving it under the
 * pointer and tweening it back to that pose. Lift has to run before FlyBack, which reads the
 * position, scale and sibling index noted there. isAway spans the whole trip, while isDragging is
 * set here and left to the owner to clear.
 */
#include "game/ui/CharmDragBody.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game::ui {

void CharmDragBody::Lift() {
    engine::Transform* body = dragTarget.Get();
    if (!body) {
        return;
    }
    // Read before the body changes parent: these values are relative to the parent, so under the
    // canvas they would describe another place.
    dragTargetLocalPosition = body->LocalPosition();
    dragTargetOriginalScale = body->LocalScale();
    dragTargetOriginalSiblingIndex = body->GetSiblingIndex();
    isDragging = true;
    isAway = true;
    if (maskedImg) {
        maskedImg->GetGameObject()->SetActive(true);
    }
    engine::tween::TweenManager::Kill(body);
    // Grows from the noted scale: 1 becomes 1.5 with the default scaleMul.
    body->SetLocalScale(dragTargetOriginalScale * scaleMul);
    if (mainCanvas) {
        body->SetParent(mainCanvas->GetTransform(), true);
    }
    body->SetAsLastSibling();
}

void CharmDragBody::Follow(engine::Vector2 screen) {
    engine::Transform* body = dragTarget.Get();
    if (!body) {
        return;
    }
    engine::ui::Canvas* canvas = mainCanvas.Get();
    engine::Vector3 world = canvas ? canvas->ScreenToWorld(screen) : engine::Vector3(screen.x, screen.y, 0);
    body->SetPosition({world.x, world.y, body->Position().z});
}

void CharmDragBody::FlyBack(engine::Component* owner, std::function<void()> done) {
    engine::Transform* body = dragTarget.Get();
    isRollback = true;
    // With nothing to move, `done` still runs, at once, so the caller's follow-up is not lost.
    if (!body) {
        isRollback = false;
        isAway = false;
        if (done) {
            done();
        }
        return;
    }
    // Parent first, since the tween below aims at a position local to it.
    if (targetParent) {
        body->SetParent(targetParent.Get(), true);
    }
    engine::tween::TweenManager::Kill(body);
    engine::tween::Scale(body, dragTargetOriginalScale, timeScaleUp);
    engine::Ref<engine::ui::RawImage> masked = maskedImg;
    engine::Ref<engine::Component> alive(owner);
    // With timeScaleUp at 0.2 the move takes 0.1, so isAway clears and `done` runs while the scale
    // tween still has half its time left.
    engine::tween::LocalMove(body, dragTargetLocalPosition, timeScaleUp * 0.5f)
        .OnComplete([this, alive, masked, done = std::move(done)] {
            // The struct lives inside the owner, so this test must precede any use of a member.
            if (!alive) {
                return;
            }
            if (engine::Transform* t = dragTarget.Get()) {
                t->SetSiblingIndex(dragTargetOriginalSiblingIndex);
            }
            isRollback = false;
            isAway = false;
            if (masked) {
                masked->GetGameObject()->SetActive(false);
            }
            if (done) {
                done();
            }
        });
}

void CharmDragBody::Reflect(engine::Visitor& visitor) {
    visitor.Field("_dragTarget", dragTarget);
    visitor.Field("_targetParent", targetParent);
    visitor.Field("_maskedImg", maskedImg);
    visitor.Field("_mainCanvas", mainCanvas);
    visitor.Field("_timeScaleUp", timeScaleUp);
    visitor.Field("_scaleMul", scaleMul);
}

} // namespace game::ui
