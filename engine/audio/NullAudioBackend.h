#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Plays nothing: tests and headless runs. Sources still keep their state and clip time.
class NullAudioBackend : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    void Play(VoiceId, const AudioClip&, bool, float) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
};

} // namespace engine::audio
