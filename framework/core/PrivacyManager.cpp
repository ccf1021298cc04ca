/*
 * One integer key carries two facts: its value is the consent, and its mere presence shows that a
 * choice was stored, so storing a refusal also ends the first launch.
 */
#include "framework/core/PrivacyManager.h"

#include "engine/os/Preferences.h"

namespace framework::core {

void PrivacyManager::SetEnableGdpr(bool isEnable) {
    engine::os::Preferences::SetInt(GDPR_SAVE_KEY, isEnable ? 1 : 0);
    engine::os::Preferences::Save();
}

bool PrivacyManager::IsEnableGDPR() {
    return engine::os::Preferences::GetInt(GDPR_SAVE_KEY, 0) == 1;
}

bool PrivacyManager::IsFirstLaunch() {
    return !engine::os::Preferences::HasKey(GDPR_SAVE_KEY);
}

} // namespace framework::core
