/*
 * Fills the summary of a won run from a FightModel and starts the win effect when the view
 * appears. SetData leaves the common data and the line-up to the base class, then writes the
 * rating and the team name; text parts that are not set are skipped.
 */
#include "game/battle/WinGameView.h"

namespace game::battle {

void WinGameView::SetParts(engine::world::ParticleEffect* effectWin, engine::ui::Text* rpWinTxt,
                           engine::ui::Text* teamNameTxt) {
    _effectWin = effectWin;
    _rpWinTxt = rpWinTxt;
    _teamNameTxt = teamNameTxt;
}

std::string WinGameView::SignedRating(int diffMmr) {
    // A loss already carries its minus; adding a plus would read "+-8".
    return diffMmr < 0 ? std::to_string(diffMmr) : "+" + std::to_string(diffMmr);
}

void WinGameView::SetData(const std::shared_ptr<game::net::FightModel>& fightModel) {
    // Without a model the view keeps whatever it showed before.
    if (!fightModel) {
        return;
    }
    SetCommonData(*fightModel);
    const auto& player = fightModel->Player;
    CreateLineUp(player ? player->Formations : nullptr);
    if (auto* text = _rpWinTxt.Get()) {
        // A model without battle data counts as a change of 0 and shows "+0".
        text->SetText(SignedRating(fightModel->Battle ? fightModel->Battle->DiffMmr : 0));
    }
    if (auto* text = _teamNameTxt.Get()) {
        // A missing player or name writes empty text, so a name from an earlier call does not
        // linger.
        text->SetText(player ? player->PlayerName.value_or("") : "");
    }
}

void WinGameView::OnAppear() {
    if (auto* effect = _effectWin.Get()) {
        effect->Play();
    }
}

void WinGameView::Reflect(engine::Visitor& visitor) {
    MatchSummaryView::Reflect(visitor);
    visitor.Field("_effectWin", _effectWin);
    visitor.Field("_rpWinTxt", _rpWinTxt);
    visitor.Field("_teamNameTxt", _teamNameTxt);
}

} // namespace game::battle
