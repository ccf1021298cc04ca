#pragma once

namespace engine {

// The frame clock of the running App (stepped in tests, real time in the desktop loop).
class Time {
public:
    static float GetTime();
    static float GetUnscaledTime();
    static double GetTimeAsDouble();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static float RealtimeSinceStartup();
};

} // namespace engine
