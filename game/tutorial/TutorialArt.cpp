/*
 * Draws a hand as a signed distance field: capsules are joined into one shape, and a pixel's
 * distance from its edge decides between skin, outline, soft rim and nothing. The finished pixels
 * become a texture and a sprite, which goes into the sprite library under the pose's name. That
 * name is looked up before any drawing, so a picture already there wins.
 */
#include "game/tutorial/TutorialArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world/SpriteLibrary.h"
#include "engine/world/Texture.h"

namespace game::tutorial {

namespace {

struct P {
    float x, y;
};

// Distance from p to the segment a-b, minus the radius: below 0 inside the capsule.
float Capsule(P p, P a, P b, float radius) {
    float vx = b.x - a.x, vy = b.y - a.y;
    // The point is projected onto the segment and clamped to its ends. The ends must differ, or
    // this divides by zero. For the pointing finger and p = (0.3, 0.5), t is 0.09 / 0.2025 = 0.44,
    // the nearest point is (0.3, 0.4) and the result is 0.1 - 0.075 = 0.025, just outside.
    float t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
    return std::sqrt(dx * dx + dy * dy) - radius;
}

// The hand in a pose: a palm, a closed row of knuckles and one long finger, in unit coordinates with y down.
float HandShape(P p, TutorialArt::Pose pose) {
    float d;
    if (pose == TutorialArt::Pose::PointLeft) {
        d = Capsule(p, {0.62f, 0.42f}, {0.78f, 0.62f}, 0.2f);             // palm
        // The minimum of two distances is the union of the shapes, so no outline is drawn where
        // they overlap.
        d = std::min(d, Capsule(p, {0.1f, 0.4f}, {0.55f, 0.4f}, 0.075f)); // finger
        d = std::min(d, Capsule(p, {0.5f, 0.6f}, {0.62f, 0.72f}, 0.09f)); // thumb side
    } else {
        // With y down, a negative lift moves the hand up: the fingertip's lowest point goes from
        // 0.98 to 0.9, the centre of the ring.
        float lift = pose == TutorialArt::Pose::Drop ? -0.08f : 0.0f;
        d = Capsule(p, {0.55f, 0.3f + lift}, {0.62f, 0.45f + lift}, 0.2f);               // palm
        d = std::min(d, Capsule(p, {0.42f, 0.5f + lift}, {0.42f, 0.9f + lift}, 0.08f));  // finger
        d = std::min(d, Capsule(p, {0.25f, 0.32f + lift}, {0.35f, 0.5f + lift}, 0.08f)); // thumb
    }
    return d;
}

} // namespace

std::shared_ptr<engine::world::Sprite> TutorialArt::Hand(Pose pose) {
    const char* name = pose == Pose::PointLeft ? "tutorial/hand_point"
                       : pose == Pose::Hold    ? "tutorial/hand_hold"
                                               : "tutorial/hand_drop";
    if (engine::world::SpriteLibrary::Exists(name)) {
        return engine::world::SpriteLibrary::Get(name);
    }
    const float skin[3] = {1.0f, 0.87f, 0.66f};
    const float line[3] = {0.35f, 0.2f, 0.1f};
    const float outline = 0.035f;
    std::vector<uint8_t> px(static_cast<size_t>(Size) * Size * 4);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            P p{(x + 0.5f) / Size, (y + 0.5f) / Size};
            float d = HandShape(p, pose);
            float r = 0, g = 0, b = 0, a = 0;
            if (d < 0) {
                bool edge = d > -outline;
                r = edge ? line[0] : skin[0];
                g = edge ? line[1] : skin[1];
                b = edge ? line[2] : skin[2];
                a = 1;
            } else if (d < 0.02f) {
                r = line[0], g = line[1], b = line[2];
                // Alpha fades from 1 to 0 within 0.02 units, about two pixels at this size, which
                // smooths the rim.
                a = 1 - d / 0.02f;
            }
            // Only fully transparent pixels can take the ring, so it stays behind the hand.
            if (pose == Pose::Drop && a == 0) {
                // The ring where the finger let go.
                float rx = p.x - 0.42f, ry = p.y - 0.9f;
                float ring = std::abs(std::sqrt(rx * rx + ry * ry) - 0.09f);
                if (ring < 0.02f) {
                    r = 1, g = 0.95f, b = 0.6f, a = 1 - ring / 0.02f;
                }
            }
            uint8_t* out = &px[(static_cast<size_t>(y) * Size + x) * 4];
            out[0] = static_cast<uint8_t>(r * 255);
            out[1] = static_cast<uint8_t>(g * 255);
            out[2] = static_cast<uint8_t>(b * 255);
            out[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
        }
    }
    auto texture = engine::world::Texture::FromRgba(Size, Size, std::move(px));
    auto sprite = engine::world::Sprite::Create(texture, engine::Rect(0, 0, Size, Size), {0.5f, 0.5f}, 100);
    engine::world::SpriteLibrary::Put(name, sprite);
    return sprite;
}

} // namespace game::tutorial
