/*
 * Turns text into pictures with SDL_ttf and keeps the results by text, size and style. A request
 * first gets its font, which also picks up changed font paths, and only then takes its cache
 * entry. The text is split into runs for the main or the fallback font, each run is drawn, and the
 * runs are joined on one baseline. The surface is made first and a texture is derived from it on
 * demand. The cache owns the fonts, surfaces and textures, so pointers it hands out last only
 * until it is cleared.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SoftBlit.h"
#include "engine/ui/TextMetrics.h"

namespace engine::render {
namespace {
// Shared by all caches. Setting a path only changes this string; each cache compares it with the
// path it loaded on its next Font call.
std::string& Path() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}
std::string& FallbackPath() {
    static std::string path = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    return path;
}
// A threshold for Trim, not a hard limit: entries can exceed it between two calls.
constexpr size_t kMaxEntries = 4096;

void CloseAll(std::map<std::pair<int, int>, TTF_Font*>& fonts) {
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    fonts.clear();
}

// Reads the bytes as unsigned, since with a signed char the bytes of a multi-byte UTF-8 character
// would be negative and pass the test.
bool IsAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}
} // namespace

void FontCache::SetFontPath(const std::string& path) {
    Path() = path;
}
const std::string& FontCache::FontPath() {
    return Path();
}
void FontCache::SetFallbackFontPath(const std::string& path) {
    FallbackPath() = path;
}
const std::string& FontCache::FallbackFontPath() {
    return FallbackPath();
}

FontCache::FontCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text rendering is off: ") + TTF_GetError());
        _failed = true;
    }
}

// Run this before the SDL renderer is destroyed, because destroying a renderer also frees its
// textures.
FontCache::~FontCache() {
    Clear();
    CloseAll(_fonts);
    CloseAll(_fallbackFonts);
}

// Invalidates every surface, texture, span pointer and Entry reference obtained earlier. Fonts
// stay open.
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

// Really loads the font at a sample size, so a bad path is logged and remembered here.
bool FontCache::Available() {
    return Font(16, false, false) != nullptr;
}

// Call this before taking an Entry, since a changed path clears all entries. Returns null while
// text rendering is off.
TTF_Font* FontCache::Font(int size, bool bold, bool italic) {
    if (_loadedPath != Path()) {
        // The setting changed: start again with the new file.
        Clear();
        CloseAll(_fonts);
        _loadedPath = Path();
        // A new path gets a fresh try after an earlier open failure, but not when SDL_ttf itself
        // never started.
        _failed = !TTF_WasInit();
    }
    if (_loadedFallbackPath != FallbackPath()) {
        // Texts kept so far were cut for the other fallback (checked here, before any entry is held).
        Clear();
        CloseAll(_fallbackFonts);
        _loadedFallbackPath = FallbackPath();
        // An empty path turns the fallback off without a warning.
        _fallbackFailed = _loadedFallbackPath.empty();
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
        // One failed open stops all text until the path changes, which avoids retrying and logging
        // on every draw.
        _failed = true;
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    _fonts[key] = font;
    return font;
}

TTF_Font* FontCache::FallbackFont(int size, int style) {
    // A changed path is not loaded here: that needs Clear, which would destroy the Entry that
    // Measure or RenderSurface is holding. The next Font call deals with it.
    if (_fallbackFailed || _loadedFallbackPath != FallbackPath()) {
        return nullptr;
    }
    auto key = std::make_pair(size, style);
    if (auto it = _fallbackFonts.find(key); it != _fallbackFonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_loadedFallbackPath.c_str(), size);
    if (!font) {
        Log::Warning("Cannot open the fallback font '" + _loadedFallbackPath + "': " + TTF_GetError() +
                     "; characters the font lacks draw as boxes");
        _fallbackFailed = true;
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    _fallbackFonts[key] = font;
    return font;
}

// Groups neighbouring characters that use the same font. If the main font lacks only the middle
// one of three characters and the fallback has it, the result is three pieces. A character neither
// font has stays with the main font. Plain ASCII, the empty text included, skips the search and
// gives one piece.
std::vector<FontCache::Piece> FontCache::Split(const std::string& text, TTF_Font* font, int size, int style) {
    std::vector<Piece> pieces;
    if (IsAscii(text)) {
        pieces.push_back({text, font});
        return pieces;
    }
    TTF_Font* fallback = nullptr;
    bool fallbackTried = false;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        char32_t cp = ui::TextMetrics::CodePointAt(text, i, length);
        TTF_Font* use = font;
        if (cp > 0x7F && !TTF_GlyphIsProvided32(font, cp)) {
            if (!fallbackTried) {
                // Clamped as in Font, so both fonts have the same size. It is looked up at the
                // first missing character and at most once per text.
                fallback = FallbackFont(std::clamp(size, 1, 512), style);
                fallbackTried = true;
            }
            if (fallback && TTF_GlyphIsProvided32(fallback, cp)) {
                use = fallback;
            }
        }
        if (pieces.empty() || pieces.back().font != use) {
            pieces.push_back({std::string(), use});
        }
        pieces.back().text.append(text, i, length);
        i += length;
    }
    return pieces;
}

// Returns a new surface that the caller owns, or null when nothing could be drawn. Height is the
// largest ascent plus the largest part below the baseline. With ascent 15 and height 19 beside
// ascent 17 and height 20, that is 17 + 4 = 21, and the first piece sits 2 pixels lower.
SDL_Surface* FontCache::RenderPieces(const std::vector<Piece>& pieces) {
    std::vector<SDL_Surface*> parts;
    int width = 0, ascent = 0, below = 0;
    for (const Piece& p : pieces) {
        // Drawn in white, so colour need not be part of the cache key.
        SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
        // RenderSurface reads the pixels as 32-bit values, so any other format is converted.
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        // A failed piece is kept as null so that parts and pieces share the same index.
        parts.push_back(s);
        if (s) {
            width += s->w;
            ascent = std::max(ascent, TTF_FontAscent(p.font));
            below = std::max(below, s->h - TTF_FontAscent(p.font));
        }
    }
    SDL_Surface* out = nullptr;
    if (width > 0 && ascent + below > 0) {
        out = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + below, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    int x = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        SDL_Surface* s = parts[k];
        if (!s) {
            continue;
        }
        if (out) {
            // Pieces share one baseline; copied as they are, since the new picture starts clear.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, ascent - TTF_FontAscent(pieces[k].font), s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &to);
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

// Drops everything at once instead of the oldest entries, so call it only when no returned surface
// or texture is still in use.
void FontCache::Trim() {
    if (_entries.size() > kMaxEntries) {
        Clear();
    }
}

// Creates an empty entry when there is none; its zero size and unset flag mean not measured and
// not rendered yet.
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
    // Zero in both means not measured yet. A text rendered earlier already has its size from the
    // surface.
    if (e.width == 0 && e.height == 0 && !text.empty()) {
        int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        std::vector<Piece> pieces = Split(text, font, size, style);
        if (pieces.size() == 1) {
            TTF_SizeUTF8(pieces[0].font, text.c_str(), &e.width, &e.height);
        } else {
            // Combines the heights as RenderPieces does, so the measured size follows the same
            // baseline rule as the picture.
            int ascent = 0, below = 0;
            for (const Piece& p : pieces) {
                int w = 0, h = 0;
                TTF_SizeUTF8(p.font, p.text.c_str(), &w, &h);
                e.width += w;
                ascent = std::max(ascent, TTF_FontAscent(p.font));
                below = std::max(below, h - TTF_FontAscent(p.font));
            }
            e.height = ascent + below;
        }
    }
    width = e.width;
    // An empty text is zero wide but still as high as the font, so an empty line keeps its height.
    height = text.empty() ? TTF_FontHeight(font) : e.height;
}

int FontCache::LineHeight(int size, bool bold, bool italic) {
    TTF_Font* font = Font(size, bold, italic);
    // Without a font the size itself stands in, so line spacing does not collapse to zero.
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
        // Set before drawing, so a text that fails to render is not tried again until the cache is
        // cleared.
        e.rendered = true;
        int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        SDL_Surface* s = RenderPieces(Split(text, font, size, style));
        if (s) {
            e.surface = s;
            e.width = s->w;
            e.height = s->h;
            // The pitch is in bytes; divided by 4 it counts 32-bit pixels.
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
    // Looked up again because RenderSurface returns only the surface; the entry exists by now.
    Entry& e = Get(text, size, (bold ? 1 : 0) | (italic ? 2 : 0));
    // A failed texture is not remembered, so the next call tries again; the size is reported
    // either way.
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
