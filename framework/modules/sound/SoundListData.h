#pragma once

#include <memory>
#include <vector>

#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundListType.h"

namespace framework::modules::sound {

// A sound that plays one clip of a list: in turn (Waterfall) or at random, never the clip chosen just
// before (Randomize). The last choice is kept in the record, shared by every play of it.
class SoundListData : public SoundData {
public:
    SoundListType listType = SoundListType::Randomize;

    std::shared_ptr<engine::audio::AudioClip> AudioClip() override;

    const std::vector<std::shared_ptr<engine::audio::AudioClip>>& Playables() const { return _playables; }
    void SetPlayables(std::vector<std::shared_ptr<engine::audio::AudioClip>> clips) {
        _playables = std::move(clips);
    }
    const std::shared_ptr<engine::audio::AudioClip>& PlayingAudio() const { return _playingAudio; }

    void Reflect(engine::Visitor& visitor) override;

private:
    std::vector<std::shared_ptr<engine::audio::AudioClip>> _playables;
    std::shared_ptr<engine::audio::AudioClip> _playingAudio;
};

MENAGERIE_TYPE(SoundListData, "framework::modules::sound::SoundListData", SoundData)

} // namespace framework::modules::sound
