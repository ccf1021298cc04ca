#pragma once

#include <vector>

#include "framework/modules/sound/ISoundPool.h"

namespace framework::modules::sound {

// Controllers made by the factory start free; the pool never shrinks. A controller is in at most one
// of the two lists. The controllers are children of the manager's object, which owns the pool, so they
// live as long as it does (only CleanUp frees them, and it empties both lists).
class SoundPool : public ISoundPool {
public:
    void Initialize(ProvideInstance provideInstance, int maxSoundSource) override;
    ISoundController* GetFreeSoundController(bool spawnIfNotFound) override;
    void SetPlayingSoundController(ISoundController* controller) override;
    ISoundController* GetPlayingSoundController(const std::string& soundId) override;
    std::vector<ISoundController*> GetPlayingSoundControllers(const std::string& soundId) override;
    const std::vector<ISoundController*>& GetPlayingSoundControllers() override {
        return _playingSoundControllers;
    }
    const std::vector<ISoundController*>& GetFreeSoundControllers() const { return _freeSoundControllers; }
    void CleanUp() override;
    void Update() override;

private:
    ISoundController* Spawn();

    std::vector<ISoundController*> _playingSoundControllers;
    std::vector<ISoundController*> _freeSoundControllers;
    ProvideInstance _provideInstance;
};

} // namespace framework::modules::sound
