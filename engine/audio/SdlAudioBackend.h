#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::audio {

// SDL_mixer: every playing voice holds a mixer channel of its own until it stops, so a finished
// channel is never handed to another voice behind its owner's back. Sounds are decoded once per
// file and kept.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override;
    // Opens the audio device; none (with a warning) when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open();

    const char* Name() const override { return "sdl"; }
    void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Channels held by voices right now.
    size_t BusyChannels() const { return _voices.size(); }

private:
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& path);
    int TakeChannel();

    std::unordered_map<std::string, Mix_Chunk*> _chunks; // null: failed to load, not retried
    std::unordered_map<VoiceId, int> _voices;
    std::vector<int> _freeChannels;
    int _channelCount = 0;
};

} // namespace engine::audio
