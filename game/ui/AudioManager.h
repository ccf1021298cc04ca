#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace game::ui {

// Music, effect sounds and interface sounds by clip name, on three sources. Registers itself as
// AudioManager "default" (unique) when it wakes and survives scene loads.
class AudioManager : public engine::Component {
public:
    // Effects source: keeps a clip of that name that is playing unless isForce; otherwise restarts.
    void PlayAudio(const std::string& audioName, bool isLoop = false, bool isForce = false);
    // Interface source: always restarts.
    void PlayUIAudio(const std::string& audioName);
    // Music source: keeps the music of that name that is playing; otherwise switches at once, looping.
    void SetBackgroundAudio(const std::string& audioName);
    void SetMusicOnOff(bool isOn);
    // The effects and the interface sources together.
    void SetSoundOnOff(bool isOn);
    bool IsAudioMainPlaying() const;
    void StopAudio(const std::string& audioName);
    // The cached clip of the name, else the first configured clip of that name (none allowed), cached.
    std::shared_ptr<engine::audio::AudioClip> GetAudioClip(const std::string& audioName);
    // Writes 1 under each sound and hint setting that the preference store does not hold yet.
    static void InitSettingSound();

    // Scene set-up.
    void SetSources(engine::audio::AudioSource* mainAudio, engine::audio::AudioSource* uiAudio,
                    engine::audio::AudioSource* bgAudio);
    void SetAudioClips(std::vector<std::shared_ptr<engine::audio::AudioClip>> clips) {
        _audioClips = std::move(clips);
    }
    engine::audio::AudioSource* MainAudio() const { return _mainAudio.Get(); }
    engine::audio::AudioSource* UIAudio() const { return _uiAudio.Get(); }
    engine::audio::AudioSource* BackgroundAudio() const { return _bgAudio.Get(); }

    void Awake() override;
    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    static bool IsClipNamed(const engine::audio::AudioSource* source, const std::string& name);

    engine::Ref<engine::audio::AudioSource> _mainAudio;
    engine::Ref<engine::audio::AudioSource> _uiAudio;
    engine::Ref<engine::audio::AudioSource> _bgAudio;
    std::vector<std::shared_ptr<engine::audio::AudioClip>> _audioClips;
    std::unordered_map<std::string, std::shared_ptr<engine::audio::AudioClip>> _resources;
    std::string _pathFolder;
};

MENAGERIE_TYPE(AudioManager, "game::ui::AudioManager", engine::Component)

} // namespace game::ui
