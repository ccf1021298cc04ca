/*
 * Declares a hoverable icon whose widgets and data arrive separately: SetParts wires the scene
 * objects, SetData gives the tag and the numbers, and the pointer events open and close the panel.
 * The getters read the numbers back, and IsExact lets an owner find the icon that belongs to a
 * tag.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FadeScaleEffectHandler.h"

namespace game::shop {

// One icon of a permanent stat buff bought for a pet tag, with its hover panel.
class ShopBuffPermanent : public engine::Component,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler {
public:
    // Can be called again to change the buff; a panel that is already open keeps its old text
    // until the next ShowPanel.
    void SetData(const std::string& tag, int buyPrice, int buffPower, int buffHealth);
    // The tags are equal once both are trimmed and upper-cased; false before SetData.
    bool IsExact(const std::string& tag) const;
    void ShowPanel();
    void HidePanel();

    const std::string& PetTag() const { return _petTag; }
    int BuffPower() const { return _buffPower; }
    int BuffHealth() const { return _buffHealth; }
    int BuyPrice() const { return _buyPrice; }
    engine::GameObject* BuffPanel() const { return _buffPanel.Get(); }

    // Any part may stay null: its text, picture or effect is then left out.
    struct Parts {
        engine::GameObject* buffPanel = nullptr;
        engine::ui::Text* sellPriceTxt = nullptr;
        engine::ui::Text* buffStatTxt = nullptr;
        engine::ui::Text* buffForTxt = nullptr;
        // Takes precedence over buffPanel for showing and hiding when both are set.
        game::ui::FadeScaleEffectHandler* fadeScaleEffect = nullptr;
        engine::ui::Image* mainImage = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _buffPanel;
    engine::Ref<engine::ui::Text> _sellPriceTxt;
    engine::Ref<engine::ui::Text> _buffStatTxt;
    engine::Ref<engine::ui::Text> _buffForTxt;
    engine::Ref<game::ui::FadeScaleEffectHandler> _fadeScaleEffect;
    engine::Ref<engine::ui::Image> _mainImage;
    int _buyPrice = 0;
    int _buffPower = 0;
    int _buffHealth = 0;
    // Kept as given; differences in case and outer spaces are dealt with in the comparison.
    std::string _petTag;
};

MENAGERIE_TYPE(ShopBuffPermanent, "game::shop::ShopBuffPermanent", engine::Component)

} // namespace game::shop
