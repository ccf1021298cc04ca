/*
 * Reads and scales the clock of the current Runtime, so a Runtime must exist for each call.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

float Time::GetTime() { return static_cast<float>(Runtime::Get().time); }
float Time::GetUnscaledTime() { return static_cast<float>(Runtime::Get().unscaledTime); }
// Keeps the precision a float loses: past 16384 seconds, neighbouring floats are about 2 ms apart.
double Time::GetTimeAsDouble() { return Runtime::Get().time; }
float Time::DeltaTime() { return static_cast<float>(Runtime::Get().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Runtime::Get().unscaledDeltaTime); }
float Time::TimeScale() { return static_cast<float>(Runtime::Get().timeScale); }
// Negative scales become 0, so -1 gives 0 while 0.5 stays.
void Time::SetTimeScale(float scale) { Runtime::Get().timeScale = std::max(0.0f, scale); }
long long Time::FrameCount() { return Runtime::Get().frameCount; }
float Time::RealtimeSinceStartup() { return static_cast<float>(Runtime::Get().realtimeSinceStartup); }

} // namespace engine
