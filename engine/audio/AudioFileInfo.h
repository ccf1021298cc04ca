#pragma once

#include <optional>
#include <string>

namespace engine::audio {

// Reads a sound file's length from its headers, without decoding: WAV (RIFF) and Ogg (Vorbis, Opus).
class AudioFileInfo {
public:
    // Seconds; none when the file cannot be read or its format is not known.
    static std::optional<double> Length(const std::string& path);
};

} // namespace engine::audio
