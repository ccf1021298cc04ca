#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine::audio {

// A sound by name, with its length in seconds. Clips come from AudioClips::Get (by name, from the
// sounds folder) or from data, where a clip is written inline as {"$type": "engine::audio::AudioClip",
// "name": "..."}; such a clip finds its file by name the first time it is used.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    // A clip made in code: the length is taken as given; path may be empty (a silent clip).
    AudioClip(std::string name, double length, std::string path = {});

    double Length() const;
    // The sound file; empty when none was found.
    const std::string& Path() const;

    void Reflect(Visitor& visitor) override;

private:
    void Resolve() const;

    mutable bool _resolved = false;
    mutable double _length = 0;
    mutable std::string _path;
};

MENAGERIE_TYPE(AudioClip, "engine::audio::AudioClip", Asset)

} // namespace engine::audio
