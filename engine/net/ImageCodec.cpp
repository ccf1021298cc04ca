/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA pixels and encodes such pixels back, with
 * SDL_image doing the compression work. Decoding runs its own checks on the raw bytes first:
 * format from the leading bytes, size from the header, then a walk over every chunk or segment, so
 * the library sees only data that passed them. Encoding copies the pixels into an SDL surface and
 * lets the library write through a stream that appends to a string. Failures return null or an
 * empty optional and put a message in the caller's error string, if one was given.
 */
#include "engine/net/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine::net {
namespace {

// Decoding and both encoders call this before they use the image library; call_once makes
// concurrent first calls wait for one initialisation.
void InitImageOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Accepts a null error, in which case the message is dropped. Callers return their own empty value
// afterwards.
bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

// The cast to unsigned char keeps values from 0x80 up positive; with a signed char, 0xFF would
// widen to 4294967295 and no marker test would match. There is no bounds check, so callers must
// test the size first.
unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Big-endian, as both formats store their numbers: bytes 0x01 0x02 give 1 * 256 + 2 = 258.
unsigned Be16(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

std::uint32_t Be32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Be16(bytes, at)) << 16 | Be16(bytes, at + 2);
}

// Expects the signature to have been matched already and does not look at it. Width sits at
// offsets 16 to 19 and height at 20 to 23, hence the minimum of 24 bytes.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    std::uint32_t width = Be32(bytes, 16);
    std::uint32_t height = Be32(bytes, 20);
    // PNG limits both sides to 31 bits, which also makes the casts to int below lossless.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

// The PNG reader of the image library ignores short reads: a chunk that announces more bytes than the
// buffer holds makes it read stale data for ever. So every chunk, from IHDR to IEND, must lie inside the
// buffer before the library sees it; a truncated file is refused here.
bool PngChunksFit(std::string_view bytes) {
    // Skips the eight signature bytes.
    std::size_t at = 8;
    bool first = true;
    // Twelve bytes are the fixed part of a chunk: length, type and checksum. This condition also
    // keeps the subtraction in the length test below from wrapping around.
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = Be32(bytes, at);
        std::string_view type = bytes.substr(at + 4, 4);
        if (length > 0x7FFFFFFF || length > bytes.size() - at - 12) {
            return false;
        }
        if (first && type != "IHDR") {
            return false;
        }
        first = false;
        if (type == "IEND") {
            return true;
        }
        // An IHDR of 13 data bytes at offset 8 puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    // The data ran out before an IEND chunk, so the file is incomplete.
    return false;
}

// The JPEG reader fills whatever a cut-short file lacks with grey and reports success, so a picture that
// stopped arriving would pass for a whole one. Every segment must lie inside the buffer, and the end marker
// must follow the last scan.
bool JpegComplete(std::string_view bytes) {
    // Skips the two-byte start marker that DetectFormat has matched.
    std::size_t at = 2;
    while (at + 2 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) {
            return false;
        }
        unsigned marker = Byte(bytes, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            return true;
        }
        // These markers stand alone, with no length field after them; reading one would take the
        // next marker for a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size()) {
            return false;
        }
        unsigned length = Be16(bytes, at + 2);
        // The length counts its own two bytes but not the marker, so less than 2 is impossible and
        // the segment ends at at + 2 + length. A length of 16 at offset 2 leads to offset 20.
        if (length < 2 || length > bytes.size() - at - 2) {
            return false;
        }
        at += 2 + length;
        if (marker != 0xDA) {
            continue;
        }
        // Entropy-coded data: a 0xFF in it is followed by a stuffed zero or a restart marker; anything else
        // starts the next segment.
        while (at < bytes.size()) {
            if (Byte(bytes, at) != 0xFF) {
                ++at;
                continue;
            }
            if (at + 1 >= bytes.size()) {
                return false;
            }
            unsigned next = Byte(bytes, at + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
            } else if (next == 0xFF) {
                ++at;
            } else {
                // Leaves the position on the 0xFF, so the outer loop reads this marker: another
                // scan or table of a progressive file, or the end marker.
                break;
            }
        }
    }
    return false;
}

// Walks the segments only as far as the first frame header. A length that points past the buffer
// ends the loop and gives no size.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        unsigned marker = Byte(bytes, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) { // end, or scan data before any frame header
            return std::nullopt;
        }
        unsigned length = Be16(bytes, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        // The range 0xC0 to 0xCF holds the frame headers of all JPEG variants, except 0xC4, 0xC8
        // and 0xCC, which are not frame headers.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on: two bytes of marker, two of length, one of sample precision, two
            // of height, two of width, nine in all. The length leaves out the marker, hence 7.
            if (at + 9 > bytes.size() || length < 7) {
                return std::nullopt;
            }
            int height = static_cast<int>(Be16(bytes, at + 5));
            int width = static_cast<int>(Be16(bytes, at + 7));
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            return std::make_pair(width, height);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// An SDL stream that appends to a string, for the encoders.
struct StringSink {
    // The string is borrowed and must outlive the stream. The caller owns the stream until it is
    // closed, which frees the stream but leaves the string alone. Null when SDL cannot allocate
    // it.
    static SDL_RWops* Open(std::string* out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) {
            return nullptr;
        }
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = out;
        rw->size = [](SDL_RWops* ctx) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
        };
        // A zero offset from the current position or the end is how the position is asked for, and
        // here that is always the string's length.
        rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
            auto* text = static_cast<std::string*>(ctx->hidden.unknown.data1);
            // Appending only: the encoders never seek back.
            if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) {
                return static_cast<Sint64>(text->size());
            }
            return -1;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(ctx->hidden.unknown.data1)
                ->append(static_cast<const char*>(data), size * count);
            return count;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
};

