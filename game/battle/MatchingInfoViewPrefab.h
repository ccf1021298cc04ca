#pragma once

#include "engine/core/Transform.h"

class MatchingInfoView;

namespace game::battle {

// The versus screen (inactive): the player's avatar frame, name and rank points on the left, the opponent's
// on the right, "VS" between them, over a dark cover that takes the skip tap.
class MatchingInfoViewPrefab {
public:
    static constexpr float AnimationDuration = 0.4f;
    static constexpr float TimeToFadeIn = 0.3f;
    static constexpr float TimeToFadeOut = 0.35f;

    static MatchingInfoView* Build(engine::Transform* parent);
};

} // namespace game::battle
