#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/render/SoftBlit.h"
#include "engine/ui/UiTree.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::world {
class Sprite;
class Texture;
} // namespace engine::world

namespace engine::ui {
class Canvas;
class Image;
class Text;
} // namespace engine::ui

namespace engine::render {

class FontCache;

// A rectangle's corners on screen (pixels from the bottom-left): bottom-left, top-left, top-right,
// bottom-right. Turned or mirrored rectangles keep their corners' roles.
struct ScreenQuad {
    Vector2 p[4];
};

// Draws what the screen shows with SDL2: the main camera's world sprites, texts and particles by
// sorting layer and order (camera-space canvases take their place among them), then the overlay
// canvases by sort order, with alpha, tint, flip and mask clipping. A sprite without a file is a
// labelled placeholder. Offscreen it draws with the software renderer into a surface, which
// needs no display. Headless runs make no renderer.
class Renderer {
public:
    // Also sets the Screen to this size.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws in the render phase of every tick of the app (Detach, or the renderer's end, stops it).
    void Attach(App& app);
    void Detach();

    // One frame: lays the UI out and draws everything.
    void RenderFrame();
    // A PNG of the last frame drawn; false (with the reason) when it cannot be written.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    // Draws the current world and UI offscreen at the screen's size and writes it as a PNG
    // (a headless run's screenshot).
    static bool CaptureScreen(const std::string& path, std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOffscreen() const { return _surface != nullptr; }
    SDL_Renderer* Sdl() const { return _renderer; }
    FontCache& Fonts() { return *_fonts; }

private:
    friend class CameraCapture; // draws the camera's part of a frame into its own target
    // A picture to draw: its GPU copy on screen, its pixels offscreen.
    struct Picture {
        SDL_Texture* texture = nullptr;
        soft::Source pixels;
        int width = 0, height = 0;
        explicit operator bool() const { return texture || pixels.argb; }
    };

    Renderer() = default;
    void EnsureSize();
    // Offscreen drawing goes into the surface's pixels through _batch (SDL's own drawing is kept
    // for lines, fans and rotated world sprites, and lands in between in order).
    bool Soft() const { return _surface != nullptr; }
    void Retarget();
    soft::Batch::Clip SoftClip() const;
    void BeforeSoft();
    SDL_Renderer* BeforeSdl();
    // Everything drawn so far lands in the pixels.
    void FinishDrawing();
    Picture PictureOf(const world::Texture& texture);
    Picture TextPicture(const std::string& text, int size, bool bold, bool italic);
    // Lets the UI measure text with this renderer's fonts.
    void InstallMetrics();
    SDL_Texture* GpuTexture(const world::Texture& texture);
    void DrawWorld();
    void DrawCanvas(ui::Canvas* canvas);
    void DrawSprite(const world::Sprite* sprite, const Rect& screen, const Color& color, bool flipX,
                    bool flipY, float angle, const Rect* clip);
    void DrawPlaceholder(const std::string& label, const Rect& screen, const Color& color, const Rect* clip);
    // UI drawing over a local rectangle mapped to the screen (axis-aligned ones take the fast paths).
    void DrawTexturedQuad(const Picture& picture, const Rect& src, const ScreenQuad& q, const Color& color);
    void FillQuad(const ScreenQuad& q, const Color& color);
    void DrawTextQuad(const std::string& text, int size, bool bold, bool italic, const ScreenQuad& q,
                      const Color& color);
    void DrawPlaceholderQuad(const std::string& label, const ui::UiAffine& toScreen, const Rect& local,
                             const Color& color, const Rect* clip);
    void DrawSpriteQuad(const world::Sprite* sprite, const ui::UiAffine& toScreen, const Rect& local,
                        const Color& color, const Rect* clip);
    void DrawImage(const ui::UiNode& node, ui::Image* image, const Color& color, const Rect* clip);
    void DrawText(const ui::UiNode& node, ui::Text* text, const Rect* clip);
    void DrawUiParticles(const ui::UiNode& node);
    void FillRect(const Rect& screen, const Color& color);
    // One run of text whose top-left is (x, top) in SDL's top-down pixels.
    void DrawTextPiece(const std::string& text, int size, bool bold, bool italic, float x, float top,
                       const Color& color);
    void SetClip(const Rect* clip);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Window* _window = nullptr;
    bool _clipped = false;
    SDL_Rect _clip{};
    bool _clipApplied = false; // SDL has the clip (it is handed over before SDL draws)
    bool _sdlQueued = false;   // SDL may hold drawing not yet in the pixels
    soft::Batch _batch;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<FontCache> _fonts;
    std::vector<ui::UiNode> _nodes; // reused from canvas to canvas
    struct Layouts;
    std::unique_ptr<Layouts> _layouts; // of UI texts, kept from frame to frame
    // Shared with the GPU copies of textures, which must not be freed after the renderer.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    App* _app = nullptr;
    int _handler = 0;
};

} // namespace engine::render
