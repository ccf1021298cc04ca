#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/battle/LoseGameView.h"
#include "game/battle/LoseRoundView.h"
#include "game/battle/WinGameView.h"
#include "game/battle/WinRoundView.h"
#include "game/net/FightModel.h"
#include "game/net/PlayerData.h"
#include "game/ui/IResultView.h"
#include "game/ui/ViewBase.h"

namespace game::battle {

// The round result screen, "result_view": whether the round was won, drawn or lost, with the cups and the
// cup track; a tap leads to the match summary when the run has ended, else back to the next shop phase
// through the battle screen. It holds the busy flag from its filling until the way back.
class ResultViewController : public game::ui::ViewBase, public game::ui::IResultView {
public:
    void SetDataResult(std::shared_ptr<game::net::FightModel> fightModel) override;
    void AddListener() override;
    void OnCheckWinGame();
    // The summary of a run that ended with a fight that could not be shown: the screen shows with the
    // champion or eliminated summary of the given fight, without a round panel.
    void ShowRunSummary(std::shared_ptr<game::net::FightModel> summary);
    // The fight the summary of an ended run shows: the last fight's sides and rewards with the final cups
    // and health of the run and its end; none while the run goes on.
    static std::shared_ptr<game::net::FightModel>
    EndedRunSummary(const std::shared_ptr<game::net::FightModel>& lastFight,
                    const game::net::PlayerData& run);
    void OnContinues();
    void TrackMatchWonEvent();
    void TrackMatchLoseEvent();

    const std::shared_ptr<game::net::FightModel>& FightData() const { return _fightModel; }

    // Scene set-up.
    void SetParts(WinRoundView* winRound, LoseRoundView* loseRound, WinGameView* winGame,
                  LoseGameView* loseGame);
    WinRoundView* WinRound() const { return _winRound.Get(); }
    LoseRoundView* LoseRound() const { return _loseRound.Get(); }
    WinGameView* WinGame() const { return _winGameView.Get(); }
    LoseGameView* LoseGame() const { return _loseGameView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    void TrackMatchEvent(const std::string& event);

    engine::Ref<WinRoundView> _winRound;
    engine::Ref<LoseRoundView> _loseRound;
    engine::Ref<WinGameView> _winGameView;
    engine::Ref<LoseGameView> _loseGameView;
    std::shared_ptr<game::net::FightModel> _fightModel;
};

MENAGERIE_TYPE(ResultViewController, "game::battle::ResultViewController", game::ui::ViewBase)

} // namespace game::battle
