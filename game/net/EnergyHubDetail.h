#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"

namespace game::net {

// The energy detail panel: "current/max" and the time left in the running period (or the "full" text). Its
// show and hide are the panel's fade-scale effect, which the scene that builds the panel hands over as
// `showEffect` and `hideEffect` (the effect lives in the screen shell); without them the panel is simply
// switched on and off.
class EnergyHubDetail : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _txtCurrentValue;
    engine::Ref<engine::ui::Text> _txtCooldownTime;
    std::function<void()> showEffect;
    // Plays the hide effect and then switches the panel's object off.
    std::function<void()> hideEffect;

    void RefreshView();
    void Show();
    void OnClose();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    int _subscription = 0;
};

MENAGERIE_TYPE(EnergyHubDetail, "game::net::EnergyHubDetail", engine::Component)

} // namespace game::net
