#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/core/ScriptableRecord.h"

namespace framework::modules::sound {

// One sound of the sound table, played by its id.
class SoundData : public core::ScriptableRecord {
public:
    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }

    // The clip a play uses; a list record makes a new choice on every read.
    virtual std::shared_ptr<engine::audio::AudioClip> AudioClip() { return audioClip; }

    std::string id;
    bool enable = true;
    std::shared_ptr<engine::audio::AudioClip> audioClip;
    // Where the clip's asset lives; nothing reads them.
    std::string assetGroup;
    std::string assetPath;
    // Multiplies the master volume.
    float customVolume = 1;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(SoundData, "framework::modules::sound::SoundData", core::ScriptableRecord)

} // namespace framework::modules::sound
