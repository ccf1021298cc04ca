#pragma once

#include "engine/core/Transform.h"

namespace game::battle {

class PetView;

// The pet figure template: picture, health and attack on a heart and a sword, name, level label with its
// experience box and step template, charm badge, status effects, one-shot effects, poison panel and the
// dual-strike copy, with a box collider for the tooltip press. The battle line-ups and the shop line-up clone
// it; it is built inactive so that it never wakes itself.
class PetViewPrefab {
public:
    static PetView* Build(engine::Transform* parent);

    // Sorting orders of the figure's parts.
    static constexpr int PictureOrder = 10;
    static constexpr int TextOrder = 20;
};

} // namespace game::battle
