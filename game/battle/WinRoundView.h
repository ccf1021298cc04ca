#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/RoundResultPanel.h"

namespace game::battle {

// The round result panel of a round won or drawn (no health lost): the cups with the maximum, the title,
// the cup group of a victory and the cup track.
class WinRoundView : public RoundResultPanel {
public:
    static constexpr const char* WonTitle = "Round Won";
    static constexpr const char* DrawTitle = "DRAW";

    void SetData(int currentCup, int maxCup, const std::string& result,
                 const game::net::ModelList<game::net::BattleStepDetail>& processData);

    // Scene set-up.
    void SetParts(engine::ui::Text* currentCupTxt, engine::ui::Text* maxCupTxt, engine::ui::Text* tittle,
                  engine::world::ParticleEffect* effectWin, engine::GameObject* cupGroup);
    engine::ui::Text* Title() const { return _tittle.Get(); }
    engine::ui::Text* CurrentCupText() const { return _currentCupTxt.Get(); }
    engine::ui::Text* MaxCupText() const { return _maxCupTxt.Get(); }
    engine::GameObject* CupGroup() const { return _cupGroup.Get(); }

    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnAppear() override;

private:
    engine::Ref<engine::ui::Text> _currentCupTxt;
    engine::Ref<engine::ui::Text> _maxCupTxt;
    engine::Ref<engine::ui::Text> _tittle;
    engine::Ref<engine::world::ParticleEffect> _effectWin;
    engine::Ref<engine::GameObject> _cupGroup;
};

MENAGERIE_TYPE(WinRoundView, "game::battle::WinRoundView", RoundResultPanel)

} // namespace game::battle
