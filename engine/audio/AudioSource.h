#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace engine::audio {

class AudioClip;

// Plays one clip at a time. A paused source is not playing. Playing needs the source enabled on an
// active object; disabling it stops it, and enabling it again plays from the start when PlayOnAwake is
// set. Volume is 0-1; mute silences without changing it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // From the start of the clip (also when already playing or paused).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    // Seconds into the clip; 0 when stopped.
    float Time() const { return static_cast<float>(_time); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(Visitor& visitor) override;

    // The audio clock (Audio::Update).
    void Advance(double seconds);

private:
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    bool _playOnAwake = true;

    bool _playing = false;
    bool _paused = false;
    bool _voiceLoops = false; // how the backend was told to play
    double _time = 0;
    bool _registered = false;
    AudioBackend::VoiceId _voice;
};

MENAGERIE_TYPE(AudioSource, "engine::audio::AudioSource", Component)

} // namespace engine::audio
