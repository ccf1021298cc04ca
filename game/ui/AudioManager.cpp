/*
 * Turns a clip name into sound: the play methods look the clip up through GetAudioClip, which
 * fills a cache they share, then stop the source, give it the clip and start it. A source that was
 * not set is skipped without an error. The player's settings work by muting, apart from playing,
 * so a clip can be started while its source is muted. At start the settings get their defaults
 * before they are read and applied.
 */
#include "game/ui/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/GameConstant.h"

namespace game::ui {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::os::Preferences;

void AudioManager::Awake() {
    framework::core::ServiceLocator::Add<AudioManager>(this, true, "default");
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void AudioManager::Start() {
    // Must come first: the two reads below count only a stored 1 as on, and this stores that 1 on
    // a first run.
    InitSettingSound();
    _resources.clear();
    bool musicOn = Preferences::GetInt(GameConstant::SETTING_TYPE_MUSIC) == 1;
    bool soundOn = Preferences::GetInt(GameConstant::SETTING_TYPE_SOUND) == 1;
    SetMusicOnOff(musicOn);
    SetSoundOnOff(soundOn);
}

void AudioManager::InitSettingSound() {
    for (const std::string* key : {&GameConstant::SETTING_TYPE_MUSIC, &GameConstant::SETTING_TYPE_SOUND,
                                   &GameConstant::SETTING_TYPE_VIBRATE, &GameConstant::SETTING_TYPE_HINT}) {
        // A stored choice is kept, so a player's 0 for music survives later starts.
        if (!Preferences::HasKey(*key)) {
            Preferences::SetInt(*key, 1);
        }
    }
}

void AudioManager::SetSources(AudioSource* mainAudio, AudioSource* uiAudio, AudioSource* bgAudio) {
    _mainAudio = mainAudio;
    _uiAudio = uiAudio;
    _bgAudio = bgAudio;
}

// The source must not be null; callers test it first. A source without a clip matches no name.
bool AudioManager::IsClipNamed(const AudioSource* source, const std::string& name) {
    return source->Clip() && source->Clip()->Name() == name;
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& audioName) {
    if (auto it = _resources.find(audioName); it != _resources.end()) {
        return it->second; // a name found missing once stays missing
    }
    std::shared_ptr<AudioClip> found;
    for (const auto& clip : _audioClips) {
        if (clip && clip->Name() == audioName) {
            found = clip;
            break;
        }
    }
    _resources.emplace(audioName, found);
    return found;
}

void AudioManager::PlayAudio(const std::string& audioName, bool isLoop, bool isForce) {
    AudioSource* source = _mainAudio.Get();
    if (!source) {
        return;
    }
    // Both tests are needed: a finished clip may still be set on the source and has to start
    // again.
    if (IsClipNamed(source, audioName) && source->IsPlaying() && !isForce) {
        return;
    }
    source->Stop();
    source->SetClip(GetAudioClip(audioName));
    source->SetLoop(isLoop);
    source->Play();
}

// Does not touch the loop flag, so the source's own setting stays.
void AudioManager::PlayUIAudio(const std::string& audioName) {
    AudioSource* source = _uiAudio.Get();
    if (!source) {
        return;
    }
    source->Stop();
    source->SetClip(GetAudioClip(audioName));
    source->Play();
}

void AudioManager::SetBackgroundAudio(const std::string& audioName) {
    AudioSource* source = _bgAudio.Get();
    if (!source) {
        return;
    }
    if (IsClipNamed(source, audioName) && source->IsPlaying()) {
        return;
    }
    source->Stop();
    source->SetClip(GetAudioClip(audioName));
    source->SetLoop(true);
    source->Play();
}

// Neither stops the music nor stores the choice; a caller that wants it kept must write the
// preference.
void AudioManager::SetMusicOnOff(bool isOn) {
    if (auto* source = _bgAudio.Get()) {
        source->SetMute(!isOn);
    }
}

void AudioManager::SetSoundOnOff(bool isOn) {
    for (auto* source : {_mainAudio.Get(), _uiAudio.Get()}) {
        if (source) {
            source->SetMute(!isOn);
        }
    }
}

bool AudioManager::IsAudioMainPlaying() const {
    return _mainAudio && _mainAudio->IsPlaying();
}

void AudioManager::StopAudio(const std::string& audioName) {
    // Stops only when the named clip is the one set, so a late call cannot cut off a newer sound.
    if (auto* source = _mainAudio.Get(); source && IsClipNamed(source, audioName)) {
        source->Stop();
    }
}

void AudioManager::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainAudio", _mainAudio);
    visitor.Field("_uiAudio", _uiAudio);
    visitor.Field("_bgAudio", _bgAudio);
    visitor.Field("_audioClips", _audioClips);
    visitor.Field("_pathFolder", _pathFolder);
}

} // namespace game::ui
