#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"

namespace game::battle {

// The full-screen time-warp splash the shop shows while it plays a time warp: opaque each time it comes up,
// it fades out and hides itself when its clip has played (the shop also hides it 3 s after showing it).
class RewindTimeView : public engine::Component {
public:
    // The end of the splash clip.
    void OnEndClip();

    // Scene set-up.
    void SetParts(engine::ui::CanvasGroup* mainCanvasGroup, float timeToFade);
    engine::ui::CanvasGroup* Group() const { return _mainCanvasGroup.Get(); }
    float TimeToFade() const { return _timeToFade; }

    void OnEnable() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::CanvasGroup> _mainCanvasGroup;
    float _timeToFade = 0;
};

MENAGERIE_TYPE(RewindTimeView, "game::battle::RewindTimeView", engine::Component)

} // namespace game::battle
