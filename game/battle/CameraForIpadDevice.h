#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::battle {

// Widens the battle camera on tablet-shaped screens, as the game data holder's flag says when the camera
// wakes.
class CameraForIpadDevice : public engine::Component {
public:
    static constexpr float DefaultOrthographicSize = 10.5f;

    void SetOrthographicSize(float size) { _orthographicSize = size; }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    float _orthographicSize = DefaultOrthographicSize;
};

MENAGERIE_TYPE(CameraForIpadDevice, "game::battle::CameraForIpadDevice", engine::Component)

} // namespace game::battle