// The caller must free the returned surface. On null the error has been filled in.
SDL_Surface* ToSurface(const DownloadedImage& image, std::string* error) {
    // The exact size match keeps the row copies below inside the pixel buffer: a 2x3 image must
    // hold 2 * 3 * 4 = 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Fail(error, "The image has no pixels or its pixel buffer does not match its size");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Fail(error, SDL_GetError());
        return nullptr;
    }
    // Copied row by row because the surface's pitch may exceed width * 4, while the image's rows
    // have no padding.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * surface->pitch,
                    image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                    static_cast<std::size_t>(image.width) * 4);
    }
    return surface;
}

} // namespace

ImageFormat ImageCodec::DetectFormat(std::string_view bytes) {
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return ImageFormat::Png;
    }
    // The third byte is the 0xFF that opens the first segment, so the JPEG walks can start at
    // offset 2.
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::Unknown;
}

// Looks at the header only: a size here does not mean that the rest of the file is present or
// decodable.
std::optional<std::pair<int, int>> ImageCodec::ReadSize(std::string_view bytes) {
    switch (DetectFormat(bytes)) {
    case ImageFormat::Png:
        return PngSize(bytes);
    case ImageFormat::Jpeg:
        return JpegSize(bytes);
    case ImageFormat::Unknown:
        break;
    }
    return std::nullopt;
}

// Returns null on failure; on success the error string is left untouched.
std::shared_ptr<DownloadedImage> ImageCodec::Decode(std::string_view bytes, const ImageLimits& limits,
                                                    std::string* error) {
    if (bytes.size() > limits.maxBytes) {
        Fail(error, "The image has " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                        std::to_string(limits.maxBytes));
        return nullptr;
    }
    ImageFormat format = DetectFormat(bytes);
    if (format == ImageFormat::Unknown) {
        Fail(error, bytes.empty() ? "The image is empty" : "The data is neither a PNG nor a JPEG image");
        return nullptr;
    }
    auto size = ReadSize(bytes);
    if (!size) {
        Fail(error, "The image header is damaged");
        return nullptr;
    }
    if (format == ImageFormat::Png ? !PngChunksFit(bytes) : !JpegComplete(bytes)) {
        Fail(error, "The image is cut short or its segments are damaged");
        return nullptr;
    }
    // Tested before decoding, since a small compressed file can announce a huge picture and its
    // pixels would be allocated first. A side equal to the limit passes.
    if (size->first > limits.maxWidth || size->second > limits.maxHeight) {
        Fail(error, "The image is " + std::to_string(size->first) + "x" + std::to_string(size->second) +
                        ", larger than the limit of " + std::to_string(limits.maxWidth) + "x" +
                        std::to_string(limits.maxHeight));
        return nullptr;
    }

    InitImageOnce();
    // The stream reads straight from the caller's bytes without a copy; the load call below closes
    // it, even when it fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Fail(error, SDL_GetError());
        return nullptr;
    }
    // The type is forced so that no other decoder of the library ever sees outside data.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, format == ImageFormat::Png ? "PNG" : "JPG");
    if (!loaded) {
        Fail(error, std::string("The image cannot be decoded: ") + IMG_GetError());
        return nullptr;
    }
    // The conversion makes a new surface with bytes in R, G, B, A order, so the loaded one can be
    // freed whatever the outcome.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Fail(error, std::string("The image cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    // The limits were checked against the header's size, so the decoded surface must agree with
    // it.
    if (rgba->w != size->first || rgba->h != size->second) {
        SDL_FreeSurface(rgba);
        Fail(error, "The image does not have the size its header announces");
        return nullptr;
    }
    auto image = std::make_shared<DownloadedImage>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Drops the surface's row padding, the reverse of the copy in ToSurface.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<std::string> ImageCodec::EncodePng(const DownloadedImage& image, std::string* error) {
    SDL_Surface* surface = ToSurface(image, error);
    if (!surface) {
        return std::nullopt;
    }
    InitImageOnce();
    std::string out;
    SDL_RWops* rw = StringSink::Open(&out);
    // The 1 makes the library close the stream when done; the encoded bytes stay in the string. A
    // stream that could not be opened counts as a failed save.
    int result = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    // Freed before the result is tested, so success and failure both release it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        Fail(error, std::string("The image cannot be encoded as PNG: ") + IMG_GetError());
        return std::nullopt;
    }
    return out;
}

// Works like EncodePng, with the quality handed to the library unchanged. JPEG has no alpha
// channel, so transparency is not kept.
std::optional<std::string> ImageCodec::EncodeJpeg(const DownloadedImage& image, int quality,
                                                  std::string* error) {
    SDL_Surface* surface = ToSurface(image, error);
    if (!surface) {
        return std::nullopt;
    }
    InitImageOnce();
    std::string out;
    SDL_RWops* rw = StringSink::Open(&out);
    int result = rw ? IMG_SaveJPG_RW(surface, rw, 1, quality) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) {
        Fail(error, std::string("The image cannot be encoded as JPEG: ") + IMG_GetError());
        return std::nullopt;
    }
    return out;
}

} // namespace engine::net
