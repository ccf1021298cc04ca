#pragma once

#include <memory>
#include <string>

#include "engine/net/TextureDownload.h"
#include "engine/world/Texture.h"

namespace framework::core {

// A finished picture download as the file downloader hands it out: its result and, on success, the
// decoded texture, which everyone who gets this request shares.
class DownloadRequest {
public:
    // Takes the outcome of a download that is done; the image becomes a texture once, here.
    explicit DownloadRequest(const engine::net::TextureDownload& download);

    const std::string& Url() const { return _url; }
    engine::net::DownloadResult Result() const { return _result; }
    bool IsSuccess() const { return _result == engine::net::DownloadResult::Success; }
    // Why it failed; empty on success.
    const std::string& Error() const { return _error; }
    int StatusCode() const { return _statusCode; }
    // The downloaded picture; none unless the download succeeded.
    const std::shared_ptr<engine::world::Texture>& Texture() const { return _texture; }

private:
    std::string _url;
    engine::net::DownloadResult _result;
    std::string _error;
    int _statusCode;
    std::shared_ptr<engine::world::Texture> _texture;
};

} // namespace framework::core
