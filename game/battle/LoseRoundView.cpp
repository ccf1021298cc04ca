/*
 * Writes the health lost and has the base class fill the cup track, which happens even when no
 * text is set.
 */
#include "game/battle/LoseRoundView.h"

namespace game::battle {

void LoseRoundView::SetData(int remainingHealth, int currentCup, int maxCup,
                            const game::net::ModelList<game::net::BattleStepDetail>& processData) {
    if (auto* text = _remainingCupTxt.Get()) {
        // The sign is added here, so callers pass a positive amount: 2 reads "-2".
        text->SetText("-" + std::to_string(remainingHealth));
    }
    FillTrack(false, processData, currentCup, maxCup);
}

void LoseRoundView::Reflect(engine::Visitor& visitor) {
    RoundResultPanel::Reflect(visitor);
    visitor.Field("_remainingCupTxt", _remainingCupTxt);
}

} // namespace game::battle
