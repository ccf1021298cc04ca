/*
 * Fills the summary of a lost run from one fight model: the base class's common data first, then
 * the opponent's line-up and the two texts.
 */
#include "game/battle/LoseGameView.h"

namespace game::battle {

void LoseGameView::SetParts(engine::ui::Text* rpLoseTxt, engine::ui::Text* defeatedByName) {
    _rpLoseTxt = rpLoseTxt;
    _defeatedByName = defeatedByName;
}

void LoseGameView::SetData(const std::shared_ptr<game::net::FightModel>& fightModel) {
    if (!fightModel) {
        // Without a model the view keeps what it showed before.
        return;
    }
    SetCommonData(*fightModel);
    const auto& opponent = fightModel->Opponent;
    // A missing opponent gives a null formation list and a blank name; a missing battle shows a
    // rating change of 0.
    CreateLineUp(opponent ? opponent->Formations : nullptr);
    if (auto* text = _rpLoseTxt.Get()) {
        text->SetText(std::to_string(fightModel->Battle ? fightModel->Battle->DiffMmr : 0));
    }
    if (auto* text = _defeatedByName.Get()) {
        text->SetText(opponent ? opponent->PlayerName.value_or("") : "");
    }
}

void LoseGameView::Reflect(engine::Visitor& visitor) {
    MatchSummaryView::Reflect(visitor);
    visitor.Field("_rpLoseTxt", _rpLoseTxt);
    visitor.Field("_defeatedByName", _defeatedByName);
}

} // namespace game::battle
