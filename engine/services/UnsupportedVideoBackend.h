#pragma once

#include "engine/services/VideoBackend.h"

namespace engine::services {

// The backend of builds without a video decoder (this desktop build): every clip fails to open.
class UnsupportedVideoBackend : public VideoBackend {
public:
    static constexpr const char* Error = "Video playback is not supported on this platform";

    std::string_view Name() const override { return "unsupported"; }
    void Open(const std::string& url, OpenCallback done) override;
};

} // namespace engine::services
