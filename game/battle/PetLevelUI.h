#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/WorldText.h"
#include "game/battle/ExpFillItem.h"
#include "game/net/Models/PetModel.h"

namespace game::battle {

// A figure's level label and its experience steps, one pooled step per point of experience.
class PetLevelUI : public engine::Component {
public:
    // A bad reply cannot make a figure build more steps than this.
    static constexpr int MaxExpSteps = 10;

    // Redraws from the record unless its level and experience equal those of the record shown last.
    void SetData(std::shared_ptr<game::net::Models::PetModel> petModel);
    // Gives the steps back to their pool.
    void PoolItem();

    const std::vector<engine::Ref<ExpFillItem>>& Steps() const { return lstFill; }
    engine::world::WorldText* LevelText() const { return _levelText.Get(); }
    engine::GameObject* BoxBackground() const { return _boxBackground.Get(); }

    // Template set-up.
    void SetParts(engine::world::WorldText* levelText, ExpFillItem* expFillTemplate,
                  engine::GameObject* boxBackground, float offsetPercent) {
        _levelText = levelText;
        _expFillTemplate = expFillTemplate;
        _boxBackground = boxBackground;
        _offsetPercent = offsetPercent;
    }
    float OffsetPercent() const { return _offsetPercent; }

    void OnDestroy() override;
    void OnApplicationQuit() override { _isApplicationQuit = true; }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::WorldText> _levelText;
    engine::Ref<ExpFillItem> _expFillTemplate;
    float _offsetPercent = 0.1f;
    engine::Ref<engine::GameObject> _boxBackground;
    std::vector<engine::Ref<ExpFillItem>> lstFill;
    bool _isApplicationQuit = false;
    std::shared_ptr<game::net::Models::PetModel> _model;
};

MENAGERIE_TYPE(PetLevelUI, "game::battle::PetLevelUI", engine::Component)

} // namespace game::battle
