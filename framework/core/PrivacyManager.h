#pragma once

namespace framework::core {

// The player's data-privacy consent, kept in the device's preference store.
class PrivacyManager {
public:
    // An integer: 1 is consent; a missing key counts as 0.
    static constexpr const char* GDPR_SAVE_KEY = "vorlane_gdpr";

    // Stores 1 or 0 and flushes the store.
    static void SetEnableGdpr(bool isEnable);
    static bool IsEnableGDPR();
    // True while the key has never been stored.
    static bool IsFirstLaunch();
};

} // namespace framework::core
