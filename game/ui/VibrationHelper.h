#pragma once

namespace game::ui {

// The device vibration switch, kept under the preference "VIB" (on when missing). Nothing calls it.
class VibrationHelper {
public:
    static bool IsEnableVibration();
    // Writes and saves the preference at once.
    static void SetEnableVibration(bool enable);
    static void LazyInitForAndroid();
    static void Vibrate() {}
};

} // namespace game::ui
