/*
 * Checks the software blitter by comparing whole pixel buffers for exact equality, with no
 * tolerance. The first test makes each random copy twice, through SDL's software renderer into a
 * surface and through soft::Copy into a plain vector, with SDL as the reference. The second sends
 * one stream of random drawing calls both straight into a buffer and into a soft::Batch, which is
 * flushed once at the end. Paired buffers start with identical contents and the seeds are fixed,
 * so a reported case number can be replayed as long as no draw from the generator is added,
 * removed or reordered.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>
#include <vector>

#include "engine/render/SoftBlit.h"

using namespace engine::render;

namespace {

// A picture copied by the software renderer and by soft::Copy must come out the same, pixel for
// pixel: at its own size, stretched inside or past the target's edge, clipped, flipped, tinted, from
// both kinds of picture (ARGB text, RGBA images), with the spans of its clear rows and edges or not.
TEST(SoftBlitTest, CopiesMatchTheSoftwareRendererPixelForPixel) {
    const int W = 96, H = 64, TW = 13, TH = 9;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(sdl);
    std::mt19937 rng(7);
    // Both ends are included, so pick(0, 255) spans a whole colour channel; lo must not exceed hi.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Random colours, with clear and opaque pixels among them.
    std::vector<uint32_t> argb(TW * TH), rgbaBytes(TW * TH);
    for (int i = 0; i < TW * TH; ++i) {
        uint32_t v = rng();
        // The test for 5 comes first: pixel 7 becomes clear, while 70, which divides by both,
        // stays opaque.
        v = i % 5 == 0 ? v | 0xFF000000u : i % 7 == 0 ? v & 0x00FFFFFFu : v;
        int x = i % TW, y = i / TW;
        // Only alpha is zeroed. The random colour stays, so a copy that let a clear pixel through
        // would show up as a mismatch.
        if (y == 2 || (y >= 4 && y <= 6 && (x < 2 || x == TW - 1))) {
            v &= 0x00FFFFFFu; // a clear row, and clear edges
        }
        argb[i] = v;
        // Swaps red and blue and leaves alpha and green in place: 0x11223344 becomes 0x11443322.
        rgbaBytes[i] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFF) | ((v & 0xFF) << 16); // R, G, B, A in memory
    }
    std::vector<uint16_t> spans = soft::VisibleSpans(argb.data(), TW, TW, TH);
    ASSERT_EQ(spans.size(), 2u * TH);
    EXPECT_EQ(spans[2 * 2], spans[2 * 2 + 1]); // the clear row is empty
    // A span is the first visible column and one past the last. Row 5 has columns 0, 1 and 12
    // clear, which gives 2 and 12.
    EXPECT_EQ(spans[2 * 5], 2);
    EXPECT_EQ(spans[2 * 5 + 1], TW - 1);
    // The surface borrows argb's memory without copying it, so the vector must outlive it.
    SDL_Surface* text =
        SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), TW, TH, 32, TW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* textTexture = SDL_CreateTextureFromSurface(sdl, text);
    SDL_Texture* imageTexture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, TW, TH);
    SDL_UpdateTexture(imageTexture, nullptr, rgbaBytes.data(), TW * 4);
    for (SDL_Texture* t : {textTexture, imageTexture}) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // Indexing the surface as one run of W * H words holds only while its rows carry no padding.
    auto* pixels = static_cast<uint32_t*>(target->pixels);
    std::vector<uint32_t> mine(W * H);
    int differing = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        for (int i = 0; i < W * H; ++i) {
            // Both buffers get the same noise, alpha included, so blending is compared over many
            // backgrounds and not just over one flat colour.
            pixels[i] = mine[i] = rng();
        }
        // Remainders of the trial number choose the features, so they mix. Trial 15 is an image,
        // whole, stretched, flipped sideways only, untinted, unclipped and with spans.
        bool image = trial % 2 == 1;
        int sx = 0, sy = 0, sw = TW, sh = TH;
        if (trial % 3 != 0) {
            // The size is picked after the offset so that the part stays inside the picture: sx =
            // 3 leaves at most 10 columns.
            sx = pick(0, 3);
            sy = pick(0, 2);
            sw = pick(1, TW - sx);
            sh = pick(1, TH - sy);
        }
        // Positions are in tenths of a pixel, from -20.0 to beyond the far edges, so copies land
        // between pixels, across an edge or wholly outside.
        float x = pick(-200, 1000) / 10.0f, y = pick(-200, 700) / 10.0f;
        float w = trial % 4 == 0 ? sw + pick(0, 9) / 10.0f : pick(5, 700) / 10.0f;
        float h = trial % 4 == 0 ? sh + pick(0, 9) / 10.0f : pick(5, 500) / 10.0f;
        bool flipX = trial % 5 == 0, flipY = trial % 10 == 0;
        soft::Paint paint;
        if (trial % 3 == 1) {
            paint = {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                     static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255))};
        }
        SDL_Rect clip{pick(-10, W), pick(-10, H), pick(0, W), pick(0, H)};
        bool clipped = trial % 4 < 2;

        SDL_Texture* t = image ? imageTexture : textTexture;
        SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
        // A texture remembers its tint between copies, so it is set in each trial, even when the
        // paint is the default one.
        SDL_SetTextureColorMod(t, paint.r, paint.g, paint.b);
        SDL_SetTextureAlphaMod(t, paint.a);
        SDL_Rect src{sx, sy, sw, sh};
        SDL_FRect dst{x, y, w, h};
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip) {
            SDL_RenderCopyExF(sdl, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopyF(sdl, t, &src, &dst);
        }
        // SDL may queue the copy. Without the flush the comparison could read the bare background,
        // and the copy could land on the next trial's noise.
        SDL_RenderFlush(sdl);

        soft::Target into{mine.data(), W, W, H, 0, 0, W, H};
        if (clipped) {
            // SDL's position and size become half-open bounds cut to the target. A clip at -10
            // with width 4 gives x0 = 0 and x1 = -6, a range in which nothing may be drawn.
            into.x0 = std::max(0, clip.x);
            into.y0 = std::max(0, clip.y);
            into.x1 = std::min(W, clip.x + clip.w);
            into.y1 = std::min(H, clip.y + clip.h);
        }
        // Both kinds hand over the same ARGB words; rgbaBytes goes to SDL alone. The order tells
        // soft::Copy which of the two textures it has to match.
        soft::Source from{argb.data(),
                          TW,
                          TW,
                          TH,
                          image ? soft::Order::Rgba : soft::Order::Argb,
                          trial % 7 < 4 ? spans.data() : nullptr};
        soft::Copy(into, from, sx, sy, sw, sh, x, y, w, h, flipX, flipY, paint);
        int wrong = 0;
        for (int i = 0; i < W * H; ++i) {
            wrong += pixels[i] != mine[i];
        }
        // The counter rises for each differing case, but only the first five print details, so the
        // final check still sees the full total.
        if (wrong > 0 && ++differing <= 5) {
            ADD_FAILURE() << "case " << trial << ": " << wrong << " pixels differ ("
                          << (image ? "image" : "text") << " part " << sx << "," << sy << " " << sw << "x"
                          << sh << " to " << x << "," << y << " " << w << "x" << h << " flip " << flip
                          << " clip " << clipped << " tint " << int(paint.r) << "," << int(paint.g) << ","
                          << int(paint.b) << "," << int(paint.a) << ")";
        }
    }
    EXPECT_EQ(differing, 0);
    SDL_DestroyTexture(textTexture);
    SDL_DestroyTexture(imageTexture);
    SDL_FreeSurface(text);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// Recorded drawing carried out band by band comes out as drawing each thing at once does, whatever
// crosses the bands: fills, turned fills, copies (stretched, flipped, clipped) and turned pictures,
// and opaque fills across the whole width over what was drawn before them.
TEST(SoftBlitTest, ABatchDrawsWhatDrawingEachAtOnceDraws) {
    const int W = 80, H = 150, TW = 7, TH = 11;
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto paint = [&] {
        return soft::Paint{static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                           static_cast<uint8_t>(pick(0, 255)),
                           static_cast<uint8_t>(pick(0, 2) == 0 ? 255 : pick(0, 255))};
    };
    std::vector<uint32_t> picture(TW * TH);
    for (uint32_t& v : picture) {
        v = rng();
    }
    soft::Source source{picture.data(), TW, TW, TH, soft::Order::Argb};
    std::vector<uint32_t> direct(W * H, 0xFF102030u), batched = direct;
    soft::Batch batch;
    batch.SetTarget(batched.data(), W, W, H);
    for (int i = 0; i < 300; ++i) {
        soft::Batch::Clip clip{0, 0, W, H};
        if (i % 3 == 0) {
            // Each pair of bounds is picked from either side of the middle, so a clip can be empty
            // but never inverted.
            clip = {pick(0, W / 2), pick(0, H / 2), pick(W / 2, W), pick(H / 2, H)};
        }
        if (i % 100 == 75) {
            clip = {0, pick(H / 4, H / 2), W, pick(H / 2, H)}; // rows only
        }
        soft::Target at{direct.data(), W, W, H, clip.x0, clip.y0, clip.x1, clip.y1};
        soft::Paint p = paint();
        float x = pick(-100, 800) / 10.0f, y = pick(-100, 1500) / 10.0f;
        float w = pick(10, 600) / 10.0f, h = pick(10, 900) / 10.0f;
        if (i % 50 == 25) {
            // Opaque and as wide as the target, clipped or not.
            p.a = 255;
            // At worst x = -3 and the width is 90, which reaches column 87, so all 80 columns are
            // covered.
            x = -pick(0, 3);
            w = W + 10;
            y = pick(-10, H / 4);
            h = H;
        }
        switch (i % 50 == 25 ? 0 : i % 4) {
        case 0:
            soft::FillRect(at, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                           static_cast<int>(h), p);
            batch.FillRect(clip, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                           static_cast<int>(h), p);
            break;
        case 1: {
            // With w = h = 10 the sides are (8, 3) and (-3, 8), a turned square. Unequal sizes
            // give a skewed shape instead.
            engine::Vector2 across(w * 0.8f, h * 0.3f), up(-h * 0.3f, h * 0.8f), o(x, H - y);
            const engine::Vector2 q[4] = {o, o + up, o + up + across, o + across};
            soft::FillTurned(at, q, p);
            batch.FillTurned(clip, q, p);
            break;
        }
        case 2: {
            bool flipX = pick(0, 3) == 0, flipY = pick(0, 3) == 0;
            soft::Copy(at, source, 1, 2, 5, 8, x, y, w, h, flipX, flipY, p);
            batch.Copy(clip, source, 1, 2, 5, 8, x, y, w, h, flipX, flipY, p);
            break;
        }
        default: {
            soft::Corners c{{x, y}, {x + w, y + h * 0.5f}, {x - h * 0.5f, y + h}};
            soft::Draw(at, source, 0, 0, TW, TH, c, p);
            batch.Draw(clip, source, 0, 0, TW, TH, c, p);
            break;
        }
        }
    }
    EXPECT_FALSE(batch.Empty());
    // The batched pixels are compared only after this call, since recorded drawing may be pending
    // until then.
    batch.Flush();
    EXPECT_TRUE(batch.Empty());
    int wrong = 0;
    for (int i = 0; i < W * H; ++i) {
        wrong += direct[i] != batched[i];
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
