#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// Fonts by pixel size and style from one font file, and white text textures of single runs,
// kept so that unchanged text costs nothing to draw again (tinted when drawn).
class FontCache {
public:
    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font file; a setting (DejaVu Sans by default).
    static void SetFontPath(const std::string& path);
    static const std::string& FontPath();
    // The font that draws what the font file has no glyph for (Chinese, say); a setting (Droid Sans
    // Fallback by default). Without it such characters draw as the font's empty boxes.
    static void SetFallbackFontPath(const std::string& path);
    static const std::string& FallbackFontPath();

    bool Available();
    // Width and height in pixels of one line of text.
    void Measure(const std::string& text, int size, bool bold, bool italic, int& width, int& height);
    int LineHeight(int size, bool bold, bool italic);
    // A white texture of the text, owned by the cache; none for empty text or without a font.
    SDL_Texture* Render(const std::string& text, int size, bool bold, bool italic, int& width, int& height);
    // The same text as a white ARGB surface, owned by the cache, and where each of its rows is not
    // clear (see soft::Source).
    SDL_Surface* RenderSurface(const std::string& text, int size, bool bold, bool italic,
                               const uint16_t** spans = nullptr);
    void Clear();
    // Clears the cache once it holds too many texts. Pictures handed out stay until then, so a
    // frame can draw from them after asking for more.
    void Trim();

private:
    TTF_Font* Font(int size, bool bold, bool italic);
    TTF_Font* FallbackFont(int size, int style);
    // The text cut where it changes between the font and the fallback; one piece when the font has
    // every glyph (or there is no fallback).
    struct Piece {
        std::string text;
        TTF_Font* font;
    };
    std::vector<Piece> Split(const std::string& text, TTF_Font* font, int size, int style);
    SDL_Surface* RenderPieces(const std::vector<Piece>& pieces);
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
        std::vector<uint16_t> spans;
        int width = 0, height = 0;
        bool rendered = false;
    };
    using Key = std::tuple<std::string, int, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(std::get<0>(k)) ^ (std::get<1>(k) * 131u) ^ (std::get<2>(k) * 7u);
        }
    };
    Entry& Get(const std::string& text, int size, int style);

    SDL_Renderer* _renderer;
    std::string _loadedPath;
    bool _failed = false;
    std::map<std::pair<int, int>, TTF_Font*> _fonts;
    std::string _loadedFallbackPath;
    bool _fallbackFailed = false;
    std::map<std::pair<int, int>, TTF_Font*> _fallbackFonts;
    std::unordered_map<Key, Entry, KeyHash> _entries;
};

} // namespace engine::render
