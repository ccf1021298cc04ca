/*
 * Declares a hover popup that remembers the pet it was opened for and offers two actions on it.
 * The public button methods start the private coroutines and return without waiting for them, so
 * an outcome shows only later, in the model or in the popup closing.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/shop/GameplayModel/PetModel.h"
#include "game/ui/ISellPetUI.h"
#include "game/ui/NewButton.h"

namespace game::shop {

// A popup over a line-up pet with its sale and experience purchase. Nothing in the shop opens it; the screen
// shell can.
class SellPetUI : public engine::Component,
                  public game::ui::ISellPetUI,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler {
public:
    void Show(std::shared_ptr<GameplayModel::PetModel> model) override;
    // Leaves the popup open while the pointer is over it, unless isForce is set.
    void CheckHide(bool isForce) override;
    void Hide();
    void OnBuyExp();
    void OnSellPet();

    void SetParts(engine::ui::Text* goldBuyExp, engine::ui::Text* sellGold, game::ui::NewButton* buyExpBtn,
                  game::ui::NewButton* sellPetBtn) {
        _goldBuyExp = goldBuyExp;
        _sellGold = sellGold;
        _buyExpBtn = buyExpBtn;
        _sellPetBtn = sellPetBtn;
    }

    void Awake() override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    // Both flows end without a request when there is no shop or no pet.
    engine::Task<void> BuyExpFlow();
    engine::Task<void> SellFlow();

    engine::Ref<engine::ui::Text> _goldBuyExp;
    engine::Ref<engine::ui::Text> _sellGold;
    engine::Ref<game::ui::NewButton> _buyExpBtn;
    engine::Ref<game::ui::NewButton> _sellPetBtn;
    // The pet the buttons act on; null while the popup is closed.
    std::shared_ptr<GameplayModel::PetModel> _petModel;
    bool _isHover = false;
};

MENAGERIE_TYPE(SellPetUI, "game::shop::SellPetUI", engine::Component)

} // namespace game::shop
