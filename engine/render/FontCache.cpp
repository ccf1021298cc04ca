#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SoftBlit.h"

namespace engine::render {
namespace {
std::string& Path() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}
constexpr size_t kMaxEntries = 4096;
} // namespace

void FontCache::SetFontPath(const std::string& path) {
    Path() = path;
}
const std::string& FontCache::FontPath() {
    return Path();
}

FontCache::FontCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text rendering is off: ") + TTF_GetError());
        _failed = true;
    }
}

FontCache::~FontCache() {
    Clear();
    for (auto& [key, font] : _fonts) {
        TTF_CloseFont(font);
    }
}

void FontCache::Clear() {
    for (auto& [key, e] : _entries) {
        if (e.texture) {
            SDL_DestroyTexture(e.texture);
        }
        if (e.surface) {
            SDL_FreeSurface(e.surface);
        }
    }
    _entries.clear();
}

bool FontCache::Available() {
    return Font(16, false, false) != nullptr;
}

TTF_Font* FontCache::Font(int size, bool bold, bool italic) {
    if (_loadedPath != Path()) {
        // The setting changed: start again with the new file.
        Clear();
        for (auto& [key, font] : _fonts) {
            TTF_CloseFont(font);
        }
        _fonts.clear();
        _loadedPath = Path();
        _failed = !TTF_WasInit();
    }
    if (_failed) {
        return nullptr;
    }
    size = std::clamp(size, 1, 512);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_pair(size, style);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_loadedPath.c_str(), size);
    if (!font) {
        Log::Error("Cannot open the font '" + _loadedPath + "': " + TTF_GetError());
        _failed = true;
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    _fonts[key] = font;
    return font;
}

void FontCache::Trim() {
    if (_entries.size() > kMaxEntries) {
        Clear();
    }
}

FontCache::Entry& FontCache::Get(const std::string& text, int size, int style) {
    return _entries[Key(text, size, style)];
}

void FontCache::Measure(const std::string& text, int size, bool bold, bool italic, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = Font(size, bold, italic);
    if (!font) {
        return;
    }
    Entry& e = Get(text, size, (bold ? 1 : 0) | (italic ? 2 : 0));
    if (e.width == 0 && e.height == 0 && !text.empty()) {
        TTF_SizeUTF8(font, text.c_str(), &e.width, &e.height);
    }
    width = e.width;
    height = text.empty() ? TTF_FontHeight(font) : e.height;
}

int FontCache::LineHeight(int size, bool bold, bool italic) {
    TTF_Font* font = Font(size, bold, italic);
    return font ? TTF_FontLineSkip(font) : size;
}

SDL_Surface* FontCache::RenderSurface(const std::string& text, int size, bool bold, bool italic,
                                      const uint16_t** spans) {
    TTF_Font* font = Font(size, bold, italic);
    if (!font || text.empty()) {
        return nullptr;
    }
    Entry& e = Get(text, size, (bold ? 1 : 0) | (italic ? 2 : 0));
    if (!e.rendered) {
        e.rendered = true;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        if (s) {
            e.surface = s;
            e.width = s->w;
            e.height = s->h;
            e.spans = soft::VisibleSpans(static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h);
        }
    }
    if (spans) {
        *spans = e.spans.empty() ? nullptr : e.spans.data();
    }
    return e.surface;
}

SDL_Texture* FontCache::Render(const std::string& text, int size, bool bold, bool italic, int& width,
                               int& height) {
    width = height = 0;
    SDL_Surface* s = RenderSurface(text, size, bold, italic);
    if (!s) {
        return nullptr;
    }
    Entry& e = Get(text, size, (bold ? 1 : 0) | (italic ? 2 : 0));
    if (!e.texture) {
        e.texture = SDL_CreateTextureFromSurface(_renderer, s);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    width = e.width;
    height = e.height;
    return e.texture;
}

} // namespace engine::render
