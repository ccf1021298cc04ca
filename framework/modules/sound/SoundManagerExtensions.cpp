/*
 * Copies the four sound settings between a sound manager and its SoundSaveData record in the
 * profile. Save fills the record and hands it back to the storage to be written. Load goes through
 * the manager's setters, so with SoundManager the controllers already playing change too.
 */
#include "framework/modules/sound/SoundManagerExtensions.h"

#include "framework/modules/sound/SoundSaveData.h"

namespace framework::modules::sound {

void SoundManagerExtensions::Save(ISoundManager& manager, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<SoundSaveData>();
    data->isMute = manager.IsMute();
    data->volume = manager.Volume();
    data->isMuteBackground = manager.IsMuteBackground();
    data->isMuteSound = manager.IsMuteSound();
    storage.SaveSingleProfileData<SoundSaveData>(data);
}

bool SoundManagerExtensions::Load(ISoundManager& manager, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<SoundSaveData>();
    manager.SetIsMute(data->isMute);
    manager.SetVolume(data->volume);
    manager.SetIsMuteBackground(data->isMuteBackground);
    manager.SetIsMuteSound(data->isMuteSound);
    return false;
}

} // namespace framework::modules::sound
