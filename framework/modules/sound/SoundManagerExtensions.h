#pragma once

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/sound/ISoundManager.h"

namespace framework::modules::sound {

// The sound settings to and from the player's profile.
class SoundManagerExtensions {
public:
    static void Save(ISoundManager& manager, core::IPersistentStorage& storage);
    // Applies the saved settings (the defaults when none are saved); always false.
    static bool Load(ISoundManager& manager, core::IPersistentStorage& storage);
};

} // namespace framework::modules::sound
