/*
 * Draws a frame of the world and the UI, either into a window or into an ARGB surface in memory.
 * RenderFrame settles the size, updates the UI layout, fills the background, draws the sorted
 * world with its camera canvases, and lays the remaining canvases on top. Offscreen two queues
 * share one surface, the soft batch and SDL's own, so drawing code calls BeforeSoft or BeforeSdl
 * first to keep them in order. Rectangles have their origin at the bottom left with y upwards and
 * are turned over with `_height - y - height` on the way out. Texture copies, text pictures and
 * layouts are kept between frames.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Camera.h"
#include "engine/world/ComponentRegistry.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Screen.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace engine::render {
namespace {

// Values outside 0 to 1 are clamped before scaling, so the cast cannot wrap round; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A renderer's copies of a texture, made when first needed: the GPU copy, and offscreen the pixels
// as ARGB. They are freed with the texture, unless the renderer went first (destroying a renderer
// frees its textures).
struct GpuHandle {
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> argb;
    std::vector<uint16_t> spans; // of argb's rows
    // Shared with the renderer, which sets it to false just before it destroys its SDL renderer. A
    // handle may outlive that renderer, as the texture owns it.
    std::shared_ptr<bool> rendererAlive;
    ~GpuHandle() {
        // The flag is read only when a texture was made, and a handle with a texture has had its
        // flag set by HandleFor.
        if (texture && *rendererAlive) {
            SDL_DestroyTexture(texture);
        }
    }
};

// The renderer's copies of this version of the texture (empty when stale); none for an empty texture.
GpuHandle* HandleFor(const world::Texture& texture, const void* owner, const std::shared_ptr<bool>& alive) {
    // A texture has one slot, so two renderers that draw the same texture in turn replace each
    // other's copies.
    world::Texture::GpuCache& slot = texture.Gpu();
    auto* handle = static_cast<GpuHandle*>(slot.handle.get());
    // Owner and version alone are not enough: after a resize the owner is the same but its SDL
    // renderer is gone, and a new renderer can have an old one's address. The alive flag catches
    // both.
    if (slot.owner == owner && slot.version == texture.Version() && handle && *handle->rendererAlive) {
        return handle;
    }
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        return nullptr;
    }
    auto h = std::make_shared<GpuHandle>();
    h->rendererAlive = alive;
    slot.owner = owner;
    slot.version = texture.Version();
    // Letting go of the old handle here frees its stale copies. The slot owns the new one, so the
    // returned pointer holds until the slot is filled again.
    slot.handle = h;
    return h.get();
}

// What a UI text's layout depends on.
struct LayoutKey {
    std::string text;
    // Part of the key because the laid out pieces carry their own colours. The node's alpha is
    // not: DrawText multiplies it in later, so a fading panel does not cause new layouts.
    Color color;
    // All but size and lineSpacing depend on the pixel scale, so a text drawn at another scale is
    // laid out anew; a wrapWidth of 0 means no wrapping.
    float size = 0, scale = 0, wrapWidth = 0, width = 0, height = 0, lineSpacing = 0;
    int anchor = 0;
    bool rich = false, bold = false, italic = false;
    bool operator==(const LayoutKey& o) const {
        return text == o.text && color == o.color && size == o.size && scale == o.scale &&
               wrapWidth == o.wrapWidth && width == o.width && height == o.height &&
               lineSpacing == o.lineSpacing && anchor == o.anchor && rich == o.rich && bold == o.bold &&
               italic == o.italic;
    }
};

// Must cover no field that operator== leaves out, or equal keys could land in different buckets. A
// field added to LayoutKey belongs in operator== first of all.
struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const {
        size_t h = std::hash<std::string>()(k.text);
        for (float f : {k.color.r, k.color.g, k.color.b, k.color.a, k.size, k.scale, k.wrapWidth, k.width,
                        k.height, k.lineSpacing}) {
            // Multiplying before each addition makes the order count, so a width and height that
            // are swapped normally hash differently.
            h = h * 1099511628211ull + std::hash<float>()(f);
        }
        // The three flags take the low three bits below the anchor: anchor 4, rich and italic give
        // 32 + 4 + 1 = 37.
        return h * 31 + static_cast<size_t>(k.anchor * 8 + k.rich * 4 + k.bold * 2 + k.italic);
    }
};

soft::Paint PaintOf(const Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Rectangles that do not meet give a size of zero, not a negative one: x from 0 to 10 against x
// from 20 to 30 gives x0 = 20, x1 = 10 and width 0. SetClip then hides everything.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

} // namespace

// UI texts laid out, so that text that stays the same is not parsed and laid out again each frame.
struct Renderer::Layouts {
    std::unordered_map<LayoutKey, std::vector<TextPiece>, LayoutKeyHash> pieces;
    std::string fontPath; // what they were measured with
    LayoutKey probe;      // reused for look-ups
};

// Sizes below 1 are raised to 1. The surface comes first since the software renderer draws into
// it, and a failure of either is logged and gives null.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    std::unique_ptr<Renderer> r(new Renderer());
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->_surface) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
    if (!r->_renderer) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(r->_surface);
        // Cleared so that the destructor, which runs on the return below, does not free the
        // surface again.
        r->_surface = nullptr;
        return nullptr;
    }
    r->_width = width;
    r->_height = height;
    r->Retarget();
    // EnsureSize compares the surface with the screen size, so the two have to agree or the first
    // frame would build everything again.
    world::Screen::SetSize(width, height);
    r->_fonts = std::make_unique<FontCache>(r->_renderer);
    // Comes after the font cache is made, because the installed callbacks use it without a check.
    r->InstallMetrics();
    return r;
}

// Tries an accelerated renderer that waits for the display's refresh, then a software one. No
// surface is made, and the window itself is not destroyed with the renderer.
std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    if (!window) {
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->_window = window;
    r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->_renderer) {
        r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->_renderer) {
        Log::Error(std::string("Renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    // The output size is in pixels and can differ from the window's size on high density displays.
    SDL_GetRendererOutputSize(r->_renderer, &r->_width, &r->_height);
    world::Screen::SetSize(r->_width, r->_height);
    r->_fonts = std::make_unique<FontCache>(r->_renderer);
    r->InstallMetrics();
    return r;
}

// Lets UI code measure text with the same fonts that draw it. The callbacks hold `this`, so the
// destructor has to uninstall them.
void Renderer::InstallMetrics() {
    ui::TextMetrics::Install(
        this,
        [this](const std::string& text, int px, bool bold, bool italic) {
            // Layout may ask for widths in the middle of a frame, when recorded copies still point
            // at the cache's surfaces; trimming then would leave the batch reading freed pixels.
            if (_batch.Empty()) {
                _fonts->Trim(); // kept in bounds where no drawing waits on its pictures
            }
            int w = 0, h = 0;
            _fonts->Measure(text, px, bold, italic, w, h);
            return static_cast<float>(w);
        },
        [this](int px, bool bold, bool italic) {
            return static_cast<float>(_fonts->LineHeight(px, bold, italic));
        });
}

// The order matters. Callbacks and the frame handler go first so nothing calls in, then the fonts
// while their renderer still exists, then the alive flag so that texture handles leave their SDL
// textures alone. The renderer goes before the surface it draws into.
Renderer::~Renderer() {
    ui::TextMetrics::Uninstall(this);
    Detach();
    _fonts.reset();
    *_alive = false;
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
}

void Renderer::Attach(App& app) {
    // Dropping an earlier registration first keeps the renderer from drawing twice in a tick.
    Detach();
    _app = &app;
    _handler = app.AddPhaseHandler(TickPhase::Render, [this] { RenderFrame(); });
}

void Renderer::Detach() {
    // The stored pointer is compared before it is used, so an app that is no longer the current
    // one is forgotten without being touched.
    if (_app && App::Current() == _app) {
        _app->RemovePhaseHandler(_handler);
    }
    _app = nullptr;
}

// Offscreen the surface follows the screen size and is replaced when that changes; with a window
// the size is read back from SDL. Runs at the start of a frame, when the last FinishDrawing has
// emptied the batch.
void Renderer::EnsureSize() {
    if (_surface) {
        int w = world::Screen::Width(), h = world::Screen::Height();
        if (w != _width || h != _height) {
            // The screen was resized: draw at the new size from now on.
            _fonts.reset();
            *_alive = false;
            // A fresh flag for the new renderer. Handles made for the old one keep sharing the old
            // flag, which stays false, so HandleFor rebuilds them when next drawn.
            _alive = std::make_shared<bool>(true);
            SDL_DestroyRenderer(_renderer);
            SDL_FreeSurface(_surface);
            _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            _renderer = SDL_CreateSoftwareRenderer(_surface);
            _width = w;
            _height = h;
            _fonts = std::make_unique<FontCache>(_renderer);
            // A new SDL renderer starts without a clip, so the current one has to be handed over
            // again.
            _clipApplied = false;
            // Without it the batch would go on writing to the pixels of the freed surface.
            Retarget();
        }
    } else if (_renderer) {
        SDL_GetRendererOutputSize(_renderer, &_width, &_height);
    }
}

void Renderer::Retarget() {
    if (_surface) {
        // The pitch is in bytes and the batch counts 32-bit pixels, so a row of 400 bytes is 100
        // pixels.
        _batch.SetTarget(static_cast<uint32_t*>(_surface->pixels), _surface->pitch / 4, _surface->w,
                         _surface->h);
    }
}

// Used for all pictures in a window, and offscreen for turned world sprites and radial fills,
// which go through SDL.
SDL_Texture* Renderer::GpuTexture(const world::Texture& texture) {
    GpuHandle* h = HandleFor(texture, this, _alive);
    if (!h) {
        return nullptr;
    }
    if (!h->texture) {
        // On little-endian machines ABGR8888 lies in memory as R, G, B, A bytes, the order of the
        // texture's pixels, so they are uploaded as they are.
        h->texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
        if (!h->texture) {
            // The handle stays without a texture, so the next call tries again.
            return nullptr;
        }
        SDL_UpdateTexture(h->texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
        SDL_SetTextureBlendMode(h->texture, SDL_BLENDMODE_BLEND);
    }
    return h->texture;
}

// The result holds either an SDL texture or a view of pixels, never both, and the drawing methods
// choose their path by that. The pixels belong to the texture's handle and must not be kept past a
// new version of the texture.
Renderer::Picture Renderer::PictureOf(const world::Texture& texture) {
    if (!Soft()) {
        return {GpuTexture(texture), {}, texture.Width(), texture.Height()};
    }
    GpuHandle* h = HandleFor(texture, this, _alive);
    if (!h) {
        return {};
    }
    const int w = texture.Width(), hgt = texture.Height();
    if (h->argb.empty()) {
        // RGBA bytes to ARGB words, once per version of the texture.
        const std::vector<uint8_t>& rgba = texture.Pixels();
        // The cast comes before the product so that a large picture does not overflow int.
        h->argb.resize(static_cast<size_t>(w) * hgt);
        for (size_t i = 0; i < h->argb.size(); ++i) {
            const uint8_t* p = &rgba[i * 4];
            // The bytes FF 80 00 40 (red, green, blue, alpha) become the word 0x40FF8000.
            h->argb[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
        h->spans = soft::VisibleSpans(h->argb.data(), w, w, hgt);
    }
    const uint16_t* spans = h->spans.empty() ? nullptr : h->spans.data();
    return {nullptr, {h->argb.data(), w, w, hgt, soft::Order::Rgba, spans}, w, hgt};
}

// The picture is borrowed from the font cache and is lost when the cache is cleared. Empty text or
// a missing font gives a picture that tests as false.
Renderer::Picture Renderer::TextPicture(const std::string& text, int size, bool bold, bool italic) {
    if (!Soft()) {
        Picture p;
        p.texture = _fonts->Render(text, size, bold, italic, p.width, p.height);
        return p;
    }
    const uint16_t* spans = nullptr;
    SDL_Surface* s = _fonts->RenderSurface(text, size, bold, italic, &spans);
    if (!s) {
        return {};
    }
    return {nullptr,
            {static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h, soft::Order::Argb, spans},
            s->w,
            s->h};
}

// Takes a rectangle with y upwards, or null for no clip, and stores whole pixels with y downwards.
// With a height of 600, the clip (10.5, 100, 50.2, 40) becomes x 10, y 600 - 100 - 40 = 460, 51 by
// 40. The values are copied, so the caller's rectangle may go away; SDL hears of it in BeforeSdl.
void Renderer::SetClip(const Rect* clip) {
    _clipped = clip != nullptr;
    _clipApplied = false;
    if (!clip) {
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)),
               static_cast<int>(std::floor(_height - clip->y - clip->height)),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) {
        // A rectangle wholly outside the target. In SoftClip it gives x0 = 0 and x1 = -9, an empty
        // range.
        r = SDL_Rect{-10, -10, 1, 1}; // clipped away entirely
    }
    _clip = r;
}

// The clip as edges, cut to the surface: on 800 by 600 a clip at (700, 500) of 200 by 50 covers x
// 700 to 800 and y 500 to 550. It is passed with each batch call, so a later SetClip does not
// change what is already recorded.
soft::Batch::Clip Renderer::SoftClip() const {
    soft::Batch::Clip c{0, 0, _surface->w, _surface->h};
    if (_clipped) {
        c.x0 = std::max(c.x0, _clip.x);
        c.y0 = std::max(c.y0, _clip.y);
        c.x1 = std::min(c.x1, _clip.x + _clip.w);
        c.y1 = std::min(c.y1, _clip.y + _clip.h);
    }
    return c;
}

// To be called before recording into the batch. SDL queues its commands, and ones still waiting
// would otherwise land on top of pixels drawn after them.
void Renderer::BeforeSoft() {
    if (_sdlQueued) {
        SDL_RenderFlush(_renderer); // what SDL was given before lands first
        _sdlQueued = false;
    }
}

// To be called right before an SDL drawing call, since it empties the batch, marks SDL's queue as
// in use and brings the clip up to date.
SDL_Renderer* Renderer::BeforeSdl() {
    if (Soft()) {
        _batch.Flush(); // what was recorded before lands first
        _sdlQueued = true;
    }
    // Handed over only after a change, so a run of draws under one clip sets it once.
    if (!_clipApplied) {
        SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
        _clipApplied = true;
    }
    return _renderer;
}

// The order of the two flushes does not matter: starting on one queue empties the other, so at
// most one of them holds drawing here.
void Renderer::FinishDrawing() {
    _batch.Flush();
    SDL_RenderFlush(_renderer);
    _sdlQueued = false;
}

// The rectangle has y upwards. With a height of 600, y = 100 and a height of 50 give a top edge at
// 450. Offscreen the edges are rounded to whole pixels, while SDL gets the fractions.
void Renderer::FillRect(const Rect& s, const Color& c) {
    if (Soft()) {
        // Straight into the surface: the software renderer fills with non-temporal stores and
        // blends through generic code.
        if (Byte(c.a) > 0) {
            BeforeSoft();
            _batch.FillRect(SoftClip(), static_cast<int>(std::lround(s.x)),
                            static_cast<int>(std::lround(_height - s.y - s.height)),
                            static_cast<int>(std::lround(s.width)), static_cast<int>(std::lround(s.height)),
                            PaintOf(c));
        }
        return;
    }
    SDL_Renderer* r = BeforeSdl();
    // Opaque fills skip blending. The test is on the rounded byte, so an alpha of 0.999 already
    // counts as opaque.
    SDL_SetRenderDrawBlendMode(r, Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect f{s.x, _height - s.y - s.height, s.width, s.height};
    SDL_RenderFillRectF(r, &f);
}

// Unlike FillRect, x and top are the top-left corner counted downwards from the top of the screen.
// The picture is drawn at its own size, without scaling.
void Renderer::DrawTextPiece(const std::string& text, int size, bool bold, bool italic, float x, float top,
                             const Color& c) {
    Picture p = TextPicture(text, size, bold, italic);
    if (!p) {
        return;
    }
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    if (Soft()) {
        BeforeSoft();
        _batch.Copy(SoftClip(), p.pixels, 0, 0, p.width, p.height, x, top, w, h, false, false, PaintOf(c));
        return;
    }
    // The cached texture is white and shared by all uses of the text, and its tint stays on it, so
    // colour and alpha are set anew for each draw.
    SDL_SetTextureColorMod(p.texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(p.texture, Byte(c.a));
    SDL_FRect d{x, top, w, h};
    SDL_RenderCopyF(BeforeSdl(), p.texture, nullptr, &d);
}

// Needs the caller's clip because it narrows the clip for the label and then puts the caller's
// back.
void Renderer::DrawPlaceholder(const std::string& label, const Rect& s, const Color& c, const Rect* clip) {
    FillRect(s, Color(0.55f * c.r, 0.55f * c.g, 0.6f * c.b, 0.85f * c.a));
    // A background over the whole screen without its picture is a plain fill: its name across the middle of
    // every screen it stands behind, and a frame round the edge, would only be noise.
    if (s.x <= 0 && s.y <= 0 && s.x + s.width >= _width && s.y + s.height >= _height) {
        return;
    }
    // Set after FillRect, which in a window leaves its own draw colour behind.
    SDL_SetRenderDrawColor(_renderer, 240, 240, 240, Byte(c.a));
    SDL_FRect r{s.x, _height - s.y - s.height, s.width, s.height};
    SDL_RenderDrawRectF(BeforeSdl(), &r);
    if (label.empty() || s.width < 8 || s.height < 8) {
        return;
    }
    // A quarter of the height, kept between 10 and 22 pixels: a height of 60 gives 15, 20 gives 10
    // and 200 gives 22.
    int size = static_cast<int>(std::clamp(s.height * 0.25f, 10.0f, 22.0f));
    int w = 0, h = 0;
    _fonts->Measure(label, size, false, false, w, h);
    // The label is clipped to the placeholder so a long name never spills over its neighbours.
    Rect inner = clip ? Intersect(*clip, s) : s;
    SetClip(&inner);
    // The middle is turned into a distance from the top, then half the text is taken off. With a
    // height of 600, a box at y 100 that is 60 high and a label 18 high, the top is 600 - 130 - 9
    // = 461.
    DrawTextPiece(label, size, false, false, s.x + (s.width - w) / 2,
                  _height - (s.y + s.height / 2) - h / 2.0f, Color(1, 1, 1, c.a));
    // DrawCanvas sets the clip once per node, so whatever the node draws next relies on finding it
    // as it was.
    SetClip(clip);
}

// The angle is in degrees, clockwise as SDL counts, and turns the sprite about its centre. Without
// a sprite the rectangle is filled with the colour; with a sprite but no picture the placeholder
// is drawn.
void Renderer::DrawSprite(const world::Sprite* sprite, const Rect& s, const Color& c, bool flipX, bool flipY,
                          float angle, const Rect* clip) {
    if (!sprite) {
        FillRect(s, c);
        return;
    }
    // Offscreen, unturned sprites are copied straight into the surface; turned ones go through SDL.
    const world::Texture* texture = sprite->GetTexture().get();
    Picture p;
    if (texture && Soft() && angle == 0) {
        p = PictureOf(*texture);
    } else if (texture) {
        p.texture = GpuTexture(*texture);
    }
    if (!p) {
        DrawPlaceholder(sprite->Name(), s, c, clip);
        return;
    }
    const Rect& tr = sprite->TextureRect();
    SDL_Rect src{static_cast<int>(tr.x), static_cast<int>(tr.y), static_cast<int>(tr.width),
                 static_cast<int>(tr.height)};
    SDL_FRect dst{s.x, _height - s.y - s.height, s.width, s.height};
    // A picture that passed the test above and has no SDL texture holds pixels for the batch.
    if (!p.texture) {
        BeforeSoft();
        _batch.Copy(SoftClip(), p.pixels, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, flipX,
                    flipY, PaintOf(c));
        return;
    }
    SDL_SetTextureColorMod(p.texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(p.texture, Byte(c.a));
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(BeforeSdl(), p.texture, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

namespace {

// The point where a ray from the centre at `deg` degrees leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float deg) {
    float a = deg * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float hw = r.width / 2, hh = r.height / 2;
    // Distance along the ray to the vertical edges, and below it to the horizontal ones. A ray
    // almost parallel to an edge gets a huge distance instead of a division by zero.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    // The nearer edge is met first. For a 200 by 100 rectangle at the origin and 45 degrees, tx is
    // about 141 and ty about 71, so the point is (150, 100).
    float t = std::min(tx, ty);
    return {r.x + hw + dx * t, r.y + hh + dy * t};
}

} // namespace

namespace {

// The corners run bottom-left, top-left, top-right, bottom-right in local space. Other code relies
// on that order: p[3] - p[0] is the width axis and p[1] - p[0] the height axis.
ScreenQuad QuadOf(const ui::UiAffine& a, const Rect& r) {
    return {{a.Apply(r.x, r.y), a.Apply(r.x, r.y + r.height), a.Apply(r.x + r.width, r.y + r.height),
             a.Apply(r.x + r.width, r.y)}};
}

// Compared exactly, which holds for mirrored quads too. A quarter turn fails the test, as its left
// edge then lies level, and so does a quad with the slightest rounding error; both take the paths
// for turned quads.
bool IsAxisAligned(const ScreenQuad& q) {
    return q.p[0].x == q.p[1].x && q.p[3].x == q.p[2].x && q.p[0].y == q.p[3].y && q.p[1].y == q.p[2].y;
}

Rect BoundsOf(const ScreenQuad& q) {
    float x0 = q.p[0].x, x1 = x0, y0 = q.p[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.p[i].x);
        x1 = std::max(x1, q.p[i].x);
        y0 = std::min(y0, q.p[i].y);
        y1 = std::max(y1, q.p[i].y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Screen pixels per local unit along the local vertical: the resolution text is drawn at.
float PixelScale(const ui::UiAffine& a) {
    // The length of the transformed local up vector, so a rotation does not change it: both (0, 2)
    // and (-2, 0) give 2.
    return std::hypot(a.m[0][1], a.m[1][1]);
}

} // namespace

// Chooses the cheapest way that can draw the quad: a straight copy when it is aligned, the batch's
// own drawing for other quads offscreen, SDL's rotation when its corners are square, and two
// triangles for the rest. The source rectangle is in texture pixels with rows downwards.
void Renderer::DrawTexturedQuad(const Picture& p, const Rect& src, const ScreenQuad& q, const Color& c) {
    if (!p) {
        return;
    }
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
               static_cast<int>(src.height)};
    SDL_Texture* t = p.texture;
    if (t) {
        SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(t, Byte(c.a));
    }
    if (IsAxisAligned(q)) {
        Rect b = BoundsOf(q);
        if (b.width <= 0 || b.height <= 0) {
            return;
        }
        SDL_FRect d{b.x, _height - b.y - b.height, b.width, b.height};
        // BoundsOf loses the direction of the axes, so a mirror is found from the corners: a right
        // edge that lies left of the left one is a horizontal flip.
        bool flipX = q.p[3].x < q.p[0].x, flipY = q.p[1].y < q.p[0].y;
        if (!t) {
            BeforeSoft();
            _batch.Copy(SoftClip(), p.pixels, s.x, s.y, s.w, s.h, d.x, d.y, d.w, d.h, flipX, flipY,
                        PaintOf(c));
            return;
        }
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) {
            SDL_RenderCopyF(BeforeSdl(), t, &s, &d);
        } else {
            SDL_RenderCopyExF(BeforeSdl(), t, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // The width and height axes of the picture on the screen; one of zero length leaves nothing to
    // draw.
    Vector2 eu = q.p[3] - q.p[0], ev = q.p[1] - q.p[0];
    float lu = eu.Length(), lv = ev.Length();
    if (lu <= 0 || lv <= 0) {
        return;
    }
    if (!t) {
        // Offscreen, turned or sheared alike: the picture's top-left, top-right and bottom-left
        // corners, top-down.
        auto down = [&](Vector2 v) { return Vector2(v.x, _height - v.y); };
        BeforeSoft();
        _batch.Draw(SoftClip(), p.pixels, s.x, s.y, s.w, s.h,
                    soft::Corners{down(q.p[1]), down(q.p[2]), down(q.p[0])}, PaintOf(c));
        return;
    }
    // The dot product over both lengths is the cosine of the corner, so up to 0.001 passes: within
    // about 0.06 degrees of a right angle.
    if (std::fabs(eu.x * ev.x + eu.y * ev.y) <= 1e-3f * lu * lv) {
        // A turned rectangle: SDL's own rotation (its software renderer reads two triangles that
        // make a screen-aligned rectangle as an unturned copy, so quarter turns must not go there).
        bool mirrored = eu.x * ev.y - eu.y * ev.x < 0;
        // A mirrored quad is a rotation after a horizontal flip. Turning the width axis round
        // removes the flip from the angle, and the flip is given to SDL separately.
        Vector2 u = mirrored ? Vector2(-eu.x, -eu.y) : eu;
        // Negated because SDL turns clockwise while y runs upwards here: a width axis pointing
        // straight up gives -90, a quarter turn counter-clockwise.
        double angle = -std::atan2(u.y, u.x) / Mathf::Deg2Rad;
        Vector2 centre = (q.p[0] + q.p[2]) * 0.5f;
        // SDL wants the rectangle as it was before turning, placed round the same centre, which is
        // also the point it turns about.
        SDL_FRect d{centre.x - lu / 2, _height - centre.y - lv / 2, lu, lv};
        SDL_RenderCopyExF(BeforeSdl(), t, &s, &d, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Sheared (turned about two axes): two triangles, texture rows top-down.
    const float texW = static_cast<float>(p.width), texH = static_cast<float>(p.height);
    float u0 = src.x / texW, u1 = (src.x + src.width) / texW;
    float v0 = src.y / texH, v1 = (src.y + src.height) / texH;
    SDL_Color col{255, 255, 255, 255};
    // Listed in the corner order of the quad. The bottom corners take v1, the larger value,
    // because texture rows run downwards.
    const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{q.p[i].x, _height - q.p[i].y};
        v[i].color = col;
        v[i].tex_coord = uv[i];
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(BeforeSdl(), t, v, 4, indices, 6);
}

// Aligned quads go to FillRect, which rounds them to whole pixels offscreen and skips blending
// when they are opaque.
void Renderer::FillQuad(const ScreenQuad& q, const Color& c) {
    if (IsAxisAligned(q)) {
        FillRect(BoundsOf(q), c);
        return;
    }
    if (Byte(c.a) == 0) {
        return;
    }
    if (Soft()) {
        // Offscreen, row by row: the pixels whose centres lie inside the turned rectangle, blended
        // like any fill.
        BeforeSoft();
        _batch.FillTurned(SoftClip(), q.p, PaintOf(c));
        return;
    }
    SDL_Renderer* r = BeforeSdl();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{q.p[i].x, _height - q.p[i].y};
        v[i].color = col;
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

// The whole picture is stretched over the quad, so the caller has to give a quad that matches the
// text's size. With no picture its size is zero and DrawTexturedQuad returns at once.
void Renderer::DrawTextQuad(const std::string& text, int size, bool bold, bool italic, const ScreenQuad& q,
                            const Color& c) {
    Picture p = TextPicture(text, size, bold, italic);
    DrawTexturedQuad(p, Rect(0, 0, static_cast<float>(p.width), static_cast<float>(p.height)), q, c);
}

// A turned box cannot use DrawPlaceholder, whose frame and label clip are upright rectangles, so
// its outline is drawn as lines along the corners.
void Renderer::DrawPlaceholderQuad(const std::string& label, const ui::UiAffine& a, const Rect& local,
                                   const Color& c, const Rect* clip) {
    ScreenQuad q = QuadOf(a, local);
    if (IsAxisAligned(q)) {
        DrawPlaceholder(label, BoundsOf(q), c, clip);
        return;
    }
    FillQuad(q, Color(0.55f * c.r, 0.55f * c.g, 0.6f * c.b, 0.85f * c.a));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 240, 240, 240, Byte(c.a));
    SDL_FPoint outline[5];
    for (int i = 0; i < 5; ++i) {
        // The fifth point is the first again (4 % 4 = 0), which closes the outline.
        outline[i] = SDL_FPoint{q.p[i % 4].x, _height - q.p[i % 4].y};
    }
    SDL_RenderDrawLinesF(BeforeSdl(), outline, 5);
    float k = PixelScale(a);
    // A scale of zero has to stop here, as the label's size is divided by it below.
    if (label.empty() || k <= 0 || local.height * k < 8) {
        return;
    }
    int size = static_cast<int>(std::clamp(local.height * k * 0.25f, 10.0f, 22.0f));
    int w = 0, h = 0;
    _fonts->Measure(label, size, false, false, w, h);
    // From pixels back to local units. A label that is too long is squeezed to the box instead of
    // being clipped: with a scale of 2, 90 pixels are 45 units, which a box 40 wide cuts to 40.
    float lw = std::min(w / k, local.width), lh = h / k;
    Vector2 centre = local.Center();
    DrawTextQuad(label, size, false, false, QuadOf(a, Rect(centre.x - lw / 2, centre.y - lh / 2, lw, lh)),
                 Color(1, 1, 1, c.a));
}

// The clip is passed on for the placeholder's sake; the other paths use the one already set.
void Renderer::DrawSpriteQuad(const world::Sprite* sprite, const ui::UiAffine& a, const Rect& local,
                              const Color& c, const Rect* clip) {
    if (!sprite) {
        FillQuad(QuadOf(a, local), c);
        return;
    }
    Picture p = sprite->GetTexture() ? PictureOf(*sprite->GetTexture()) : Picture{};
    if (!p) {
        DrawPlaceholderQuad(sprite->Name(), a, local, c, clip);
        return;
    }
    DrawTexturedQuad(p, sprite->TextureRect(), QuadOf(a, local), c);
}

void Renderer::DrawImage(const ui::UiNode& n, ui::Image* image, const Color& c, const Rect* clip) {
    const world::Sprite* sprite = image->GetSprite().get();
    Rect s = n.rect;
    // Shrinks the rectangle to the sprite's proportions and centres it. A square sprite in a 200
    // by 100 box becomes 100 by 100, moved 50 to the right. The height checks keep the divisions
    // below from dividing by zero.
    if (sprite && image->PreserveAspect() && sprite->TextureRect().height > 0 && s.height > 0) {
        float want = sprite->TextureRect().width / sprite->TextureRect().height;
        if (s.width / s.height > want) {
            float w = s.height * want;
            s = Rect(s.x + (s.width - w) / 2, s.y, w, s.height);
        } else {
            float h = s.width / want;
            s = Rect(s.x, s.y + (s.height - h) / 2, s.width, h);
        }
    }
    if (image->Type() != ui::ImageType::Filled || image->FillAmount() >= 1) {
        DrawSpriteQuad(sprite, n.toScreen, s, c, clip);
        return;
    }
    float f = image->FillAmount();
    if (f <= 0) {
        return;
    }
    const world::Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    Rect tr = sprite ? sprite->TextureRect() : Rect(0, 0, 1, 1);
    // Straight fills cut the same share from the rectangle and from the source, so the picture is
    // uncovered and not squashed.
    if (image->GetFillMethod() != ui::FillMethod::Radial360) {
        Picture t = texture ? PictureOf(*texture) : Picture{};
        bool horizontal = image->GetFillMethod() == ui::FillMethod::Horizontal;
        // Origin 1 starts at the right or at the top; other values start at the left or at the
        // bottom.
        bool fromEnd = image->FillOrigin() == 1;
        Rect part = s;
        Rect src = tr;
        if (horizontal) {
            part.width = s.width * f;
            part.x = fromEnd ? s.x + s.width - part.width : s.x;
            // Rounded since the source is later cut to whole pixels: a quarter of 10 is 2.5 and
            // becomes 3, while the drawn part keeps its exact width.
            src.width = std::round(tr.width * f);
            src.x = fromEnd ? tr.x + tr.width - src.width : tr.x;
        } else {
            part.height = s.height * f;
            part.y = fromEnd ? s.y + s.height - part.height : s.y;
            src.height = std::round(tr.height * f);
            // Texture rows run top-down: the bottom of the image is the end of the rect.
            src.y = fromEnd ? tr.y : tr.y + tr.height - src.height;
        }
        if (!t) {
            // A sprite marked as a placeholder is drawn as one; otherwise a missing picture leaves
            // a plain fill of the colour.
            if (sprite && sprite->IsPlaceholder()) {
                DrawPlaceholderQuad(sprite->Name(), n.toScreen, part, c, clip);
            } else {
                FillQuad(QuadOf(n.toScreen, part), c);
            }
            return;
        }
        DrawTexturedQuad(t, src, QuadOf(n.toScreen, part), c);
        return;
    }
    // The fan goes through SDL.
    SDL_Texture* t = texture ? GpuTexture(*texture) : nullptr;
    // Radial: a fan from the centre, sweeping from the origin side.
    static const float startDeg[4] = {-90, 0, 90, 180};
    // Indexed by the origin: bottom, right, top, left, as angles with y upwards. The clamp keeps
    // an odd origin inside the table.
    float start = startDeg[std::clamp(image->FillOrigin(), 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill sweeps through negative ones.
    float sweep = 360 * f * (image->FillClockwise() ? -1 : 1);
    // At most 5.625 degrees per triangle: a quarter fill has 16 steps, and a very small one still
    // has 4.
    int steps = std::max(4, static_cast<int>(std::ceil(64 * f)));
    Color pc = t || !sprite ? c : Color(0.55f * c.r, 0.55f * c.g, 0.6f * c.b, c.a);
    SDL_Color col{Byte(pc.r), Byte(pc.g), Byte(pc.b), Byte(pc.a)};
    float tw = sprite && sprite->GetTexture() ? static_cast<float>(sprite->GetTexture()->Width()) : 1;
    float th = sprite && sprite->GetTexture() ? static_cast<float>(sprite->GetTexture()->Height()) : 1;
    // Makes a vertex from a point in the node's local plane. The texture position comes from its
    // place in the rectangle before the transform, so the picture turns with the node; 1 - v is
    // there because texture rows run downwards.
    auto vertex = [&](Vector2 p) {
        float u = s.width > 0 ? (p.x - s.x) / s.width : 0, v = s.height > 0 ? (p.y - s.y) / s.height : 0;
        Vector2 at = n.toScreen.Apply(p);
        SDL_Vertex out;
        out.position = SDL_FPoint{at.x, _height - at.y};
        out.color = col;
        out.tex_coord = SDL_FPoint{(tr.x + u * tr.width) / tw, (tr.y + (1 - v) * tr.height) / th};
        return out;
    };
    std::vector<SDL_Vertex> verts;
    Vector2 centre = s.Center();
    for (int i = 0; i < steps; ++i) {
        verts.push_back(vertex(centre));
        // The end of one triangle and the start of the next come from the same expression, so no
        // gap opens between them.
        verts.push_back(vertex(EdgePoint(s, start + sweep * i / steps)));
        verts.push_back(vertex(EdgePoint(s, start + sweep * (i + 1) / steps)));
    }
    SDL_Renderer* r = BeforeSdl();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // With no index list SDL takes the vertices three at a time. The tint is in their colours, and
    // without a texture the fan is a plain fill.
    SDL_RenderGeometry(r, t, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

// Layout is done in screen pixels, so that glyphs are rendered at the size they appear, and the
// pieces are then mapped back to the local plane and through the node's transform.
void Renderer::DrawText(const ui::UiNode& n, ui::Text* text, const Rect* clip) {
    float k = PixelScale(n.toScreen);
    // The boxes below are divided by the scale, so a text squashed to nothing must not get that
    // far.
    if (k <= 0) {
        return;
    }
    const Rect& r = n.rect;
    // Runs twice, for highlights behind the text and for those in front of it.
    auto highlight = [&](bool over) {
        for (const ui::TextHighlight& h : text->Highlights()) {
            if (h.overText == over) {
                Color hc = h.color;
                hc.a *= n.alpha;
                FillQuad(QuadOf(n.toScreen, h.rect), hc);
            }
        }
    };
    highlight(false);
    if (!_layouts) {
        _layouts = std::make_unique<Layouts>();
    }
    // Another font file makes the stored measures wrong, and the limit on entries keeps changing
    // texts, such as counters, from piling up. Done before the look-up, so the entry found stays
    // valid while it is drawn.
    if (_layouts->fontPath != FontCache::FontPath() || _layouts->pieces.size() > 4096) {
        _layouts->pieces.clear();
        _layouts->fontPath = FontCache::FontPath();
    }
    // Filled in place so that its string can reuse its memory from one text to the next. All
    // fields have to be set, or a value from the last text would stay in the key.
    LayoutKey& key = _layouts->probe;
    key.text = text->GetText();
    key.color = text->DrawColor();
    key.size = text->FontSize();
    key.scale = k;
    key.wrapWidth = text->Wrap() ? r.width * k : 0;
    key.width = r.width * k;
    key.height = r.height * k;
    key.lineSpacing = text->LineSpacing();
    key.anchor = static_cast<int>(text->Alignment());
    key.rich = text->RichText();
    key.bold = text->Bold();
    key.italic = text->Italic();
    auto found = _layouts->pieces.find(key);
    if (found == _layouts->pieces.end()) {
        auto pieces = TextLayout::Layout(*_fonts, text->Runs(), k, key.wrapWidth, key.width, key.height,
                                         text->Alignment(), text->LineSpacing());
        // The key is copied into the map, as the probe is overwritten by the next text.
        found = _layouts->pieces.emplace(key, std::move(pieces)).first;
    }
    for (const TextPiece& p : found->second) {
        // Layout pixels from the box's top-left back to the local plane.
        Rect box(r.x + p.x / k, r.y + r.height - (p.y + p.height) / k, p.width / k, p.height / k);
        // The box above turns the piece over: at scale 2 in a box 100 high, a piece at y 10 and 20
        // high starts at 100 - 30 / 2 = 85 and is 10 high, so its top lies 5 below the box's top.
        Color pc = p.color;
        pc.a *= n.alpha;
        if (p.spriteIndex >= 0) {
            const auto& sprites = text->InlineSprites();
            const world::Sprite* sp =
                p.spriteIndex < static_cast<int>(sprites.size()) ? sprites[p.spriteIndex].get() : nullptr;
            // Inline sprites keep their own colours and take just the opacity from the text.
            Color tint(1, 1, 1, pc.a);
            if (sp) {
                DrawSpriteQuad(sp, n.toScreen, box, tint, clip);
            } else {
                // An index outside the list, or an empty place in it, shows as a box without a
                // label.
                DrawPlaceholderQuad("", n.toScreen, box, tint, clip);
            }
            continue;
        }
        DrawTextQuad(p.text, p.size, p.bold, p.italic, QuadOf(n.toScreen, box), pc);
    }
    highlight(true);
}

void Renderer::DrawUiParticles(const ui::UiNode& n) {
    const world::ParticleEffect* p = n.particles;
    if (!p->IsPlaying(false)) {
        return;
    }
    Color c = p->CurrentColor();
    c.a *= n.alpha;
    float half = p->ParticleSize() / 2;
    for (int i = 0; i < p->Count(); ++i) {
        Vector2 at = p->ParticleOffset(i);
        // Offsets are in the node's local plane, so the particles move, turn and scale with it;
        // each quad is centred on its offset.
        FillQuad(QuadOf(n.toScreen, Rect(at.x - half, at.y - half, 2 * half, 2 * half)), c);
    }
}

void Renderer::DrawCanvas(ui::Canvas* canvas) {
    // The list is a member so that its memory is reused from one canvas to the next.
    _nodes.clear();
    ui::UiTree::Collect(canvas, _nodes);
    for (const ui::UiNode& n : _nodes) {
        const Rect* clip = n.clipped ? &n.clip : nullptr;
        if (clip && (clip->width <= 0 || clip->height <= 0)) {
            continue;
        }
        // Set for unclipped nodes too, with null, so that the clip of the node before does not
        // linger.
        SetClip(clip);
        // Comes before the graphic is used, which is read without a check for the other nodes.
        if (n.particles) {
            DrawUiParticles(n);
            continue;
        }
        Color c = n.graphic->DrawColor();
        c.a *= n.alpha;
        if (c.a <= 0) {
            continue;
        }
        if (auto* image = dynamic_cast<ui::Image*>(n.graphic)) {
            DrawImage(n, image, c, clip);
            continue;
        }
        if (auto* raw = dynamic_cast<ui::RawImage*>(n.graphic)) {
            Picture t = raw->GetTexture() ? PictureOf(*raw->GetTexture()) : Picture{};
            ScreenQuad q = QuadOf(n.toScreen, n.rect);
            if (!t) {
                FillQuad(q, c);
                continue;
            }
            const Rect& uv = raw->UvRect();
            float tw = static_cast<float>(raw->GetTexture()->Width()),
                  th = static_cast<float>(raw->GetTexture()->Height());
            // UV runs upwards and texture rows downwards: for a height of 100, the bottom quarter
            // (y 0, height 0.25) starts at row (1 - 0 - 0.25) * 100 = 75.
            Rect src(std::floor(uv.x * tw), std::floor((1 - uv.y - uv.height) * th),
                     std::floor(uv.width * tw), std::floor(uv.height * th));
            DrawTexturedQuad(t, src, q, c);
            continue;
        }
        if (auto* text = dynamic_cast<ui::Text*>(n.graphic)) {
            DrawText(n, text, clip);
            continue;
        }
        FillQuad(QuadOf(n.toScreen, n.rect), c); // a graphic of another kind: its rectangle
    }
    // Keeps the last node's clip from cutting what is drawn after the canvas.
    SetClip(nullptr);
}

// Collects sprites, texts, particle effects and camera canvases in one list, sorts it from back to
// front and draws it in that order. Without a main camera just the canvases are listed, which is
// why toScreen can use the camera unchecked.
void Renderer::DrawWorld() {
    world::Camera* cam = world::Camera::Main();
    struct Item {
        int layer, order;
        uint64_t id;
        Component* what;
    };
    std::vector<Item> items;
    if (cam) {
        auto add = [&](Component* c, const std::string& layer, int order) {
            items.push_back({world::SortingLayers::ValueOf(layer), order, c->InstanceId(), c});
        };
        for (auto* r : world::ComponentRegistry<world::SpriteRenderer>::View()) {
            add(r, r->SortingLayerName(), r->SortingOrder());
        }
        for (auto* t : world::ComponentRegistry<world::WorldText>::View()) {
            add(t, t->SortingLayerName(), t->SortingOrder());
        }
        for (auto* p : world::ComponentRegistry<world::ParticleEffect>::View()) {
            // Effects inside a canvas are drawn with its widgets.
            if (p->IsPlaying(false) && !p->GetComponentInParent<ui::Canvas>()) {
                add(p, p->SortingLayerName(), p->SortingOrder());
            }
        }
    }
    for (ui::Canvas* c : ui::UiTree::RootCanvases()) {
        if (c->EffectiveCamera()) {
            // Camera canvases sort with the world; at equal layer and order they lie behind sprites.
            items.push_back({world::SortingLayers::ValueOf(c->SortingLayerName()), c->SortingOrder(), 0, c});
        }
    }
    // Sorted by layer, then order, then instance id, so that overlapping sprites of equal rank do
    // not swap places between frames. Canvases have id 0, and the stable sort keeps several of
    // them in the order they were listed.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.id < b.id;
    });
    // Screen pixels per world unit: 0.02 units per pixel give 50.
    float ppu = cam ? 1.0f / cam->UnitsPerPixel() : 1;
    auto toScreen = [&](const Vector3& w) {
        Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2(s.x, s.y);
    };
    for (const Item& item : items) {
        if (auto* canvas = dynamic_cast<ui::Canvas*>(item.what)) {
            DrawCanvas(canvas);
            continue;
        }
        if (auto* r = dynamic_cast<world::SpriteRenderer*>(item.what)) {
            if (!r->IsActiveAndEnabled()) {
                continue;
            }
            Rect b = r->Bounds();
            Vector2 a = toScreen({b.x, b.y, 0}), z = toScreen({b.x + b.width, b.y + b.height, 0});
            // Built from two opposite corners with minimum and absolute values, so the rectangle
            // has a positive size whichever way the corners fall.
            Rect s(std::min(a.x, z.x), std::min(a.y, z.y), std::fabs(z.x - a.x), std::fabs(z.y - a.y));
            Vector3 scale = r->GetTransform()->LossyScale();
            // Turned past 90 degrees about the vertical (horizontal) axis, a sprite shows its mirror.
            Vector3 turn = r->GetTransform()->EulerAngles();
            // A negative scale and a half turn cancel each other out: with scale -1 and a turn of
            // 180 degrees both sides are true, and no mirror is left.
            bool mirrorX = (scale.x < 0) != (std::cos(turn.y * Mathf::Deg2Rad) < 0);
            bool mirrorY = (scale.y < 0) != (std::cos(turn.x * Mathf::Deg2Rad) < 0);
            bool flipX = r->FlipX() != mirrorX, flipY = r->FlipY() != mirrorY;
            // The sprite's own flip is combined with the mirror above, and the angle is negated
            // because DrawSprite counts clockwise.
            DrawSprite(r->GetSprite().get(), s, r->GetColor(), flipX, flipY,
                       -r->GetTransform()->EulerAngles().z, nullptr);
            continue;
        }
        if (auto* t = dynamic_cast<world::WorldText*>(item.what)) {
            if (!t->IsActiveAndEnabled() || t->GetText().empty()) {
                continue;
            }
            // A hundred layout pixels make one world unit: at 50 screen pixels per unit and a
            // transform scale of 1, the text is laid out at 0.5.
            float scale = ppu / 100 * std::fabs(t->GetTransform()->LossyScale().y);
            auto runs =
                world::RichText::Parse(t->GetText(), t->RichText(), t->FontSize(), t->GetColor(), t->Bold());
            // Laid out anew each frame, in a box of no size, so the alignment works about the
            // object's position itself.
            auto pieces = TextLayout::Layout(*_fonts, runs, scale, 0, 0, 0, t->Alignment());
            Vector2 at = toScreen(t->GetTransform()->Position());
            for (const TextPiece& p : pieces) {
                if (p.text.empty()) {
                    continue;
                }
                // Piece positions run downwards, so they are added once the object's position has
                // been turned over.
                DrawTextPiece(p.text, p.size, p.bold, p.italic, at.x + p.x, _height - at.y + p.y, p.color);
            }
            continue;
        }
        if (auto* p = dynamic_cast<world::ParticleEffect*>(item.what)) {
            Vector3 centre = p->GetTransform()->Position();
            // Position and size are converted separately, and the particles stay upright squares
            // whatever the object's rotation.
            float size = p->ParticleSize() * ppu;
            Color c = p->CurrentColor();
            for (int i = 0; i < p->Count(); ++i) {
                Vector2 at = p->ParticleOffset(i);
                Vector2 s = toScreen({centre.x + at.x, centre.y + at.y, 0});
                FillRect(Rect(s.x - size / 2, s.y - size / 2, size, size), c);
            }
        }
    }
}

// The size and the layout have to be settled before anything is drawn, since all the drawing turns
// y over with the current height.
void Renderer::RenderFrame() {
    if (!_renderer) {
        return;
    }
    EnsureSize();
    ui::UiTree::UpdateLayout();
    _fonts->Trim(); // between frames: nothing drawn refers to the cache's pictures
    SetClip(nullptr);
    world::Camera* cam = world::Camera::Main();
    Color bg = cam ? cam->BackgroundColor() : Color::Black();
    if (_surface) {
        // Offscreen the background is an ordinary fill with an alpha of 1, which covers the last
        // frame and leaves the picture opaque.
        FillRect(Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)),
                 Color(bg.r, bg.g, bg.b, 1));
    } else {
        SDL_Renderer* r = BeforeSdl();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderClear(r);
    }
    DrawWorld();
    // Canvases without a camera lie over the whole world, in the order the tree lists them.
    for (ui::Canvas* c : ui::UiTree::RootCanvases()) {
        if (!c->EffectiveCamera()) {
            DrawCanvas(c);
        }
    }
    // Has to come before presenting, as recorded drawing does not reach the surface until the
    // batch is flushed.
    FinishDrawing();
    SDL_RenderPresent(_renderer);
}

// Draws a fresh frame with a renderer of its own instead of reading the window. The textures it
// draws have their one slot taken over, so another renderer makes its copies again when it next
// draws them.
bool Renderer::CaptureScreen(const std::string& path, std::string* error) {
    auto r = CreateOffscreen(world::Screen::Width(), world::Screen::Height());
    if (!r) {
        if (error) {
            *error = SDL_GetError();
        }
        return false;
    }
    r->RenderFrame();
    return r->SaveScreenshot(path, error);
}

// Offscreen the surface is saved directly; for a window the pixels are first read back into a
// surface of its own. The error text is optional, so the pointer is tested before each use.
bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    if (!_renderer) {
        if (error) {
            *error = "no renderer";
        }
        return false;
    }
    SDL_Surface* shot = _surface;
    // Tells a surface made here, which has to be freed, from the renderer's own, which must stay.
    bool owned = false;
    if (!shot) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
        owned = true;
        if (!shot || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                          shot->pitch) != 0) {
            if (error) {
                *error = SDL_GetError();
            }
            if (shot) {
                SDL_FreeSurface(shot);
            }
            return false;
        }
    }
    // Written to a temporary file first, so a failed write never leaves half a picture.
    std::string temp = path + ".tmp";
    // The rename happens only after the picture was saved in full, and the result is true only
    // when both succeed.
    bool ok = IMG_SavePNG(shot, temp.c_str()) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (error) {
            *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        }
        // Cleans up after either failure, so no partly written file is left beside the target.
        std::remove(temp.c_str());
    }
    if (owned) {
        SDL_FreeSurface(shot);
    }
    return ok;
}

} // namespace engine::render
