#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

class HandPointHintAnim;

// After the first fight: the mana is refilled and the tier-up is taught. The tier-up asks the server for
// four pets by name, which replace the shop's cards, locked, and leaves 2 mana. The step moves on once every
// page has been shown and the tier-up has come through: without those four cards the lessons that follow
// could not be played. A tier-up that does not come back can be pressed again.
class TutorialStep5 : public TutorialStep, public engine::ui::IPointerClickHandler {
public:
    void OnTierUp();
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    bool IsTierUpDone() const { return _isTierUpDone; }
    bool IsRequesting() const { return _isRequesting; }
    struct Parts {
        engine::ui::Text* tierTxt = nullptr;
        engine::ui::Text* tierUpCostTxt = nullptr;
        engine::ui::Text* nextRoundCostTxt = nullptr;
        game::ui::NewButton* buttonUpTier = nullptr;
        engine::GameObject* shadowBlack = nullptr;
        engine::GameObject* contentShare = nullptr;
        HandPointHintAnim* pointHint = nullptr;
    };
    void SetParts(const Parts& parts);
    void Reflect(engine::Visitor& visitor) override;

    static constexpr int TierUpCost = 8;
    static constexpr int NextRoundCost = 6;
    static constexpr int ManaAfterTierUp = 2;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine DisableHoverMouse();
    engine::Task<> TierUpFlow();
    void SetTierText(int tier);
    void OfferTierUp();
    void Advance();

    engine::Ref<engine::ui::Text> tierTxt;
    engine::Ref<engine::ui::Text> tierUpCostTxt;
    engine::Ref<engine::ui::Text> nextRoundCostTxt;
    float _tierUpScaleEffectEndValue = 3;
    float _tierUpScaleEffectDuration = 0.25f;
    engine::Ref<game::ui::NewButton> _buttonUpTier;
    engine::Ref<engine::GameObject> _shadowBlack;
    engine::Ref<engine::GameObject> _contentShare;
    engine::Ref<HandPointHintAnim> _pointHint;
    int _tierUpToken = 0;
    bool _isTierUpDone = false;
    // One tier-up request at a time.
    bool _isRequesting = false;
    engine::tween::Tween _tierPunch;
};

MENAGERIE_TYPE(TutorialStep5, "game::tutorial::TutorialStep5", TutorialStep)

} // namespace game::tutorial
