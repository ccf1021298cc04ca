/*
 * Gives the camera on the same object a different orthographic size when the registered device
 * holder reports an iPad. This happens once, in Awake, so a size set later has no effect on the
 * camera.
 */
#include "game/battle/CameraForIpadDevice.h"

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/IIpadDeviceHolder.h"

namespace game::battle {

void CameraForIpadDevice::Awake() {
    auto* holder = framework::core::ServiceLocator::Get<game::ui::IIpadDeviceHolder>("default");
    if (!holder || !holder->IsIpadDevice()) {
        return;
    }
    // In every other case the camera keeps its own size.
    if (auto* camera = GetComponent<engine::world::Camera>()) {
        camera->SetOrthographicSize(_orthographicSize);
    }
}

void CameraForIpadDevice::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_orthographicSize", _orthographicSize);
}

} // namespace game::battle
