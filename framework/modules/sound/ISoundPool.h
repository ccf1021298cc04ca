#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/modules/sound/ISoundController.h"

namespace framework::modules::sound {

// The sound controllers: free ones wait to be played, playing ones go back once their sound ended.
class ISoundPool {
public:
    using ProvideInstance = std::function<ISoundController*()>;

    virtual ~ISoundPool() = default;
    virtual void Initialize(ProvideInstance provideInstance, int maxSoundSource) = 0;
    // The first free controller, which stays free until it is set playing; none when there is none
    // and spawnIfNotFound is false.
    virtual ISoundController* GetFreeSoundController(bool spawnIfNotFound) = 0;
    virtual void SetPlayingSoundController(ISoundController* controller) = 0;
    virtual ISoundController* GetPlayingSoundController(const std::string& soundId) = 0;
    virtual std::vector<ISoundController*> GetPlayingSoundControllers(const std::string& soundId) = 0;
    virtual const std::vector<ISoundController*>& GetPlayingSoundControllers() = 0;
    virtual void CleanUp() = 0;
    // Takes back every controller whose sound has stopped.
    virtual void Update() = 0;
};

} // namespace framework::modules::sound
