/*
 * Plays one sound record at a time on an audio source and keeps playing and paused flags of its
 * own beside the source's state. Initialize takes the record and its clip, Play starts them, and
 * Istopped brings the flags up to date once a sound has run out. Cleanup lets go of the record and
 * clip, while Free destroys the whole game object.
 */
#include "framework/modules/sound/SoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TweenManager.h"

namespace framework::modules::sound {

void SoundController::Awake() {
    // A source given through SetAudioSource before this stays. Otherwise one on the same object is
    // taken, if there is one.
    if (!_audioSource) {
        if (auto* source = GetComponent<engine::audio::AudioSource>()) {
            _audioSource = source;
            source->SetPlayOnAwake(false);
        }
    }
}

// Not a plain query: a sound that runs out by itself is noticed only here, so IsPlaying() goes on
// returning true until this is called.
bool SoundController::Istopped() {
    auto* source = _audioSource.Get();
    // A paused source is not playing either, but it keeps its controller so that it can resume.
    if (source && !source->IsPlaying() && !source->IsPaused()) {
        _isPlaying = false;
        _isPaused = false;
    }
    return !_isPlaying && !_isPaused;
}

void SoundController::Prepare(engine::audio::AudioSource& source, float masterVolume) {
    // A fade left over from the controller's previous sound must not reach this one.
    engine::tween::TweenManager::Kill(&source);
    source.SetClip(_clip);
    if (_soundData) {
        source.GetGameObject()->SetName(_soundData->id);
    }
    // Repeated here because Awake does it only for a source it found itself, not for one that was
    // handed in.
    source.SetPlayOnAwake(false);
    // A record volume of 0.5 under a master volume of 0.8 gives 0.4.
    source.SetVolume(CustomVolume() * masterVolume);
}

void SoundController::Initialize(std::shared_ptr<SoundData> data, float masterVolume) {
    _soundData = std::move(data);
    _clip = _soundData ? _soundData->AudioClip() : nullptr;
    if (auto* source = _audioSource.Get()) {
        Prepare(*source, masterVolume);
    }
}

void SoundController::Play(bool isLoop, float masterVolume) {
    auto* source = _audioSource.Get();
    if (!source) {
        return;
    }
    // Prepares the source again with this call's volume. The clip stays the one chosen in
    // Initialize, so a list record does not choose twice.
    Prepare(*source, masterVolume);
    source->SetLoop(isLoop);
    _isPlaying = true;
    _isPaused = false;
    _isLooped = isLoop;
    source->Play();
}

void SoundController::Pause() {
    auto* source = _audioSource.Get();
    if (source && source->IsPlaying() && _isPlaying && !_isPaused) {
        source->Pause();
        // _isPlaying stays true during a pause. Resume and Stop both test it, so a paused sound
        // can be continued or stopped.
        _isPaused = true;
    }
}

void SoundController::Resume() {
    auto* source = _audioSource.Get();
    if (source && _isPlaying && _isPaused) {
        source->UnPause();
        _isPaused = false;
    }
}

void SoundController::Stop() {
    auto* source = _audioSource.Get();
    if (source && _isPlaying) {
        source->Stop();
        _isPlaying = false;
        _isPaused = false;
    }
}

void SoundController::SetVolume(float volume) {
    if (auto* source = _audioSource.Get()) {
        source->SetVolume(CustomVolume() * volume);
    }
}

void SoundController::SetMute(bool isMute) {
    if (auto* source = _audioSource.Get()) {
        source->SetMute(isMute);
    }
}

void SoundController::Free() {
    engine::Destroy(GetGameObject());
}

void SoundController::Cleanup() {
    _soundData.reset();
    _clip.reset();
    if (auto* source = _audioSource.Get()) {
        source->SetClip(nullptr);
    }
    _isPlaying = false;
    _isPaused = false;
}

void SoundController::Fade(float toVolume, float duration, std::function<void()> callback) {
    auto* source = _audioSource.Get();
    // Without a source there is no tween, and the callback is not called.
    if (!source) {
        return;
    }
    // The target is scaled like the other volumes: fading to 0.8 with a record volume of 0.5 ends
    // at 0.4.
    auto tween = engine::tween::Fade(source, CustomVolume() * toVolume, duration);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
}

} // namespace framework::modules::sound
