#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace render_tests {

// A small menu screen over a world with figures: texts with rich tags, buttons in a layout
// group, a recycling list in a masked scroll view, a slider, a toggle, an input field, filled
// images, placeholder sprites and a badge that a tween moves.
struct DemoScene {
    engine::ui::Button* playButton = nullptr;
    engine::ui::ListView* list = nullptr;
    engine::GameObject* badge = nullptr;
    int clicks = 0;
};

void BuildDemoScene(DemoScene& scene);

} // namespace render_tests
