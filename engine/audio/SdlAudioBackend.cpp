/*
 * Plays clips through SDL_mixer by tying each voice to a channel number. Play takes a channel from
 * a free list and records it under the voice; Stop halts it and puts it back. Pause, resume and
 * volume changes look the voice up and do nothing when it has no channel. Decoded sounds are
 * cached by path until the backend is destroyed.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {
int MixVolume(float volume) {
    // Scales 0-1 to the mixer's integer range, rounding to nearest: 0.5 becomes 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with channels of its own. Dropping them matches _channelCount = 0, from
    // which TakeChannel grows.
    Mix_AllocateChannels(0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& path) {
    if (auto it = _chunks.find(path); it != _chunks.end()) {
        // May be null: a file that failed to load is remembered, so the warning is logged once per
        // path.
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Warning("Cannot decode sound " + path + ": " + Mix_GetError());
    }
    _chunks.emplace(path, chunk);
    return chunk;
}

int SdlAudioBackend::TakeChannel() {
    if (_freeChannels.empty()) {
        // Grows 0, 8, 16, 32 and so on; channels already playing are not disturbed.
        int grown = std::max(8, _channelCount * 2);
        Mix_AllocateChannels(grown);
        // Pushed from the highest down, so the lowest new channel is taken first.
        for (int c = grown - 1; c >= _channelCount; --c) {
            _freeChannels.push_back(c);
        }
        _channelCount = grown;
    }
    int channel = _freeChannels.back();
    _freeChannels.pop_back();
    return channel;
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    // Returns the voice's old channel first; overwriting its entry below would lose that channel
    // for good. It also means that a silent or undecodable clip still ends the previous sound.
    Stop(voice);
    if (clip.Path().empty()) {
        return; // a silent clip
    }
    Mix_Chunk* chunk = Chunk(clip.Path());
    if (!chunk) {
        return;
    }
    int channel = TakeChannel();
    // Recorded before playback is tried, so a channel whose start fails is still returned by the
    // next Stop.
    _voices[voice] = channel;
    // Volume belongs to the channel and outlasts the sound, so the last user's setting is replaced
    // before playback starts.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play sound " + clip.Path() + ": " + Mix_GetError());
    }
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        Mix_Pause(it->second);
    }
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        Mix_Resume(it->second);
    }
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        Mix_HaltChannel(it->second);
        _freeChannels.push_back(it->second);
        _voices.erase(it);
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        Mix_Volume(it->second, MixVolume(volume));
    }
}

} // namespace engine::audio
