/*
 * Shows how a round ended and, when the run is over, its summary. SetDataResult stores the fight
 * and opens the win or lose panel; that panel's continue click, wired in AddListener, leads to
 * OnCheckWinGame, which chooses between the champion summary, the elimination summary and the way
 * back to the shop. ShowRunSummary enters the same decision without a round panel, using a fight
 * such as EndedRunSummary builds. The stored fight model steers all of this, so it must be set
 * before OnCheckWinGame runs.
 */
#include "game/battle/ResultViewController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/ScreenServices.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

using game::ui::GameConstant;

void ResultViewController::SetParts(WinRoundView* winRound, LoseRoundView* loseRound, WinGameView* winGame,
                                    LoseGameView* loseGame) {
    _winRound = winRound;
    _loseRound = loseRound;
    _winGameView = winGame;
    _loseGameView = loseGame;
}

void ResultViewController::SetDataResult(std::shared_ptr<game::net::FightModel> fightModel) {
    _fightModel = std::move(fightModel);
    if (auto* viewManager = game::ui::ViewManager::Instance()) {
        // Stays set while results are on screen; OnContinues is where this class sets it back to
        // false.
        viewManager->SetPendingShowViewStatus(true);
        viewManager->HidePetDetail();
    }
    // Without battle data neither panel can be chosen, so the error is logged and none opens.
    if (!_fightModel || !_fightModel->Battle) {
        engine::Log::Error("A round result without its battle data cannot be shown");
        return;
    }
    const auto& battle = *_fightModel->Battle;
    int currentCup = battle.CupAfter;
    int maxCup = ScreenServices::MaxCups();
    IShopPhase* shop = ScreenServices::ShopPhase();
    // Stays null when there is no shop phase, and is handed to the panels as it is.
    auto steps = shop ? shop->BattleStepDetails() : nullptr;
    auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default");
    // Unchanged health decides for the win panel, not the result text, so a round that costs no
    // health lands here whatever its name. Going from 5 to 5 opens the win panel; from 5 to 4
    // opens the lose panel with a loss of 1. The win panel also receives the result text.
    if (battle.HealthBefore == battle.HealthAfter) {
        if (audio) {
            audio->PlayAudio("combat_win", false, false);
        }
        if (auto* panel = _winRound.Get()) {
            panel->SetData(currentCup, maxCup, battle.Result.value_or(""), steps);
            panel->GetGameObject()->SetActive(true);
        }
    } else {
        if (audio) {
            audio->PlayAudio("combat_lose", false, false);
        }
        if (auto* panel = _loseRound.Get()) {
            panel->SetData(battle.HealthBefore - battle.HealthAfter, currentCup, maxCup, steps);
            panel->GetGameObject()->SetActive(true);
        }
    }
}

void ResultViewController::AddListener() {
    if (auto* panel = _winRound.Get()) {
        // Both panels lead to the same handler, because the next step depends on the state of the
        // run and not on who won this round.
        panel->OnContinueClick.Subscribe(this, &ResultViewController::OnCheckWinGame);
    }
    if (auto* panel = _loseRound.Get()) {
        panel->OnContinueClick.Subscribe(this, &ResultViewController::OnCheckWinGame);
    }
}

// The champion flag is tested first and wins if both flags are set. A missing fight or battle
// counts as a run that goes on and leads back to the shop.
void ResultViewController::OnCheckWinGame() {
    const game::net::Models::BattleData* battle = _fightModel ? _fightModel->Battle.get() : nullptr;
    if (battle && battle->IsChampion) {
        if (auto* summary = _winGameView.Get()) {
            summary->SetData(_fightModel);
            summary->GetGameObject()->SetActive(true);
        }
        // Sent even when no summary panel is set, so the statistics do not depend on the display.
        TrackMatchWonEvent();
    } else if (battle && battle->IsElimination) {
        if (auto* summary = _loseGameView.Get()) {
            summary->SetData(_fightModel);
            summary->GetGameObject()->SetActive(true);
        }
        TrackMatchLoseEvent();
    } else {
        OnContinues();
    }
}

