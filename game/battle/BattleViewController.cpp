#include "game/battle/BattleViewController.h"

namespace game::battle {

engine::Task<> BattleViewController::ReloadView(bool recall) {
    co_return;
}

void BattleViewController::SetNextStepSprite(bool isPlaying) {
    if (auto* toggle = _nextStepToggle.Get()) {
        toggle->SetActive(!isPlaying);
    }
}

void BattleViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_nextStepToggle", _nextStepToggle);
}

} // namespace game::battle
