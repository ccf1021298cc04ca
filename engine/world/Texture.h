#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::world {

// An RGBA image in memory. The renderer makes its own GPU copy lazily and keeps it in GpuCache().
class Texture : public Asset {
public:
    // Decoded images larger than this are refused: images can come from outside.
    static constexpr int kMaxDimension = 8192;
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    Texture() = default;
    Texture(int width, int height, std::vector<uint8_t> rgba);

    static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<uint8_t> rgba);
    // PNG or JPEG from memory or a file; none (with the reason in error) when it cannot be decoded.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadFile(const std::string& path, std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Row-major, 4 bytes per pixel (R, G, B, A), top row first.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // Bumped by SetPixels so the renderer refreshes its copy.
    uint64_t Version() const { return _version; }

    // Renderer-owned slot: which renderer made the copy, of which version, and the copy itself.
    struct GpuCache {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
    };
    GpuCache& Gpu() const { return _gpu; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
    mutable GpuCache _gpu;
};

MENAGERIE_TYPE(Texture, "engine::world::Texture", Asset)

} // namespace engine::world
