/*
 * Plays sounds by id on pooled controllers. A play request looks up the record, takes a free
 * controller, moves it to the pool's playing list and starts it with the current volume and mute
 * state. Update passes the frame on to the pool, which takes stopped controllers back for reuse.
 * The pool has to be set before Initialize, which gives it the factory for new controllers;
 * without a pool the settings are still stored, but nothing plays.
 */
#include "framework/modules/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/modules/sound/SoundController.h"

namespace framework::modules::sound {

void SoundManager::Initialize() {
    if (_soundPool) {
        // The pool keeps this factory for later spawns and it captures the manager, so it must not
        // be called once the manager is gone.
        _soundPool->Initialize([this] { return CreateController(); }, InitialControllers);
    }
}

ISoundController* SoundManager::CreateController() {
    engine::GameObject* object = engine::GameObject::Create("--SoundController--", GetTransform());
    object->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    // Keeps the source from starting by itself; sound begins with the controller's Play.
    object->AddComponent<engine::audio::AudioSource>()->SetPlayOnAwake(false);
    return object->AddComponent<SoundController>();
}

void SoundManager::Update() {
    if (_soundPool) {
        _soundPool->Update();
    }
}

std::shared_ptr<SoundData> SoundManager::PlayableRecord(const std::string& soundId) const {
    if (!_soundDatabase) {
        engine::Log::Warning("[Sound] No sound table to find \"" + soundId + "\" in");
        return nullptr;
    }
    auto record = _soundDatabase->GetRecord(soundId);
    if (!record) {
        engine::Log::Warning("[Sound] No sound record with the id \"" + soundId + "\"");
        return nullptr;
    }
    if (!record->enable) {
        engine::Log::Info("[Sound] The sound \"" + soundId + "\" is disabled");
        return nullptr;
    }
    return record;
}

ISoundController* SoundManager::StartController() {
    // With true the pool spawns a controller when none is free, so the number playing at once has
    // no upper limit here.
    ISoundController* controller = _soundPool ? _soundPool->GetFreeSoundController(true) : nullptr;
    if (controller) {
        // SoundPool hands out the front of its free list without removing it, so without this move
        // the next request would get the same controller.
        _soundPool->SetPlayingSoundController(controller);
    }
    return controller;
}

void SoundManager::PlayOnce(const std::string& soundId) {
    Play(soundId, false);
}

void SoundManager::PlayLoop(const std::string& soundId) {
    Play(soundId, true);
}

void SoundManager::Play(const std::string& soundId, bool loop) {
    // The record first: a sound that cannot play leaves the pool as it was.
    auto record = PlayableRecord(soundId);
    ISoundController* controller = record ? StartController() : nullptr;
    if (!controller) {
        return;
    }
    controller->Initialize(record, _volume);
    controller->Play(loop, _volume);
    controller->SetVolume(_volume);
    // The mute is set on every start, because a reused controller may have served the other kind
    // of sound, looped or not, before.
    controller->SetMute(MuteFor(loop));
}

void SoundManager::Transition(const std::string& fromSoundId, const std::string& toSoundId, float duration) {
    ISoundController* from = _soundPool ? _soundPool->GetPlayingSoundController(fromSoundId) : nullptr;
    // Nothing to fade from: the new sound starts as an ordinary loop at the master volume, and
    // duration is not used.
    if (!from) {
        PlayLoop(toSoundId);
        return;
    }
    auto record = PlayableRecord(toSoundId);
    ISoundController* controller = record ? StartController() : nullptr;
    // When the new sound cannot start, the old one has not been touched and plays on.
    if (!controller) {
        return;
    }
    // The new loop starts silent and rises while the old one falls over the same duration. With
    // _volume 0.8 and a duration of 2, one goes from 0 to 0.8 as the other goes to 0.
    controller->Initialize(record, 0);
    controller->Play(true, 0);
    controller->SetMute(MuteFor(true));
    controller->Fade(_volume, duration, nullptr);
    // The callback stops the old controller, since the pool takes back only controllers that
    // report themselves stopped.
    from->Fade(0, duration, [from] { from->Stop(); });
}

void SoundManager::Pause(const std::string& soundId) {
    if (auto* controller = GetPlaying(soundId); controller && !controller->IsPaused()) {
        controller->Pause();
    }
}

void SoundManager::Resume(const std::string& soundId) {
    if (auto* controller = GetPlaying(soundId); controller && controller->IsPaused()) {
        controller->Resume();
    }
}

void SoundManager::Stop(const std::string& soundId) {
    if (auto* controller = GetPlaying(soundId)) {
        controller->Stop();
    }
}

void SoundManager::StopAll() {
    if (!_soundPool) {
        return;
    }
    // This walks the pool's own list, not a copy, so nothing called in the loop may add or remove
    // entries. Stopped controllers leave the list later, in the pool's Update.
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        controller->Stop();
    }
}

void SoundManager::PauseAll() {
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        if (!controller->IsPaused()) {
            controller->Pause();
        }
    }
}

void SoundManager::ResumeAll() {
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        if (controller->IsPaused()) {
            controller->Resume();
        }
    }
}

ISoundController* SoundManager::GetPlaying(const std::string& soundId) {
    // SoundPool returns the first match in the order of starting. If one id plays twice, Pause,
    // Resume and Stop therefore reach only the earlier controller.
    return _soundPool ? _soundPool->GetPlayingSoundController(soundId) : nullptr;
}

void SoundManager::SetIsMute(bool mute) {
    _isMute = mute;
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        // Recomputed from all the flags rather than copied from mute: lifting the master mute
        // while _isMuteBackground is true leaves looped sounds muted and lets the others be heard.
        controller->SetMute(MuteFor(controller->IsLooped()));
    }
}

void SoundManager::SetIsMuteBackground(bool mute) {
    _isMuteBackground = mute;
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        if (controller->IsLooped()) {
            // While _isMute is set this stays true whatever the background flag says, so the
            // change is heard only after the master mute is lifted.
            controller->SetMute(MuteFor(true));
        }
    }
}

void SoundManager::SetIsMuteSound(bool mute) {
    _isMuteSoundfx = mute;
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        if (!controller->IsLooped()) {
            controller->SetMute(MuteFor(false));
        }
    }
}

void SoundManager::SetVolume(float volume) {
    _volume = volume;
    if (!_soundPool) {
        return;
    }
    for (ISoundController* controller : _soundPool->GetPlayingSoundControllers()) {
        controller->SetVolume(volume);
    }
}

} // namespace framework::modules::sound
