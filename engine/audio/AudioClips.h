#pragma once

#include <memory>
#include <string>

namespace engine::audio {

class AudioClip;

// Finds clips by name under the sounds folder (assets/sounds/ unless set): "<name>.ogg", then
// "<name>.wav". A name without a file, or whose file's length cannot be read, still gives a clip,
// with DefaultLength and a warning, so the game runs before its sounds exist. Names are single file
// names: one that could leave the folder ("..", separators) finds no file. Main thread only.
class AudioClips {
public:
    static constexpr double DefaultLength = 1.0;

    // The same clip object for every request of a name.
    static std::shared_ptr<AudioClip> Get(const std::string& name);

    static std::string Folder();
    // An empty folder restores the default. Clears the clips found so far.
    static void SetFolder(std::string folder);
    static void Clear();

    // The file and length for a name, as Get would find them; false when there is no usable file.
    static bool Locate(const std::string& name, std::string& path, double& length);
};

} // namespace engine::audio
