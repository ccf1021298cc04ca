/*
 * Paints one reward step from the values handed to it and runs its blink as a routine. A part that
 * is not set is skipped, so the others still update.
 */
#include "game/battle/BattleRewardStepItem.h"

namespace game::battle {

void BattleRewardStepItem::SetParts(const Parts& parts) {
    _mainRewardImage = parts.mainRewardImage;
    _availbleClaimGoldSprite = parts.availableSprite;
    _unAvailbleClaimGoldSprite = parts.unavailableSprite;
    _mainContentTxt = parts.mainContentTxt;
    _activeStepBg = parts.activeStepBg;
    _bonusRewardGroup = parts.bonusRewardGroup;
}

void BattleRewardStepItem::SetData(int stepIndex, bool isAvailable, int bonusValue) {
    _stepIndex = stepIndex;
    if (auto* group = _bonusRewardGroup.Get()) {
        // A bonus of 0 or less hides the group, yet the text below is written regardless: 25 gives
        // "x25", 0 gives "x0".
        group->SetActive(bonusValue > 0);
    }
    if (auto* text = _mainContentTxt.Get()) {
        text->SetText("x" + std::to_string(bonusValue));
    }
    if (auto* bg = _activeStepBg.Get()) {
        bg->SetActive(isAvailable);
    }
    if (auto* image = _mainRewardImage.Get()) {
        image->SetSprite(isAvailable ? _availbleClaimGoldSprite : _unAvailbleClaimGoldSprite);
    }
}

void BattleRewardStepItem::FlipActiveBg() {
    // The earlier blink is stopped first, as two routines toggling the same background would
    // disturb each other's rhythm.
    StopRoutine(_flipRoutine);
    _flipRoutine = StartRoutine(Flip());
}

engine::Routine BattleRewardStepItem::Flip() {
    // The loop has no end of its own. It waits before the first toggle, so the state set by
    // SetData shows for half a second, and a full off-and-on cycle takes one second.
    while (true) {
        co_await engine::WaitForSeconds(BlinkSeconds);
        if (auto* bg = _activeStepBg.Get()) {
            bg->SetActive(!bg->ActiveSelf());
        }
    }
}

void BattleRewardStepItem::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainRewardImage", _mainRewardImage);
    visitor.Field("_availbleClaimGoldSprite", _availbleClaimGoldSprite);
    visitor.Field("_unAvailbleClaimGoldSprite", _unAvailbleClaimGoldSprite);
    visitor.Field("_mainContentTxt", _mainContentTxt);
    visitor.Field("_activeStepBg", _activeStepBg);
    visitor.Field("_bonusRewardGroup", _bonusRewardGroup);
}

} // namespace game::battle
