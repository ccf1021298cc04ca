#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"

namespace game::ui {

// The waiting-for-server spinner. Its animation appears only after `_delayTime`, so a reply that comes
// quickly shows no spinner at all.
class LoadingNetwork : public engine::Component {
public:
    void Show();
    void Hide();
    // Stops the delay and hides the animation.
    void ResetStatus();

    void SetMainAnim(engine::GameObject* anim) { _mainAnim = anim; }
    void SetDelayTime(float seconds) { _delayTime = seconds; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine ShowAnimationLater(float seconds);
    void SetAnimActive(bool active);

    engine::Ref<engine::GameObject> _mainAnim;
    float _delayTime = 0.5f;
    engine::RoutineHandle _delay;
};

MENAGERIE_TYPE(LoadingNetwork, "game::ui::LoadingNetwork", engine::Component)

} // namespace game::ui
