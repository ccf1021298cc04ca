/*
 * Pins a UI rectangle to a world point: the camera projects the point, and both anchors collapse
 * onto the resulting x and y.
 */
#include "framework/modules/ui/UIHelper.h"

namespace framework::modules::ui {

void UIHelper::WorldToCanvasPosition(engine::ui::RectTransform* rect, const engine::world::Camera* camera,
                                     const engine::Vector3& worldPos) {
    // A null rectangle or camera leaves everything unchanged.
    if (!rect || !camera) {
        return;
    }
    engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    engine::Vector2 anchor(viewport.x, viewport.y);
    rect->SetAnchors(anchor, anchor);
}

} // namespace framework::modules::ui
