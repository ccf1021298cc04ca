/*
 * Holds the sound settings as plain reflected fields; SoundManagerExtensions fills and reads them.
 */
#pragma once

#include "framework/core/IProfileData.h"

namespace framework::modules::sound {

// The sound settings in the player's profile.
class SoundSaveData : public core::IProfileData {
public:
    // These defaults equal SoundManager's own starting values, so loading a profile without saved
    // settings leaves a new manager unchanged.
    bool isMute = false;
    bool isMuteBackground = false;
    bool isMuteSound = false;
    float volume = 1;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("isMute", isMute);
        visitor.Field("isMuteBackground", isMuteBackground);
        visitor.Field("isMuteSound", isMuteSound);
        visitor.Field("volume", volume);
    }
};

MENAGERIE_TYPE(SoundSaveData, "framework::modules::sound::SoundSaveData", core::IProfileData)

} // namespace framework::modules::sound
