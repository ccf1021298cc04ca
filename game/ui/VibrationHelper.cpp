#include "game/ui/VibrationHelper.h"

#include "engine/os/Preferences.h"
#include "engine/services/HapticPreset.h"
#include "engine/services/Haptics.h"

namespace game::ui {

namespace {
const char* const kKey = "VIB";
}

bool VibrationHelper::IsEnableVibration() {
    return engine::os::Preferences::GetInt(kKey, 1) == 1;
}

void VibrationHelper::SetEnableVibration(bool enable) {
    engine::os::Preferences::SetInt(kKey, enable ? 1 : 0);
    engine::os::Preferences::Save();
}

// One plain buzz, so the platform sets its vibration up before the first real one.
void VibrationHelper::LazyInitForAndroid() {
    engine::services::Haptics::Play(engine::services::HapticPreset::MediumImpact);
}

} // namespace game::ui
