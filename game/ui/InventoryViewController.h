#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/world/ParticleEffect.h"
#include "game/ui/CharmGridViewBase.h"
#include "game/ui/NewButton.h"

namespace game::ui {

// "inventory_view": the charms the player owns, sorted by rarity, with the chosen charm's detail and selling
// price; a charm is sold to the server for gold after a confirmation. It reloads on every opening.
class InventoryViewController : public CharmGridViewBase {
public:
    void OnEnable() override;

    engine::Task<void> ReloadView();
    void OnShowCharmDetail(std::shared_ptr<game::net::CharmModel> model) override;
    void OnSellCharmClick();
    void PlayEffectSellSuccess(std::function<void()> action = {});

    // Scene set-up.
    void SetParts(engine::GameObject* emptyCharmAlert, float timeToPlay, float shakeScaleStrength,
                  engine::world::ParticleEffect* goldVFX, NewButton* sellButton);
    engine::GameObject* EmptyCharmAlert() const { return _emptyCharmAlert.Get(); }
    NewButton* SellButton() const { return _sellButton.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> Sell(std::shared_ptr<game::net::CharmModel> charm);

    engine::Ref<engine::GameObject> _emptyCharmAlert;
    float _timeToPlay = 0.4f;
    float _shakeScaleStrength = 0.3f;
    engine::Ref<engine::world::ParticleEffect> _goldVFX;
    engine::Ref<NewButton> _sellButton;
};

MENAGERIE_TYPE(InventoryViewController, "game::ui::InventoryViewController", CharmGridViewBase)

} // namespace game::ui
