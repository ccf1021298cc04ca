#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/RawImage.h"
#include "engine/world/ParticleEffect.h"
#include "game/ui/CharmGridViewBase.h"
#include "game/ui/NewButton.h"

namespace game::ui {

// "shop_view" of the main menu, the charm store: the server's charm catalogue sorted by rarity, the chosen
// charm's detail and price, a purchase for gold after a confirmation (with a small fly-in effect), and a
// button that asks the server for more gold. It reloads on every opening.
class MainMenuShopViewController : public CharmGridViewBase {
public:
    void OnEnable() override;
    void Start() override;

    engine::Task<void> ReloadView();
    void OnShowCharmDetail(std::shared_ptr<game::net::CharmModel> model) override;
    void OnBuyCharmClick();
    void OnAddGold();
    void PlayEffectBuySuccess(std::function<void()> action = {});

    // Scene set-up.
    struct Parts {
        NewButton* onAddGoldButton = nullptr;
        NewButton* buyBtn = nullptr;
        engine::ui::RawImage* clonCharmImage = nullptr;
        engine::Transform* targetToMove = nullptr;
        float timeToPlay = 0.6f;
        float startScaleSize = 1.2f;
        float endScaleSize = 0.3f;
        engine::world::ParticleEffect* goldVFX = nullptr;
    };
    void SetParts(const Parts& parts);
    NewButton* BuyButton() const { return _buyBtn.Get(); }
    NewButton* AddGoldButton() const { return _onAddGoldButton.Get(); }
    engine::ui::RawImage* FlyInImage() const { return _clonCharmImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> Buy(std::shared_ptr<game::net::CharmModel> charm);
    engine::Task<void> AddGold();
    engine::Task<void> ReloadAfterBuy();

    engine::Ref<NewButton> _onAddGoldButton;
    engine::Ref<NewButton> _buyBtn;
    engine::Ref<engine::ui::RawImage> _clonCharmImage;
    engine::Ref<engine::Transform> _targetToMove;
    float _timeToPlay = 0.6f;
    float _startScaleSize = 1.2f;
    float _endScaleSize = 0.3f;
    engine::Ref<engine::world::ParticleEffect> _goldVFX;
    engine::Vector3 _originLocalPosClonCharmImage;
    engine::Vector2 _originLocalScaleClonCharmImage{1, 1};
    // From the yes of a purchase until its reply and the reload after it: no other purchase starts.
    bool _isBuying = false;
};

MENAGERIE_TYPE(MainMenuShopViewController, "game::ui::MainMenuShopViewController", CharmGridViewBase)

} // namespace game::ui
