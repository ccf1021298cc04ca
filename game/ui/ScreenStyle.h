/*
 * Named colour constants given as red, green, blue and alpha from 0 to 1. They are inline static
 * members, so the header can be included in many sources and still define each colour once.
 */
#pragma once

#include "engine/core/Math.h"

namespace game::ui {

// The colours the menu screens share.
struct ScreenStyle {
    inline static const engine::Color Background{0.10f, 0.12f, 0.20f, 1};
    // The only translucent entry: with ordinary alpha blending, 35% of what lies behind it still
    // shows.
    inline static const engine::Color Dim{0, 0, 0, 0.65f};
    inline static const engine::Color Panel{0.16f, 0.19f, 0.29f, 1};
    inline static const engine::Color PanelLight{0.23f, 0.27f, 0.39f, 1};
    inline static const engine::Color Button{0.30f, 0.37f, 0.56f, 1};
    inline static const engine::Color Confirm{0.22f, 0.56f, 0.32f, 1};
    inline static const engine::Color Cancel{0.62f, 0.24f, 0.22f, 1};
    inline static const engine::Color Ranked{0.80f, 0.55f, 0.16f, 1};
    inline static const engine::Color Arena{0.16f, 0.55f, 0.66f, 1};
    inline static const engine::Color Gold{1.00f, 0.84f, 0.35f, 1};
    inline static const engine::Color Text{1, 1, 1, 1};
    inline static const engine::Color SoftText{0.78f, 0.81f, 0.88f, 1};
    inline static const engine::Color Marker{0.92f, 0.26f, 0.24f, 1};
};

} // namespace game::ui
