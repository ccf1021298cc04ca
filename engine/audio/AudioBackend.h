#pragma once

#include <cstdint>

namespace engine::audio {

class AudioClip;

// Plays the voices of audio sources. The sources keep the state (playing, paused, time); a backend
// only makes it heard, so every backend behaves the same to the game. Main thread only.
class AudioBackend {
public:
    using VoiceId = uint64_t;

    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts the clip on the voice from its beginning, replacing what the voice played.
    virtual void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Volume 0-1; a muted source sets 0.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

} // namespace engine::audio
