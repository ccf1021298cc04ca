/*
 * Passes a sound's name on to the registered audio manager; when none is registered, nothing
 * plays.
 */
#include "game/ui/PlayUIAudioByName.h"

#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"

namespace game::ui {

void PlayUIAudioByName::Play(const std::string& audioName) {
    if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
        audio->PlayUIAudio(audioName);
    }
}

} // namespace game::ui
