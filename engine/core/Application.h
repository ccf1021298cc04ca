#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, WebGL };

// Process-level settings and notices.
class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Takes effect at the end of the tick: quit hooks, then every object is destroyed.
    static void Quit();
    static bool IsQuitting();
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform); // tests pretend to be a phone
    static bool IsMobilePlatform();
    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();

    // Raised with the pause notices and with the platform's low-memory signal.
    static Event<bool>& Paused();
    static Event<>& LowMemory();

    static void ResetState();
};

} // namespace engine
