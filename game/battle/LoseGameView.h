#pragma once

#include "game/battle/MatchSummaryView.h"

namespace game::battle {

// The eliminated summary: the run lost, the line-up of the opponent of the last fight (mirrored), the rating
// change and the opponent's name.
class LoseGameView : public MatchSummaryView {
public:
    void SetData(const std::shared_ptr<game::net::FightModel>& fightModel);

    // Scene set-up.
    void SetParts(engine::ui::Text* rpLoseTxt, engine::ui::Text* defeatedByName);
    engine::ui::Text* RatingText() const { return _rpLoseTxt.Get(); }
    engine::ui::Text* DefeatedByText() const { return _defeatedByName.Get(); }

    void Reflect(engine::Visitor& visitor) override;

protected:
    bool FlipCards() const override { return true; }

private:
    engine::Ref<engine::ui::Text> _rpLoseTxt;
    engine::Ref<engine::ui::Text> _defeatedByName;
};

MENAGERIE_TYPE(LoseGameView, "game::battle::LoseGameView", MatchSummaryView)

} // namespace game::battle
