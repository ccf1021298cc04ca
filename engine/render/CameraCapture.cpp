/*
 * Renders the main camera's view into an offscreen software surface and converts it into a
 * texture. The screen's size is global state that the layout and the drawing depend on, so a scope
 * object saves it before the offscreen renderer changes it and restores it on every exit. Size and
 * camera are checked before that, so those failures leave the screen untouched.
 */
#include "engine/render/CameraCapture.h"

#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Texture.h"

namespace engine::render {
namespace {

// The reason is dropped when the caller passed no error string.
bool Fail(std::string* error, std::string reason) {
    if (error) {
        *error = std::move(reason);
    }
    return false;
}

// Draws at the capture's size, then puts the screen back, whichever way the capture ends.
class ScreenSizeScope {
public:
    ScreenSizeScope()
        : _width(world::Screen::Width()), _height(world::Screen::Height()), _safe(world::Screen::SafeArea()) {
    }
    ~ScreenSizeScope() {
        world::Screen::SetSize(_width, _height);
        world::Screen::SetSafeArea(_safe);
        // Lays the UI out again for the restored size, undoing the layout made for the capture.
        ui::UiTree::UpdateLayout();
    }

private:
    int _width, _height;
    Rect _safe;
};

} // namespace

std::shared_ptr<world::Texture> CameraCapture::Capture(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0 || width > world::Texture::kMaxDimension ||
        height > world::Texture::kMaxDimension ||
        static_cast<long long>(width) * height > world::Texture::kMaxPixels) {
        Fail(error, "capture size out of range: " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    world::Camera* camera = world::Camera::Main();
    if (!camera) {
        Fail(error, "no camera to capture");
        return nullptr;
    }
    // Must come before CreateOffscreen, or it would save the capture's size instead of the
    // screen's. Being declared first, it is also destroyed after the renderer.
    ScreenSizeScope restore;
    std::unique_ptr<Renderer> r = Renderer::CreateOffscreen(width, height); // sets the screen's size
    if (!r) {
        Fail(error, std::string("cannot create the capture target: ") + SDL_GetError());
        return nullptr;
    }
    // The canvases still have the layout of the old size, so they are laid out again before
    // drawing.
    ui::UiTree::UpdateLayout();
    r->SetClip(nullptr);
    Color bg = camera->BackgroundColor();
    r->FillRect(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                Color(bg.r, bg.g, bg.b, 1));
    r->DrawWorld();
    // Must run before the pixels are read below.
    r->FinishDrawing();

    SDL_Surface* surface = r->_surface;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped in bytes by pitch, which may be larger than width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        uint8_t* out = &rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x]; // ARGB8888
            // The casts keep the low byte of each shift: 0xFF336699 becomes 0x33, 0x66, 0x99, and
            // alpha is set to opaque.
            out[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
            out[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
            out[x * 4 + 2] = static_cast<uint8_t>(p);
            out[x * 4 + 3] = 255;
        }
    }
    return world::Texture::FromRgba(width, height, std::move(rgba));
}

} // namespace engine::render