void ResultViewController::ShowRunSummary(std::shared_ptr<game::net::FightModel> summary) {
    // Stored first, since OnCheckWinGame at the end reads it to pick the summary.
    _fightModel = std::move(summary);
    if (auto* viewManager = game::ui::ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(true);
        viewManager->HidePetDetail();
    }
    Show();
    OnCheckWinGame();
}

// Builds a summary for a run that has already ended, combining the last fight, if there is one,
// with the current run data. Returns null when the inventory is missing or the run is still going.
std::shared_ptr<game::net::FightModel>
ResultViewController::EndedRunSummary(const std::shared_ptr<game::net::FightModel>& lastFight,
                                      const game::net::PlayerData& run) {
    const auto& inventory = run.Inventory();
    if (!inventory) {
        return nullptr;
    }
    bool champion = run.IsChampion();
    bool eliminated = run.IsEliminated();
    if (!champion && !eliminated) {
        return nullptr;
    }
    // A missing cup entry counts as 0, just as missing health does below.
    int cups = inventory->CupWon ? inventory->CupWon->Current : 0;
    using game::net::Models::BattleData;
    using game::net::Models::CombatantData;
    auto summary = std::make_shared<game::net::FightModel>();
    // Works on a copy, so filling in the formations does not change the last fight. Objects that
    // the copied data points to are still shared with it.
    summary->Player = std::make_shared<CombatantData>(lastFight && lastFight->Player ? *lastFight->Player
                                                                                     : CombatantData{});
    // The line-up of the last fight takes precedence; the run's own formations only fill the gap.
    if (!summary->Player->Formations) {
        summary->Player->Formations = run.Formations();
    }
    summary->Opponent = lastFight ? lastFight->Opponent : nullptr;
    // Copied for the same reason, then partly overwritten: if the last fight says 9 cups and the
    // run says 10, the summary shows 10 while the old record keeps 9. Fields not set below keep
    // the last fight's values, or their defaults without one.
    summary->Battle =
        std::make_shared<BattleData>(lastFight && lastFight->Battle ? *lastFight->Battle : BattleData{});
    summary->Battle->CupAfter = cups;
    summary->Battle->HealthAfter = inventory->Health ? inventory->Health->Current : 0;
    summary->Battle->IsChampion = champion;
    summary->Battle->IsElimination = eliminated;
    return summary;
}

// The pending status is cleared before the battle view is told to go back, so that step runs with
// the flag already off. Without a view manager this view still closes, but nothing leads back to
// the shop.
void ResultViewController::OnContinues() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    if (views) {
        views->SetPendingShowViewStatus(false);
    }
    Close();
    if (auto* battleView = views ? views->GetViewByName<BattleViewController>("battle_view") : nullptr) {
        battleView->OnBackToShopView();
    }
}

void ResultViewController::TrackMatchEvent(const std::string& event) {
    // Building the event may throw. Catching it here keeps a statistics problem from interrupting
    // the result flow; only the log shows it.
    try {
        std::string opponentId =
            _fightModel && _fightModel->Opponent ? _fightModel->Opponent->Id.value_or("") : "";
        // The match number comes from the stored preferences and is 0 if none was saved. A missing
        // opponent or id is sent as empty text.
        engine::services::Analytics::LogEvent(
            event, {{GameConstant::ANALYTICS_MATCH_NUMBER,
                     engine::os::Preferences::GetInt(GameConstant::PREF_TOTAL_MATCH_NUMBER, 0)},
                    {GameConstant::ANALYTICS_OPPONENT_ID, opponentId}});
    } catch (const std::exception& e) {
        engine::Log::Error("The \"" + event + "\" event could not be built: " + e.what());
    }
}

void ResultViewController::TrackMatchWonEvent() {
    TrackMatchEvent(GameConstant::ANALYTICS_MATCH_WON);
}

void ResultViewController::TrackMatchLoseEvent() {
    TrackMatchEvent(GameConstant::ANALYTICS_MATCH_LOST);
}

void ResultViewController::Reflect(engine::Visitor& visitor) {
    // The base class fields are visited first, then the four panels.
    ViewBase::Reflect(visitor);
    visitor.Field("_winRound", _winRound);
    visitor.Field("_loseRound", _loseRound);
    visitor.Field("_winGameView", _winGameView);
    visitor.Field("_loseGameView", _loseGameView);
}

} // namespace game::battle
