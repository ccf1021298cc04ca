#pragma once

namespace engine::os {

// Keeps the device's screen from dimming and sleeping while the app runs (the screen sleep time-out
// "never"). It applies to the window that exists now and to one made later; headless runs only keep the flag.
class ScreenAwake {
public:
    static void SetNeverSleep(bool neverSleep);
    static bool IsNeverSleep();
};

} // namespace engine::os
