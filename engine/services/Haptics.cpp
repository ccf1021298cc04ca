/*
 * Sends each preset to the installed device, or appends it to a bounded in-memory list when none
 * is set. Both live in one function-local static that all the methods share, and setting a device
 * leaves the list as it is.
 */
#include "engine/services/Haptics.h"

#include "engine/services/HapticsDevice.h"

namespace engine::services {
namespace {
struct State {
    std::shared_ptr<HapticsDevice> device;
    std::vector<HapticPreset> recorded;
};
State& S() {
    static State state;
    return state;
}
} // namespace

void Haptics::SetDevice(std::shared_ptr<HapticsDevice> device) {
    S().device = std::move(device);
}

bool Haptics::HasDevice() {
    return S().device != nullptr;
}

void Haptics::Play(HapticPreset preset) {
    if (S().device) {
        S().device->Play(preset);
    } else {
        auto& r = S().recorded;
        // At 256 entries the oldest goes, so after 257 plays the list holds plays 2 to 257.
        if (r.size() >= Haptics::RecordLimit) {
            r.erase(r.begin()); // a long desktop session must not grow this without end
        }
        r.push_back(preset);
    }
}

const std::vector<HapticPreset>& Haptics::Recorded() {
    return S().recorded;
}

void Haptics::ClearRecorded() {
    S().recorded.clear();
}

} // namespace engine::services
