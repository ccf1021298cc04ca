#pragma once

namespace engine::services {

// The haptic patterns a device can play.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
};

} // namespace engine::services
