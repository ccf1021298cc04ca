#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace framework::modules::ui {

class UIHelper {
public:
    // Anchors the rectangle (both anchors) where the camera shows the world point, in viewport fractions.
    static void WorldToCanvasPosition(engine::ui::RectTransform* rect, const engine::world::Camera* camera,
                                      const engine::Vector3& worldPos);
};

} // namespace framework::modules::ui
