#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/DownloadedImage.h"
#include "engine/net/ImageLimits.h"

namespace engine::net {

enum class ImageFormat { Unknown, Png, Jpeg };

// PNG and JPEG to RGBA pixels and back, through SDL2_image. Decoding checks the size the header announces
// against the limits before any pixel is decoded.
class ImageCodec {
public:
    static ImageFormat DetectFormat(std::string_view bytes);
    // The width and height a PNG or JPEG header announces, without decoding.
    static std::optional<std::pair<int, int>> ReadSize(std::string_view bytes);

    // None on failure, with the reason in error.
    static std::shared_ptr<DownloadedImage> Decode(std::string_view bytes, const ImageLimits& limits,
                                                   std::string* error = nullptr);
    static std::optional<std::string> EncodePng(const DownloadedImage& image, std::string* error = nullptr);
    // Quality 1-100.
    static std::optional<std::string> EncodeJpeg(const DownloadedImage& image, int quality = 90,
                                                 std::string* error = nullptr);
};

} // namespace engine::net
