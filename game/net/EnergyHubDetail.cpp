/*
 * Fills the energy panel's two texts from the energy system and opens or closes the panel. It
 * redraws when enabled and on every tick event of the energy system. The subscription runs from
 * Start to OnDestroy, not from enable to disable, so a panel that is switched off still gets the
 * event. Its id is kept in _subscription, where 0 means none.
 */
#include "game/net/EnergyHubDetail.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "game/net/EnergyHubText.h"
#include "game/net/EnergySystem.h"

namespace game::net {

// The energy system must already be there: without it nothing is subscribed, and redrawing is left
// to OnEnable and outside calls.
void EnergyHubDetail::Start() {
    if (auto* energy = EnergySystem::Instance()) {
        _subscription = energy->OnCoolDownTimeChange.Subscribe([this] { RefreshView(); });
    }
}

void EnergyHubDetail::OnEnable() {
    RefreshView();
}

void EnergyHubDetail::OnDestroy() {
    // The energy system outlives its registration when the registry is cleared: unsubscribe from the
    // instance itself, so its tick never reaches a destroyed view.
    auto* energy = EnergySystem::Instance();
    if (energy && _subscription != 0 && energy->OnCoolDownTimeChange.HasSubscribers()) {
        energy->OnCoolDownTimeChange.Unsubscribe(_subscription);
    }
    // Back to 0, so a second call would not unsubscribe again.
    _subscription = 0;
}

void EnergyHubDetail::Update() {
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        OnClose();
    }
}

void EnergyHubDetail::RefreshView() {
    auto* energy = EnergySystem::Instance();
    if (!energy) {
        return;
    }
    // The two texts are checked separately, so a panel with only one of them set still works.
    if (auto* cooldown = _txtCooldownTime.Get()) {
        if (energy->IsCooldownActive()) {
            // The arguments are the gain, hours, minutes and seconds, as "{0}" to "{3}". With a
            // gain of 1 and 4 minutes 9 seconds left they are "1", "00", "04" and "09".
            cooldown->SetText(EnergyHubText::Format(
                EnergyHubText::Localized("mainmenu_energy_system_cool_down_time"),
                {std::to_string(energy->GainEnergy()), EnergyHubText::TwoDigits(energy->TotalHourCoolDown()),
                 EnergyHubText::TwoDigits(energy->TotalMinuteCoolDown()),
                 EnergyHubText::TwoDigits(energy->TotalSecondCoolDown())}));
        } else {
            cooldown->SetText(EnergyHubText::Localized("mainmenu_energy_system_cool_down_full"));
        }
    }
    if (auto* value = _txtCurrentValue.Get()) {
        value->SetText(std::to_string(energy->CurrentEnergy()) + "/" + std::to_string(energy->MaxEnergy()));
    }
}

void EnergyHubDetail::Show() {
    if (showEffect) {
        showEffect();
    } else {
        GetGameObject()->SetActive(true);
    }
}

void EnergyHubDetail::OnClose() {
    if (hideEffect) {
        hideEffect();
    } else {
        GetGameObject()->SetActive(false);
    }
}

// The two effects are not visited, so they have to be assigned in code.
void EnergyHubDetail::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_txtCurrentValue", _txtCurrentValue);
    visitor.Field("_txtCooldownTime", _txtCooldownTime);
}

} // namespace game::net
