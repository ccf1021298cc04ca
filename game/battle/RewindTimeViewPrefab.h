#pragma once

#include "engine/core/Transform.h"

namespace game::battle {

class RewindTimeView;

// The time-warp splash (inactive): a full-screen picture whose clip plays for ClipSeconds, then it fades out
// over FadeSeconds.
class RewindTimeViewPrefab {
public:
    static constexpr float ClipSeconds = 1.2f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr const char* ClipName = "RewindTime";

    static RewindTimeView* Build(engine::Transform* parent);
};

} // namespace game::battle
