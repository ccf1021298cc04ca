#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

namespace game::battle {

// One step of the cup reward track: lit once the run holds that many cups, with the step's bonus when the
// server names one.
class BattleRewardStepItem : public engine::Component {
public:
    static constexpr float BlinkSeconds = 0.5f;

    void SetData(int stepIndex, bool isAvailable, int bonusValue);
    // Blinks the lit background every half second while the item stays active.
    void FlipActiveBg();
    int StepIndex() const { return _stepIndex; }
    bool IsBlinking() const { return _flipRoutine.IsRunning(); }

    // Scene set-up.
    struct Parts {
        engine::ui::Image* mainRewardImage = nullptr;
        std::shared_ptr<engine::world::Sprite> availableSprite;
        std::shared_ptr<engine::world::Sprite> unavailableSprite;
        engine::ui::Text* mainContentTxt = nullptr;
        engine::GameObject* activeStepBg = nullptr;
        engine::GameObject* bonusRewardGroup = nullptr;
    };
    void SetParts(const Parts& parts);
    engine::GameObject* ActiveStepBg() const { return _activeStepBg.Get(); }
    engine::GameObject* BonusRewardGroup() const { return _bonusRewardGroup.Get(); }
    engine::ui::Text* ContentText() const { return _mainContentTxt.Get(); }
    engine::ui::Image* RewardImage() const { return _mainRewardImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine Flip();

    engine::Ref<engine::ui::Image> _mainRewardImage;
    std::shared_ptr<engine::world::Sprite> _availbleClaimGoldSprite;
    std::shared_ptr<engine::world::Sprite> _unAvailbleClaimGoldSprite;
    engine::Ref<engine::ui::Text> _mainContentTxt;
    engine::Ref<engine::GameObject> _activeStepBg;
    engine::Ref<engine::GameObject> _bonusRewardGroup;
    int _stepIndex = 0;
    engine::RoutineHandle _flipRoutine;
};

MENAGERIE_TYPE(BattleRewardStepItem, "game::battle::BattleRewardStepItem", engine::Component)

} // namespace game::battle
