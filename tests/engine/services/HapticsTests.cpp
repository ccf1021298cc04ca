/*
 * Checks that Haptics records presets, up to a limit, while no device is set, and passes them to
 * the device instead once there is one. Device and record are static, so the test resets both.
 */
#include <gtest/gtest.h>

#include "engine/services/Haptics.h"
#include "engine/services/HapticsDevice.h"

using namespace engine::services;

namespace {

struct Motor : HapticsDevice {
    std::vector<HapticPreset> played;
    void Play(HapticPreset p) override { played.push_back(p); }
};

TEST(HapticsTest, RecordsWithoutADeviceAndPlaysOnOne) {
    Haptics::SetDevice(nullptr);
    Haptics::ClearRecorded();
    Haptics::Play(HapticPreset::RigidImpact);
    Haptics::Play(HapticPreset::HeavyImpact);
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticPreset>{HapticPreset::RigidImpact, HapticPreset::HeavyImpact}));
    auto motor = std::make_shared<Motor>();
    Haptics::SetDevice(motor);
    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(motor->played, (std::vector<HapticPreset>{HapticPreset::Success}));
    EXPECT_EQ(Haptics::Recorded().size(), 2u);
    Haptics::SetDevice(nullptr);
    // Two presets are already recorded, so this goes twelve past the limit, and the size must
    // still stop at it.
    for (size_t i = 0; i < Haptics::RecordLimit + 10; ++i) {
        Haptics::Play(HapticPreset::Selection);
    }
    EXPECT_EQ(Haptics::Recorded().size(), Haptics::RecordLimit);
    EXPECT_EQ(Haptics::Recorded().back(), HapticPreset::Selection);
    Haptics::ClearRecorded();
}

} // namespace
