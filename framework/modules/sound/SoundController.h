/*
 * Joins the controller interface to an engine component, so that a pooled player can live on a
 * game object beside its audio source. The small accessors answer from the fields, and the volume
 * of each play, change and fade is scaled by CustomVolume(). Methods that work on the source leave
 * it out when the reference is empty.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/modules/sound/ISoundController.h"

namespace framework::modules::sound {

class SoundController : public engine::Component, public ISoundController {
public:
    engine::audio::AudioSource* AudioSource() const override { return _audioSource.Get(); }
    void SetAudioSource(engine::audio::AudioSource* source) override { _audioSource = source; }
    const std::shared_ptr<SoundData>& GetSoundData() const override { return _soundData; }
    std::string SoundId() const override { return _soundData ? _soundData->id : std::string(); }
    bool IsPlaying() const override { return _isPlaying; }
    bool IsPaused() const override { return _isPaused; }
    bool Istopped() override;
    bool IsLooped() const override { return _isLooped; }
    // Only the flag changes here; the source's own looping is set in Play.
    void SetIsLooped(bool looped) override { _isLooped = looped; }
    // Takes the record and the clip this play will use.
    void Initialize(std::shared_ptr<SoundData> data, float masterVolume) override;
    void Play(bool isLoop, float masterVolume) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void SetVolume(float volume) override;
    void SetMute(bool isMute) override;
    void Free() override;
    void Cleanup() override;
    void Fade(float toVolume, float duration, std::function<void()> callback) override;

    void Awake() override;

private:
    // A factor on the volume passed in; without a record it is 1 and leaves that volume unchanged.
    float CustomVolume() const { return _soundData ? _soundData->customVolume : 1.0f; }
    // Shared by Initialize and Play. It reads _soundData and _clip, so both must be set first.
    void Prepare(engine::audio::AudioSource& source, float masterVolume);

    std::shared_ptr<SoundData> _soundData;
    // Read from the record once per play: a list record picks its clip when the play is set up.
    std::shared_ptr<engine::audio::AudioClip> _clip;
    // Stays true while the sound is paused, so a paused sound has both flags set.
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isLooped = false;
    // Read through Get() before each use, since it may hold no source.
    engine::Ref<engine::audio::AudioSource> _audioSource;
};

MENAGERIE_TYPE(SoundController, "framework::modules::sound::SoundController", engine::Component)

} // namespace framework::modules::sound
