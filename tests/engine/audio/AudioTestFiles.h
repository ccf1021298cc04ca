#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_tests {

// A fresh folder for sound files, removed at the end of the test.
class SoundFolder {
public:
    SoundFolder() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("menagerie-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_path);
    }
    ~SoundFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string Path() const { return _path.string(); }

    void Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(_path / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // 16-bit mono PCM of `seconds` of silence.
    static std::vector<unsigned char> Wav(double seconds, uint32_t rate = 8000) {
        uint32_t samples = static_cast<uint32_t>(seconds * rate);
        uint32_t dataSize = samples * 2;
        std::vector<unsigned char> b;
        auto str = [&](const char* s) { b.insert(b.end(), s, s + 4); };
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                b.push_back(static_cast<unsigned char>(v >> (8 * i)));
            }
        };
        auto u16 = [&](uint16_t v) {
            b.push_back(static_cast<unsigned char>(v));
            b.push_back(static_cast<unsigned char>(v >> 8));
        };
        str("RIFF");
        u32(36 + dataSize);
        str("WAVE");
        str("LIST"); // a chunk the reader must skip
        u32(3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
        str("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        str("data");
        u32(dataSize);
        b.resize(b.size() + dataSize, 0);
        return b;
    }

    // Two Ogg pages of a Vorbis stream: the identification header, then a last page whose granule
    // position counts `samples`. Enough for a length reader, not for a decoder.
    static std::vector<unsigned char> OggVorbis(uint32_t rate, uint64_t samples) {
        std::vector<unsigned char> b;
        auto page = [&](uint64_t granule, const std::vector<unsigned char>& packet) {
            b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 0});
            for (int i = 0; i < 8; ++i) {
                b.push_back(static_cast<unsigned char>(granule >> (8 * i)));
            }
            b.insert(b.end(), {7, 0, 0, 0}); // serial
            b.insert(b.end(), {0, 0, 0, 0}); // sequence
            b.insert(b.end(), {0, 0, 0, 0}); // crc (not checked)
            b.push_back(1);                  // one segment
            b.push_back(static_cast<unsigned char>(packet.size()));
            b.insert(b.end(), packet.begin(), packet.end());
        };
        std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
        for (int i = 0; i < 4; ++i) {
            id.push_back(static_cast<unsigned char>(rate >> (8 * i)));
        }
        id.resize(30, 0);
        page(0, id);
        page(samples, std::vector<unsigned char>(20, 0));
        return b;
    }

private:
    std::filesystem::path _path;
};

} // namespace audio_tests
