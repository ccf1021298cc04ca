#pragma once

#include <string>

#include "engine/world/ParticleEffect.h"
#include "game/battle/MatchSummaryView.h"

namespace game::battle {

// The champion summary: the run won, the player's own line-up, the rating gained and the team's name.
class WinGameView : public MatchSummaryView {
public:
    void SetData(const std::shared_ptr<game::net::FightModel>& fightModel);
    // The rating change with its sign written once: +15, -8, +0.
    static std::string SignedRating(int diffMmr);

    // Scene set-up.
    void SetParts(engine::world::ParticleEffect* effectWin, engine::ui::Text* rpWinTxt,
                  engine::ui::Text* teamNameTxt);
    engine::ui::Text* RatingText() const { return _rpWinTxt.Get(); }
    engine::ui::Text* TeamNameText() const { return _teamNameTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnAppear() override;
    bool FlipCards() const override { return false; }

private:
    engine::Ref<engine::world::ParticleEffect> _effectWin;
    engine::Ref<engine::ui::Text> _rpWinTxt;
    engine::Ref<engine::ui::Text> _teamNameTxt;
};

MENAGERIE_TYPE(WinGameView, "game::battle::WinGameView", MatchSummaryView)

} // namespace game::battle
