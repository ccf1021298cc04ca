/*
 * Keeps the play state of one source and passes changes on to the backend under a voice id that
 * stays the same for the source's lifetime. Clip time comes from Advance and not from the backend,
 * so the end of a clip and its looping are decided here, even when the backend makes no sound. The
 * source registers with Audio in Awake or at its first Play, whichever comes first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine::audio {
namespace {
AudioBackend::VoiceId NextVoice() {
    static AudioBackend::VoiceId next = 0;
    return ++next;
}
} // namespace

AudioSource::AudioSource() : _voice(NextVoice()) {}

AudioSource::~AudioSource() {
    // Playing implies registered, because Play registers first. After OnDestroy both flags are
    // false and nothing is left to do here.
    if (_registered) {
        if (_playing) {
            Audio::Backend().Stop(_voice);
        }
        Audio::Unregister(this);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    // Stops while _clip still holds the old clip, so the voice is halted before this reference is
    // dropped.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through clamp unchanged, so a non-finite volume is turned into silence first.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (_playing) {
        Audio::Backend().SetVolume(_voice, EffectiveVolume());
    }
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (_playing) {
        Audio::Backend().SetVolume(_voice, EffectiveVolume());
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " +
                     (GetGameObject() ? GetGameObject()->Name() : ""));
        return;
    }
    Stop();
    if (!_clip) {
        return;
    }
    if (!_registered) {
        Audio::Register(this);
        _registered = true;
    }
    _playing = true;
    _paused = false;
    _time = 0;
    // SetLoop changes only _loop. This copy records what the backend was told, which Advance
    // compares at the end of the clip.
    _voiceLoops = _loop;
    Audio::Backend().Play(_voice, *_clip, _loop, EffectiveVolume());
}

void AudioSource::Pause() {
    if (_playing && !_paused) {
        _paused = true;
        Audio::Backend().Pause(_voice);
    }
}

void AudioSource::UnPause() {
    if (_playing && _paused) {
        _paused = false;
        Audio::Backend().Resume(_voice);
    }
}

void AudioSource::Stop() {
    if (_playing) {
        Audio::Backend().Stop(_voice);
    }
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Advance(double seconds) {
    if (!_playing || _paused || !_clip) {
        return;
    }
    double length = _clip->Length();
    _time += std::max(0.0, seconds);
    if (_time < length) {
        return;
    }
    if (!_loop) {
        // Also halts a voice that was started looping when _loop has been cleared since.
        Stop();
        return;
    }
    // Keeps the overshoot: 2.2 seconds into a 2-second clip becomes 0.2. A zero length is kept
    // away from fmod, which would return NaN.
    _time = length > 0 ? std::fmod(_time, length) : 0;
    if (!_voiceLoops) {
        // Looping was switched on after the backend started the clip once: start it again.
        _voiceLoops = true;
        Audio::Backend().Play(_voice, *_clip, true, EffectiveVolume());
    }
}

void AudioSource::Awake() {
    if (!_registered) {
        Audio::Register(this);
        _registered = true;
    }
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    if (_registered) {
        Audio::Unregister(this);
        // Keeps the destructor from unregistering a second time.
        _registered = false;
    }
}

void AudioSource::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("clip", _clip);
    visitor.Field("loop", _loop);
    visitor.Field("volume", _volume);
    visitor.Field("mute", _mute);
    visitor.Field("playOnAwake", _playOnAwake);
    if (visitor.IsReading()) {
        // Reading fills the member without going through SetVolume, so the range is enforced again
        // here. A non-finite value becomes full volume, not silence.
        _volume = std::isfinite(_volume) ? std::clamp(_volume, 0.0f, 1.0f) : 1.0f;
    }
}

} // namespace engine::audio
