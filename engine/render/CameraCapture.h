#pragma once

#include <memory>
#include <string>

namespace engine::world {
class Texture;
}

namespace engine::render {

// Draws the main camera's view once into an offscreen target of a chosen size and hands back the
// pixels (opaque RGB in an RGBA texture), for the caller to encode and save. The camera sees the
// world's sprites, texts and particles and the canvases placed in camera space; overlay canvases
// are no camera's and are left out. The view keeps the camera's orthographic height, so its
// width follows the picture's proportions. The screen's size and safe area are back as they were
// when it returns. Works without a window (it draws in software).
class CameraCapture {
public:
    // None, with the reason in error, without a camera or for a size out of range.
    static std::shared_ptr<world::Texture> Capture(int width, int height, std::string* error = nullptr);
};

} // namespace engine::render
