/*
 * Copies the outcome of a finished download and, only when it succeeded and carries an image,
 * builds a texture named after the URL; otherwise the texture stays null.
 */
#include "framework/core/DownloadRequest.h"

namespace framework::core {

DownloadRequest::DownloadRequest(const engine::net::TextureDownload& download)
    : _url(download.Url()), _result(download.Result()), _error(download.Error()),
      _statusCode(download.StatusCode()) {
    if (auto image = download.Image(); image && _result == engine::net::DownloadResult::Success) {
        _texture = engine::world::Texture::FromRgba(image->width, image->height, image->rgba);
        _texture->SetName(_url);
    }
}

} // namespace framework::core
