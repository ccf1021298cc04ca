#pragma once

#include "engine/core/Transform.h"

namespace game::battle {

class BattleRewardStepController;
class PetInResultView;
class ResultViewController;

// The round result screen "result_view" (inactive) with its four panels, each built inactive: the round-won
// and round-lost panels with their cup tracks, and the champion and eliminated summaries with their line-up
// cards, rewards and home button. Each panel covers the screen and takes the taps meant for below.
class ResultViewPrefab {
public:
    static constexpr float FadeTime = 1.0f;
    static constexpr float CardOffsetX = 250;

    static ResultViewController* Build(engine::Transform* parent);
    // The cup reward track (inactive until its panel shows it; its template step is its group's first child).
    static BattleRewardStepController* BuildTrack(engine::Transform* parent, float y);
    // The template of a summary's pet card (inactive).
    static PetInResultView* BuildPetCard(engine::Transform* parent);
};

} // namespace game::battle
