#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game::ui {

class CharmDetailUI;
class CharmItem;
class HintItemUI;
class PetDetailUI;

// Prefab builders of the charm and pet widgets that several scenes share: the charm icon, the charm detail
// panel, the hint bubble and the pet tooltip. Each returns its component, built active under the parent.
class CharmWidgetsPrefab {
public:
    // A square charm icon of the given side: rarity frame, picture (and its masked copy, shown until the
    // picture arrives), activated, unavailable and selection frames, and, with `withType`, the class badge.
    static CharmItem* BuildCharmItem(const std::string& name, engine::Transform* parent, float size,
                                     bool withType = true);
    // The charm detail panel (hidden, with a fade-and-scale effect): large picture on its large rarity frame,
    // name, counter, effect text and a hint bubble column beside it.
    // `footer` pixels at its bottom are left free for the screen's own controls.
    static CharmDetailUI* BuildCharmDetail(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 size = {560, 640}, float footer = 0);
    // One hint bubble (hidden), for the charm and pet panels.
    static HintItemUI* BuildHintItem(engine::Transform* parent);
    // The pet tooltip panel (hidden, with a fade-and-scale effect).
    static PetDetailUI* BuildPetDetail(const std::string& name, engine::Transform* parent);
};

} // namespace game::ui
