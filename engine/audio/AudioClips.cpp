/*
 * Turns clip names into files and lengths, and caches one clip per name in a static map. Get
 * answers from the map or calls Locate, which checks the name, tries the two extensions in the
 * current folder and reads the length.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

struct State {
    std::string folder;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

State& S() {
    static State state;
    return state;
}

// Also refuses empty names, embedded zero bytes and names over 200 bytes.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos && name.size() <= 200;
}

} // namespace

std::string AudioClips::Folder() {
    const std::string& f = S().folder;
    return f.empty() ? std::string(MENAGERIE_SOURCE_DIR) + "/assets/sounds" : f;
}

void AudioClips::SetFolder(std::string folder) {
    S().folder = std::move(folder);
    // Cached clips carry paths from the old folder, so they must go.
    Clear();
}

void AudioClips::Clear() {
    // Clips still held elsewhere live on through their shared pointers, but the next Get makes a
    // new object.
    S().clips.clear();
}

bool AudioClips::Locate(const std::string& name, std::string& path, double& length) {
    // Both outputs are set before any check, so a caller that ignores the result still has an
    // empty path and a length of 1.0.
    path.clear();
    length = DefaultLength;
    if (!PlainName(name)) {
        Log::Warning("Sound clip name \"" + name + "\" is not a plain file name; using a silent clip");
        return false;
    }
    for (const char* ext : {".ogg", ".wav"}) {
        std::string candidate = Folder() + "/" + name + ext;
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            continue;
        }
        if (auto len = AudioFileInfo::Length(candidate)) {
            path = candidate;
            length = *len;
            return true;
        }
        Log::Warning("Sound file " + candidate + " has no readable length; using a silent clip");
        // An unreadable .ogg ends the search; a .wav of the same name is not tried.
        return false;
    }
    Log::Warning("Sound clip \"" + name + "\" not found in " + Folder() + "; using a silent clip");
    return false;
}

std::shared_ptr<AudioClip> AudioClips::Get(const std::string& name) {
    auto& clips = S().clips;
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second;
    }
    std::string path;
    double length = DefaultLength;
    Locate(name, path, length);
    auto clip = std::make_shared<AudioClip>(name, length, path);
    // Failures are cached too: the warning comes once, and a file added later is found only after
    // Clear.
    clips.emplace(name, clip);
    return clip;
}

} // namespace engine::audio
