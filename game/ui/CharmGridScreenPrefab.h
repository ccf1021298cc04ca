#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::ui {

class CharmGridViewBase;
class CharmItem;
class NewButton;

// The layout the charm inventory and the charm store share: the title bar with the back button and the gold,
// the charm grid on the left (with its spacer cells and its waiting panel) and the detail panel on the right
// with a footer for the screen's price and button, and the hint panel beside it.
class CharmGridScreenPrefab {
public:
    struct Built {
        engine::GameObject* root = nullptr;
        NewButton* back = nullptr;
        engine::Transform* gridArea = nullptr;
        engine::Transform* footer = nullptr;
        engine::Transform* goldArea = nullptr;
    };
    // Builds the shared layout under the root and gives the screen its grid parts. `cellAdapter` adds the
    // screen's own adapter to the cell template and returns its icon's parent for extra parts.
    static Built Build(const char* name, engine::Transform* parent, const char* titleKey, const char* hintKey,
                       const char* priceKey, CharmGridViewBase* (*makeScreen)(engine::GameObject* root),
                       void (*addAdapter)(engine::GameObject* cell, CharmItem* icon,
                                          CharmGridViewBase* screen));
};

} // namespace game::ui
