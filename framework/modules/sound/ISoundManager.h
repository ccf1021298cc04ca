#pragma once

#include <memory>
#include <string>

#include "framework/modules/sound/ISoundDatabase.h"
#include "framework/modules/sound/ISoundPool.h"

namespace framework::modules::sound {

// Plays sound records by id on pooled controllers: once (effects) or looped (music), with muting of
// each kind and a master volume.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual const std::shared_ptr<ISoundPool>& SoundPool() const = 0;
    virtual void SetSoundPool(std::shared_ptr<ISoundPool> pool) = 0;
    virtual const std::shared_ptr<ISoundDatabase>& SoundDatabase() const = 0;
    virtual void SetSoundDatabase(std::shared_ptr<ISoundDatabase> database) = 0;
    virtual bool IsMute() const = 0;
    virtual void SetIsMute(bool mute) = 0;
    virtual bool IsMuteBackground() const = 0;
    virtual void SetIsMuteBackground(bool mute) = 0;
    virtual bool IsMuteSound() const = 0;
    virtual void SetIsMuteSound(bool mute) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    virtual void Initialize() = 0;
    virtual void PlayOnce(const std::string& soundId) = 0;
    virtual void PlayLoop(const std::string& soundId) = 0;
    // Fades the playing looped sound out and the new one in over the same time.
    virtual void Transition(const std::string& fromSoundId, const std::string& toSoundId, float duration) = 0;
    virtual void Pause(const std::string& soundId) = 0;
    virtual void Resume(const std::string& soundId) = 0;
    virtual void Stop(const std::string& soundId) = 0;
    virtual void StopAll() = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual ISoundController* GetPlaying(const std::string& soundId) = 0;
};

MENAGERIE_INTERFACE(ISoundManager, "framework::modules::sound::ISoundManager")

// Declared for music managers of their own; nothing implements it.
class IBackgroundMusicSoundManager : public ISoundManager {};

MENAGERIE_INTERFACE(IBackgroundMusicSoundManager, "framework::modules::sound::IBackgroundMusicSoundManager",
                    ISoundManager)

} // namespace framework::modules::sound
