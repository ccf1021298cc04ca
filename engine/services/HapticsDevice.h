#pragma once

#include "engine/services/HapticPreset.h"

namespace engine::services {

// A platform's vibration motor.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPreset preset) = 0;
};

} // namespace engine::services
