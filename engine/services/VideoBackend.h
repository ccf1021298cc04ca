#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

// One opened clip of a video decoder.
class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Seconds; 0 when the clip's length is unknown (a live stream).
    virtual double Length() const = 0;
    // The frame shown at `seconds` from the start, as Width() x Height() RGBA pixels, top row
    // first, into `rgba`; false when there is none (past the end, or a decode error).
    virtual bool ReadFrame(double seconds, std::vector<uint8_t>& rgba) = 0;
};

// Where video decoding comes from on a platform. A decoder opens and probes a clip off the main
// thread and answers through the callback.
class VideoBackend {
public:
    // The opened clip, or none with the reason.
    using OpenCallback = std::function<void(std::unique_ptr<VideoStream> stream, const std::string& error)>;

    virtual ~VideoBackend() = default;
    virtual std::string_view Name() const = 0;
    // Opens the clip at `url`. `done` runs once, on the main thread, in a later tick (never inside
    // this call), so callers see the same order of events whatever the decoder.
    virtual void Open(const std::string& url, OpenCallback done) = 0;
};

} // namespace engine::services
