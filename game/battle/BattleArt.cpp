/*
 * Draws the board's shapes pixel by pixel from small formulas. Each public method passes Draw a
 * shader that maps a point of the unit square to a colour, and Draw runs it over the pixels, makes
 * a sprite and stores it under its name. The sprite library is the shared state: once a name is
 * known, the shader is not run again.
 */
#include "game/battle/BattleArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/world/SpriteLibrary.h"
#include "engine/world/Texture.h"

namespace game::battle {

using engine::Color;
using engine::world::Sprite;
using engine::world::SpriteLibrary;

namespace {

using Shader = std::function<Color(float x, float y)>; // x, y in [0, 1], y down

// The name alone is the key. A second call with the same name but another colour, size or pivot
// gets the sprite already there, so differing shapes need differing names.
std::shared_ptr<Sprite> Draw(const std::string& name, int width, int height, engine::Vector2 pivot,
                             const Shader& shader) {
    if (SpriteLibrary::Exists(name)) {
        return SpriteLibrary::Get(name);
    }
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel's centre: in a picture 4 pixels wide the first column is x =
            // 0.125 and the last 0.875, which keeps the shape symmetric.
            Color c = shader((x + 0.5f) / width, (y + 0.5f) / height);
            uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
        }
    }
    auto texture = engine::world::Texture::FromRgba(width, height, std::move(px));
    // At 100 pixels to the unit, a picture 110 pixels wide is 1.1 units wide in the world.
    auto sprite = Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), pivot, 100);
    SpriteLibrary::Put(name, sprite);
    return sprite;
}

// Opacity for a distance d, where 1 is the outline. With width 0.12 it is full up to d = 0.88,
// half at 0.94 and zero from 1 outward.
float Edge(float d, float width) {
    return std::clamp((1 - d) / width, 0.0f, 1.0f);
}

} // namespace

std::shared_ptr<Sprite> BattleArt::Disc(const std::string& name, Color color, int size) {
    return Draw(name, size, size, {0.5f, 0.5f}, [color](float x, float y) {
        float dx = x * 2 - 1, dy = y * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // The upper half keeps its full colour; below the centre it darkens down to 0.7 at the
        // bottom edge.
        float shade = 1 - 0.3f * std::max(0.0f, dy);
        return Color(color.r * shade, color.g * shade, color.b * shade, color.a * Edge(d, 0.12f));
    });
}

std::shared_ptr<Sprite> BattleArt::Bar(const std::string& name, Color color, int width, int height,
                                       bool pivotLeft) {
    // The end caps' radius as a share of the width: 20 by 100 pixels gives 0.1. Height must not
    // exceed width, or the clamp below would have its lower bound above its upper one.
    float radius = 0.5f * static_cast<float>(height) / static_cast<float>(width);
    return Draw(name, width, height, {pivotLeft ? 0.0f : 0.5f, 0.5f}, [color, radius](float x, float y) {
        // Distance to the bar's spine, in units of its half height.
        float cx = std::clamp(x, radius, 1 - radius);
        float dx = (x - cx) / radius;
        float dy = y * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        return Color(color.r, color.g, color.b, color.a * Edge(d, 0.2f));
    });
}

std::shared_ptr<Sprite> BattleArt::Heart(const std::string& name, Color color, int size) {
    return Draw(name, size, size, {0.5f, 0.5f}, [color](float x, float y) {
        // The classic implicit heart, y up.
        float u = (x * 2 - 1) * 1.2f, v = (1 - y * 2) * 1.2f + 0.25f;
        float f = std::pow(u * u + v * v - 1, 3.0f) - u * u * v * v * v;
        return Color(color.r, color.g, color.b, f <= 0 ? color.a : 0.0f);
    });
}

