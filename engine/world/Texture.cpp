/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels and stores them with a version number.
 * LoadFile reads the whole file and hands it to Decode, which checks the size in the header before
 * SDL_image decodes anything. Both decoded and hand-made pixels end up in SetPixels, which keeps
 * the buffer length in step with the size. Failures return null and write a reason if the caller
 * passed an error string.
 */
#include "engine/world/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace engine::world {
namespace {

bool Fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return false;
}

// The casts come before the shifts so that a high first byte isn't shifted into the sign bit of an
// int.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Reads the size from the header so that an oversized image is refused before it is decoded.
bool PeekSize(const std::vector<uint8_t>& b, int& w, int& h, std::string* error) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The 8-byte signature is followed by the IHDR chunk's length and type, so width starts at
    // byte 16 and height at byte 20, and 24 bytes are enough.
    if (b.size() >= 24 && std::equal(png, png + 8, b.begin())) {
        w = static_cast<int>(Be32(&b[16]));
        h = static_cast<int>(Be32(&b[20]));
        return true;
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t i = 2;
        // Walks the JPEG segments up to the frame header; the bound keeps the reads up to b[i + 8]
        // inside the buffer.
        while (i + 9 < b.size()) {
            if (b[i] != 0xFF) {
                ++i;
                continue;
            }
            uint8_t marker = b[i + 1];
            // These markers carry no length field, and 0xFF is padding, so the walk moves on by a
            // single byte.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF) {
                ++i;
                continue;
            }
            size_t len = (size_t(b[i + 2]) << 8) | b[i + 3];
            // C4, C8 and CC lie in the frame header range but don't start a frame, so they hold no
            // size.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                h = (b[i + 5] << 8) | b[i + 6];
                w = (b[i + 7] << 8) | b[i + 8];
                return true;
            }
            if (len < 2) {
                break;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 leads to 20.
            i += 2 + len;
        }
        return Fail(error, "JPEG without a frame header");
    }
    return Fail(error, "not a PNG or JPEG image");
}

} // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    // Pads a short buffer with zeros and cuts a long one, so a 2x2 image holds exactly 16 bytes.
    rgba.resize(static_cast<size_t>(_width) * _height * 4, 0);
    _pixels = std::move(rgba);
    ++_version;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    int w = 0, h = 0;
    if (!PeekSize(bytes, w, h, error)) {
        return nullptr;
    }
    // Both limits matter: 8192x2048 just fits the pixel limit, while 8192x8192 passes the side
    // limit but has four times too many pixels.
    if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension ||
        static_cast<long long>(w) * h > kMaxPixels) {
        Fail(error, "image too large or empty: " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even when loading fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Fail(error, std::string("cannot decode image: ") + IMG_GetError());
        return nullptr;
    }
    // On little-endian machines this format lies in memory as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Fail(error, std::string("cannot convert image: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the surface's pitch may exceed width * 4.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = FromRgba(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = Decode(bytes, error);
    if (texture) {
        texture->SetName(path);
    }
    return texture;
}

} // namespace engine::world
