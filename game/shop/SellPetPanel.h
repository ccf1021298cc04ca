#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace game::shop {

// The drop zone for selling a dragged line-up pet; it takes the card row's place during the drag and knows
// whether the pointer is over it.
class SellPetPanel : public engine::Component,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
public:
    void Show(int sellPetPrice);
    void Hide();
    bool IsActive() const { return _isActive; }

    void SetParts(engine::ui::Text* sellPetPriceTxt, engine::ui::Text* highLightTxt,
                  engine::GameObject* glow) {
        _sellPetPriceTxt = sellPetPriceTxt;
        _highLightTxt = highLightTxt;
        _highLightGlow = glow;
    }
    engine::ui::Text* PriceText() const { return _sellPetPriceTxt.Get(); }

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void SetGlow(bool shown);

    engine::Ref<engine::ui::Text> _sellPetPriceTxt;
    engine::Ref<engine::ui::Text> _highLightTxt;
    engine::Ref<engine::GameObject> _highLightGlow;
    bool _isActive = false;
};

MENAGERIE_TYPE(SellPetPanel, "game::shop::SellPetPanel", engine::Component)

} // namespace game::shop
