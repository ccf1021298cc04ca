#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"

namespace game::net {

class EnergyHubDetail;

// The main menu's energy counter: "current/max" and, while a period runs, the minutes left.
class EnergyHubInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _txtCurrentValue;
    engine::Ref<engine::ui::Text> _txtCooldownTime;
    engine::Ref<EnergyHubDetail> _energyHubDetail;

    void RefreshView();
    void OnShowHudDetail();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    int _subscription = 0;
};

MENAGERIE_TYPE(EnergyHubInfo, "game::net::EnergyHubInfo", engine::Component)

} // namespace game::net
