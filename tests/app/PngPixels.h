#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <string>

namespace app_tests {

// RGB of one pixel of a PNG, origin top-left; all zero when the file cannot be read.
inline SDL_Color PixelAt(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return {0, 0, 0, 0};
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
}

// How many pixels of a PNG in the box [left, right) x [top, bottom) (origin top-left, clipped to the picture)
// meet the test; -1 when the file cannot be read.
inline int CountPixels(const std::string& path, int left, int top, int right, int bottom,
                       const std::function<bool(SDL_Color)>& test) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return -1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = top < 0 ? 0 : top; y < bottom && y < s->h; ++y) {
        for (int x = left < 0 ? 0 : left; x < right && x < s->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            count += test(SDL_Color{p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(s);
    return count;
}

} // namespace app_tests
