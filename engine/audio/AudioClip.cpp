/*
 * Holds a clip's name, file and length, and looks up the last two through AudioClips::Locate when
 * first asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Reflect.h"

namespace engine::audio {

// Counts as resolved at once, so no lookup replaces the given values; a negative length becomes 0.
AudioClip::AudioClip(std::string name, double length, std::string path)
    : _resolved(true), _length(length > 0 ? length : 0), _path(std::move(path)) {
    SetName(std::move(name));
}

void AudioClip::Resolve() const {
    if (_resolved) {
        return;
    }
    // Set before the lookup, so a failed one is not repeated.
    _resolved = true;
    AudioClips::Locate(Name(), _path, _length);
}

double AudioClip::Length() const {
    Resolve();
    return _length;
}

const std::string& AudioClip::Path() const {
    Resolve();
    return _path;
}

void AudioClip::Reflect(Visitor& visitor) {
    Asset::Reflect(visitor);
    std::string name = Name();
    visitor.Field("name", name);
    if (visitor.IsReading() && name != Name()) {
        SetName(name);
        _resolved = false;
    }
}

} // namespace engine::audio
