/*
 * Passes a sound record's fields to a visitor after those of its base, each under its own name.
 */
#include "framework/modules/sound/SoundData.h"

namespace framework::modules::sound {

void SoundData::Reflect(engine::Visitor& visitor) {
    core::ScriptableRecord::Reflect(visitor);
    visitor.Field("id", id);
    visitor.Field("enable", enable);
    visitor.Field("audioClip", audioClip);
    visitor.Field("assetGroup", assetGroup);
    visitor.Field("assetPath", assetPath);
    visitor.Field("customVolume", customVolume);
}

} // namespace framework::modules::sound