std::shared_ptr<Sprite> BattleArt::Sword(const std::string& name, Color color, int size) {
    return Draw(name, size, size, {0.5f, 0.5f}, [color](float x, float y) {
        // A blade along the diagonal with a cross guard.
        float along = (x + (1 - y)) / 2;           // 0 at the hilt, 1 at the tip
        float across = std::fabs(x - (1 - y)) / 2; // distance from the diagonal
        // The blade tapers: its half width is 0.056 at the guard, where along is 0.3, and about
        // 0.01 at the tip.
        bool blade = along > 0.3f && along < 0.95f && across < 0.07f * (1.1f - along);
        bool guard = std::fabs(along - 0.3f) < 0.04f && across < 0.2f;
        bool grip = along > 0.08f && along <= 0.3f && across < 0.04f;
        return blade || guard || grip ? color : Color(0, 0, 0, 0);
    });
}

std::shared_ptr<Sprite> BattleArt::Cup(const std::string& name, Color color, int size) {
    return Draw(name, size, size, {0.5f, 0.5f}, [color](float x, float y) {
        // The distance from the vertical middle line, so each part below is described once and
        // appears on both sides.
        float dx = std::fabs(x - 0.5f);
        // The bowl: a half disc under a flat rim.
        float bx = dx / 0.3f, by = (y - 0.14f) / 0.42f;
        bool bowl = y >= 0.14f && bx * bx + by * by <= 1;
        // The handles: rings beside the bowl.
        float hx = dx - 0.3f, hy = y - 0.3f;
        float h = std::sqrt(hx * hx + hy * hy);
        // The test on dx cuts away the part of the ring nearest the middle, leaving the outer part
        // as a handle.
        bool handle = dx > 0.22f && h > 0.08f && h < 0.14f;
        // The stem is 0.05 to either side down to y = 0.68, then flares to 0.09 where it meets the
        // base at 0.78.
        bool stem = y > 0.5f && y < 0.78f && dx < 0.05f + 0.1f * std::max(0.0f, y - 0.68f) * 4;
        bool base = y >= 0.78f && y < 0.9f && dx < 0.24f;
        if (!(bowl || handle || stem || base)) {
            return Color(0, 0, 0, 0);
        }
        float shade = bowl && dx < 0.1f && y < 0.35f ? 1.25f : 1.0f; // a shine on the bowl
        return Color(std::min(1.0f, color.r * shade), std::min(1.0f, color.g * shade),
                     std::min(1.0f, color.b * shade), color.a);
    });
}

std::shared_ptr<Sprite> BattleArt::Coin(const std::string& name, Color color, int size) {
    return Draw(name, size, size, {0.5f, 0.5f}, [color](float x, float y) {
        float dx = x * 2 - 1, dy = y * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // The rim is darker and the upright mark in the middle brighter; the rim test comes first.
        // The brighter channels are capped at 1 below.
        float shade = d > 0.78f ? 0.75f : (std::fabs(dx) < 0.16f && std::fabs(dy) < 0.45f ? 1.25f : 1.0f);
        return Color(std::min(1.0f, color.r * shade), std::min(1.0f, color.g * shade),
                     std::min(1.0f, color.b * shade), color.a * Edge(d, 0.06f));
    });
}

std::shared_ptr<Sprite> BattleArt::Backdrop(const std::string& name, int width, int height) {
    return Draw(name, width, height, {0.5f, 0.5f}, [](float, float y) {
        // The share of the height given to sky. Each side of it has its own blend, with t
        // restarting at 0 just below the line, so the colour changes sharply there.
        constexpr float horizon = 0.59f;
        if (y < horizon) {
            float t = y / horizon;
            return Color::Lerp({0.36f, 0.62f, 0.86f, 1}, {0.78f, 0.9f, 0.96f, 1}, t);
        }
        float t = (y - horizon) / (1 - horizon);
        return Color::Lerp({0.42f, 0.66f, 0.3f, 1}, {0.27f, 0.45f, 0.2f, 1}, t);
    });
}

} // namespace game::battle
