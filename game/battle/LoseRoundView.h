#pragma once

#include "engine/ui/Text.h"
#include "game/battle/RoundResultPanel.h"

namespace game::battle {

// The round result panel of a round that cost health: the health lost and the cup track.
class LoseRoundView : public RoundResultPanel {
public:
    void SetData(int remainingHealth, int currentCup, int maxCup,
                 const game::net::ModelList<game::net::BattleStepDetail>& processData);

    // Scene set-up.
    void SetParts(engine::ui::Text* remainingCupTxt) { _remainingCupTxt = remainingCupTxt; }
    engine::ui::Text* LostHealthText() const { return _remainingCupTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _remainingCupTxt;
};

MENAGERIE_TYPE(LoseRoundView, "game::battle::LoseRoundView", RoundResultPanel)

} // namespace game::battle
