/*
 * Keeps the small energy counter up to date and opens the detail panel from it. Like that panel,
 * it redraws when enabled and on each tick event, with one subscription held from Start to
 * OnDestroy. The values are read afresh from the energy system at each redraw; nothing is cached
 * here.
 */
#include "game/net/EnergyHubInfo.h"

#include "engine/core/GameObject.h"
#include "game/net/EnergyHubDetail.h"
#include "game/net/EnergyHubText.h"
#include "game/net/EnergySystem.h"

namespace game::net {

void EnergyHubInfo::Start() {
    if (auto* energy = EnergySystem::Instance()) {
        _subscription = energy->OnCoolDownTimeChange.Subscribe([this] { RefreshView(); });
    }
}

void EnergyHubInfo::OnEnable() {
    RefreshView();
}

void EnergyHubInfo::OnDestroy() {
    // The energy system outlives its registration when the registry is cleared: unsubscribe from the
    // instance itself, so its tick never reaches a destroyed view.
    auto* energy = EnergySystem::Instance();
    if (energy && _subscription != 0 && energy->OnCoolDownTimeChange.HasSubscribers()) {
        energy->OnCoolDownTimeChange.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void EnergyHubInfo::RefreshView() {
    auto* energy = EnergySystem::Instance();
    // Without an energy system the texts keep what they last showed.
    if (!energy) {
        return;
    }
    if (auto* cooldown = _txtCooldownTime.Get()) {
        // Only the time text's object is switched, so the count stays visible at full energy. The
        // text is set even while hidden, with 0 minutes then.
        cooldown->GetGameObject()->SetActive(energy->IsCooldownActive());
        // The minutes are whole ones: with 4 minutes 30 seconds left, the text gets "4".
        cooldown->SetText(EnergyHubText::Format(EnergyHubText::Localized("mainmenu_cool_down_time"),
                                                {std::to_string(energy->TotalMinuteCoolDown())}));
    }
    if (auto* value = _txtCurrentValue.Get()) {
        value->SetText(std::to_string(energy->CurrentEnergy()) + "/" + std::to_string(energy->MaxEnergy()));
    }
}

void EnergyHubInfo::OnShowHudDetail() {
    // With no panel assigned the call does nothing.
    if (auto* detail = _energyHubDetail.Get()) {
        detail->Show();
    }
}

void EnergyHubInfo::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_txtCurrentValue", _txtCurrentValue);
    visitor.Field("_txtCooldownTime", _txtCooldownTime);
    visitor.Field("_energyHubDetail", _energyHubDetail);
}

} // namespace game::net
