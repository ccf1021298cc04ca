/*
 * Chooses the clip a list record plays next and remembers it, so each choice depends on the one
 * before. An empty list gives null and an error in the log, and a single clip is returned without
 * looking at listType. Longer lists go through the switch.
 */
#include "framework/modules/sound/SoundListData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/Random.h"

namespace framework::modules::sound {

std::shared_ptr<engine::audio::AudioClip> SoundListData::AudioClip() {
    if (_playables.empty()) {
        engine::Log::Error("No Audio clip found!!!");
        return nullptr;
    }
    if (_playables.size() == 1) {
        _playingAudio = _playables.front();
        return _playingAudio;
    }
    switch (listType) {
    case SoundListType::Waterfall: {
        auto it =
            _playingAudio ? std::find(_playables.begin(), _playables.end(), _playingAudio) : _playables.end();
        // No previous clip, or one that has left the list, gives the end iterator and starts again
        // at the front, as does the last clip: A, B, C, then A. The end test comes first because
        // std::next must not be applied to end.
        if (it == _playables.end() || std::next(it) == _playables.end()) {
            _playingAudio = _playables.front();
        } else {
            _playingAudio = *std::next(it);
        }
        break;
    }
    case SoundListType::Randomize: {
        auto candidates = _playables;
        if (_playingAudio) {
            if (auto it = std::find(candidates.begin(), candidates.end(), _playingAudio);
                it != candidates.end()) {
                candidates.erase(it);
            }
        }
        // At least two clips reach this point and at most one was erased, so there is a candidate
        // to pick.
        int pick = engine::os::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        _playingAudio = candidates[static_cast<size_t>(pick)];
        break;
    }
    default:
        break;
    }
    return _playingAudio;
}

void SoundListData::Reflect(engine::Visitor& visitor) {
    SoundData::Reflect(visitor);
    visitor.Field("listType", listType);
    visitor.Field("_playables", _playables);
}

} // namespace framework::modules::sound
