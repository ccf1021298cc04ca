#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/HintItemUI.h"
#include "game/ui/IPetDetailUI.h"

namespace game::ui {

// The shared pet tooltip of the shop and battle scenes: name, health and attack as the server sent them,
// tier, tier and tag pictures, the pet's picture, its localized effect text and, with hints on, one bubble
// per glossary hint. A tween effect handler on its object shows and hides it.
class PetDetailUI : public engine::Component, public IPetDetailUI {
public:
    // Nothing when it already shows a pet of that id (its texts stay until it is hidden).
    void Show(std::shared_ptr<game::shop::GameplayModel::PetModel> petModel, bool isRight) override;
    void Hide() override;
    const std::shared_ptr<game::shop::GameplayModel::PetModel>& Model() const { return _petModel; }

    // Scene set-up.
    struct Parts {
        engine::ui::Image* tierImg = nullptr;
        engine::ui::Image* tagImage = nullptr;
        engine::ui::RawImage* avartar = nullptr;
        engine::ui::Text* petNameTxt = nullptr;
        engine::ui::Text* healthTxt = nullptr;
        engine::ui::Text* damageTxt = nullptr;
        engine::ui::Text* descriptionTxt = nullptr;
        engine::ui::Text* tierTxt = nullptr;
        engine::Transform* hintPanel = nullptr;
        std::vector<HintItemUI*> hintItems;
        float hintLocalPosX = 420;
    };
    void SetParts(const Parts& parts);
    engine::ui::Text* NameText() const { return _petNameTxt.Get(); }
    engine::ui::Text* HealthText() const { return _healthTxt.Get(); }
    engine::ui::Text* DamageText() const { return _damageTxt.Get(); }
    engine::ui::Text* DescriptionText() const { return _descriptionTxt.Get(); }
    engine::ui::Text* TierText() const { return _tierTxt.Get(); }
    const std::vector<engine::Ref<HintItemUI>>& HintItems() const { return _hintItems; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Image> _tierImg;
    engine::Ref<engine::ui::Image> _tagImage;
    engine::Ref<engine::ui::RawImage> _avartar;
    engine::Ref<engine::ui::Text> _petNameTxt;
    engine::Ref<engine::ui::Text> _healthTxt;
    engine::Ref<engine::ui::Text> _damageTxt;
    engine::Ref<engine::ui::Text> _descriptionTxt;
    engine::Ref<engine::ui::Text> _tierTxt;
    engine::Ref<engine::Transform> _hintPanel;
    std::vector<engine::Ref<HintItemUI>> _hintItems;
    float _hintLocalPosX = 420;
    std::shared_ptr<game::shop::GameplayModel::PetModel> _petModel;
};

MENAGERIE_TYPE(PetDetailUI, "game::ui::PetDetailUI", engine::Component)

} // namespace game::ui
