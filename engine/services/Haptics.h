#pragma once

#include <memory>
#include <vector>

#include "engine/services/HapticPreset.h"

namespace engine::services {

class HapticsDevice;

// Plays haptic presets on the device when there is one; otherwise (desktop, tests) records them.
// Main thread only.
class Haptics {
public:
    static void SetDevice(std::shared_ptr<HapticsDevice> device);
    static bool HasDevice();
    static void Play(HapticPreset preset);

    static constexpr size_t RecordLimit = 256;

    // What was played while no device was set, in order (the latest RecordLimit).
    static const std::vector<HapticPreset>& Recorded();
    static void ClearRecorded();
};

} // namespace engine::services
