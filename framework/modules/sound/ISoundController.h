#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/modules/sound/SoundData.h"

namespace framework::modules::sound {

// One pooled player of sound records, over one audio source.
class ISoundController {
public:
    virtual ~ISoundController() = default;

    virtual engine::audio::AudioSource* AudioSource() const = 0;
    virtual void SetAudioSource(engine::audio::AudioSource* source) = 0;
    virtual const std::shared_ptr<SoundData>& GetSoundData() const = 0;
    // The record's id; empty without a record.
    virtual std::string SoundId() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    // True once the sound has ended or was stopped; a paused sound has not stopped.
    virtual bool Istopped() = 0;
    virtual bool IsLooped() const = 0;
    virtual void SetIsLooped(bool looped) = 0;
    virtual void Initialize(std::shared_ptr<SoundData> data, float masterVolume) = 0;
    virtual void Play(bool isLoop, float masterVolume) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetMute(bool isMute) = 0;
    virtual void Free() = 0;
    virtual void Cleanup() = 0;
    virtual void Fade(float toVolume, float duration, std::function<void()> callback) = 0;
};

} // namespace framework::modules::sound
