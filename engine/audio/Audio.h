#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class AudioSource;

enum class AudioBackendKind { Null, Sdl };

// The audio system: which backend plays, and the clock of every audio source.
//
// The backend is one call: UseBackend(Null) for tests and headless runs (the default),
// UseBackend(Sdl) for a player; an Sdl backend that cannot open a device falls back to Null with a
// warning. Sources keep their state either way: their clip time runs on the unscaled clock (sound
// ignores the time scale) and a clip that is not looping stops at its end. The clock is added to the
// current App's Input phase automatically, when the first source wakes.
class Audio {
public:
    static AudioBackendKind UseBackend(AudioBackendKind kind);
    static AudioBackendKind BackendKind();
    static AudioBackend& Backend();
    // Back to the null backend, closing the device.
    static void Shutdown();

    // Advances every playing source (the tick calls it; tests without an App may too).
    static void Update(float unscaledDelta);

    // Internal: sources join when they wake and leave when they are destroyed.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

} // namespace engine::audio
