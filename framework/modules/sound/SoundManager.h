#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/modules/sound/ISoundManager.h"

namespace framework::modules::sound {

// The pooled sound player on the "[SoundManager]" object. Looped controllers are "background"
// (music), the others "sound" (effects). A source's volume is its record's custom volume times the
// master volume.
class SoundManager : public engine::Component, public ISoundManager {
public:
    const std::shared_ptr<ISoundPool>& SoundPool() const override { return _soundPool; }
    void SetSoundPool(std::shared_ptr<ISoundPool> pool) override { _soundPool = std::move(pool); }
    const std::shared_ptr<ISoundDatabase>& SoundDatabase() const override { return _soundDatabase; }
    void SetSoundDatabase(std::shared_ptr<ISoundDatabase> database) override {
        _soundDatabase = std::move(database);
    }
    bool IsMute() const override { return _isMute; }
    void SetIsMute(bool mute) override;
    bool IsMuteBackground() const override { return _isMuteBackground; }
    void SetIsMuteBackground(bool mute) override;
    bool IsMuteSound() const override { return _isMuteSoundfx; }
    void SetIsMuteSound(bool mute) override;
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;

    // Makes the pool's first five controllers.
    void Initialize() override;
    void PlayOnce(const std::string& soundId) override;
    void PlayLoop(const std::string& soundId) override;
    void Transition(const std::string& fromSoundId, const std::string& toSoundId, float duration) override;
    void Pause(const std::string& soundId) override;
    void Resume(const std::string& soundId) override;
    void Stop(const std::string& soundId) override;
    void StopAll() override;
    void PauseAll() override;
    void ResumeAll() override;
    ISoundController* GetPlaying(const std::string& soundId) override;

    void Update() override;

    static constexpr int InitialControllers = 5;

private:
    // The enabled record of the id; none, with the reason in the log, when there is nothing to play.
    std::shared_ptr<SoundData> PlayableRecord(const std::string& soundId) const;
    void Play(const std::string& soundId, bool loop);
    // A free controller, now in the playing list; none when the pool gives none.
    ISoundController* StartController();
    bool MuteFor(bool looped) const { return _isMute || (looped ? _isMuteBackground : _isMuteSoundfx); }
    ISoundController* CreateController();

    bool _isMute = false;
    bool _isMuteBackground = false;
    bool _isMuteSoundfx = false;
    float _volume = 1;
    std::shared_ptr<ISoundPool> _soundPool;
    std::shared_ptr<ISoundDatabase> _soundDatabase;
};

MENAGERIE_TYPE(SoundManager, "framework::modules::sound::SoundManager", engine::Component, ISoundManager)

} // namespace framework::modules::sound
